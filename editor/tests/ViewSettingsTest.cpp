// The view's settings: defaults of absent keys, the sections the keys live in, the ranges
// brought back into bounds, and writing through the same list of keys as reading.
#include "editor/ViewSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "editor/tests/SettingsTestBase.h"

namespace {

using ViewSettingsTest = SettingsTestBase;

// Equality with a default-constructed object ties the defaults used by Load() to the member
// initialisers. Changing both together would still pass that, so the values below are also pinned
// one by one.
TEST_F(ViewSettingsTest, AbsentKeysGiveTheDefaults) {
  const ViewSettings loaded = ViewSettings::Load();
  EXPECT_EQ(loaded, ViewSettings{});
  EXPECT_EQ(loaded.backupTiming, 2);
  EXPECT_EQ(loaded.undoLevel, 3);
  EXPECT_EQ(loaded.scaleViewRate, 0);
  EXPECT_EQ(loaded.textIndicateColor, 0xFFFF80);
  EXPECT_TRUE(loaded.transQelNoNumber);
  EXPECT_FALSE(loaded.transQelNoYear);
}

TEST_F(ViewSettingsTest, RangesAreBroughtIntoBounds) {
  struct Case {
    const char* key;
    const char* value;
    int expected;
  };
  // BackupTiming is held to 1..1440 after narrowing to 16 bits: 70000 - 65536 = 4464, which is
  // then cut to 1440. An empty value counts as absent and gives the default 2, not the lower
  // bound.
  const Case cases[] = {
      {"BackupTiming", "0", 1},        {"BackupTiming", "-5", 1},
      {"BackupTiming", "1", 1},        {"BackupTiming", "1440", 1440},
      {"BackupTiming", "1441", 1440},  {"BackupTiming", "32767", 1440},
      {"BackupTiming", "70000", 1440},  // narrowed to 4464 first
      {"BackupTiming", "", 2},         {"ScaleViewRate", "-10", 0},
      {"ScaleViewRate", "150", 150},   {"UndoLevel", "0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    // The fixture resets only once per test, so each row must drop the key stored by the row
    // before it.
    ResetSettingsCache();
    Set("ZVQEL", c.key, c.value);
    const ViewSettings loaded = ViewSettings::Load();
    // A key without a branch of its own falls through to undoLevel, so a row for a new key needs
    // one here.
    const int actual = std::string(c.key) == "BackupTiming"    ? loaded.backupTiming
                       : std::string(c.key) == "ScaleViewRate" ? loaded.scaleViewRate
                                                               : loaded.undoLevel;
    EXPECT_EQ(actual, c.expected);
  }
}

// DictionField and PEII are also stored under ZVQEL with other values, so reading the wrong
// section fails. The paper name of 100 characters is cut to 79.
TEST_F(ViewSettingsTest, KeysAreReadFromTheirOwnSections) {
  Set("COMMON", "PEII", "1");
  Set("PRINT", "Twopage_Print", "1");
  Set("ZVTABLE", "DictionField", "人事");
  Set("ZVQEL", "DictionField", "wrong section");
  Set("ZVQEL", "PEII", "0");
  Set("ZVQEL", "TextIndicateColor", "255");
  Set("ZVQEL", "MultiPaperName", std::string(100, 'x').c_str());
  const ViewSettings loaded = ViewSettings::Load();
  EXPECT_TRUE(loaded.peii);
  EXPECT_TRUE(loaded.twopagePrint);
  EXPECT_EQ(loaded.dictionField, "人事");
  EXPECT_EQ(loaded.textIndicateColor, 255);
  EXPECT_EQ(loaded.multiPaperName, std::string(79, 'x'));
}

// The comparison covers the members left alone too, so Write() must neither lose a changed value
// nor disturb a default.
TEST_F(ViewSettingsTest, WriteStoresWhatLoadReadsBack) {
  ViewSettings changed;
  changed.dictionField = "公文";
  changed.ruler = 1;
  changed.backupTiming = 30;
  changed.colorBlack = false;
  changed.peii = true;
  changed.twopagePrint = true;
  changed.textIndicateColor = 0x123456;
  changed.textEditor = "/usr/bin/editor";
  ASSERT_TRUE(changed.Write());
  EXPECT_EQ(ViewSettings::Load(), changed);
}

TEST_F(ViewSettingsTest, ClosingWritesOnlyTheThreeLiveKeys) {
  ViewSettings changed;
  changed.dictionEnable = 0;
  changed.bakdataEnable = 0;
  changed.dictionField = "詞庫";
  changed.ruler = 1;
  changed.colorBlack = false;
  ASSERT_TRUE(changed.WriteOnClose());

  // Ruler and colorBlack were changed above but stay at their defaults here, which shows that
  // closing did not store them.
  ViewSettings expected;
  expected.dictionEnable = 0;
  expected.bakdataEnable = 0;
  expected.dictionField = "詞庫";
  EXPECT_EQ(ViewSettings::Load(), expected);
}

}  // namespace
