// The form view's settings: defaults of absent keys, the sections the keys live in, the ranges
// brought back into bounds, fonts never embedded, and writing through the same list of keys as
// reading.
#include "formeditor/FormViewSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "editor/tests/SettingsTestBase.h"

namespace {

using FormViewSettingsTest = SettingsTestBase;

TEST_F(FormViewSettingsTest, AbsentKeysGiveTheDefaults) {
  const FormViewSettings loaded = FormViewSettings::Load();
  // Comparing with a default-constructed object ties Load's fallbacks to the member defaults; the
  // single checks below also pin the values, so changing both together still fails.
  EXPECT_EQ(loaded, FormViewSettings{});
  EXPECT_TRUE(loaded.ruler);
  EXPECT_FALSE(loaded.dictionEnable);
  EXPECT_EQ(loaded.backupTiming, 2);
  EXPECT_EQ(loaded.undoLevel, 3);
  EXPECT_TRUE(loaded.printNamePath);
}

TEST_F(FormViewSettingsTest, RangesAreBroughtIntoBoundsAndFontsAreNeverEmbedded) {
  struct Case {
    const char* key;
    const char* value;
    int expected;
  };
  // BackupTiming is held within 1 to 1440, so 0 and -3 load as 1 and 2000 as 1440. ScaleViewRate
  // is raised to 0 from below, and a stored SaveFontData of 1 still loads as 0.
  const Case cases[] = {
      {"BackupTiming", "0", 1},       {"BackupTiming", "1", 1},  {"BackupTiming", "1440", 1440},
      {"BackupTiming", "2000", 1440}, {"BackupTiming", "-3", 1}, {"ScaleViewRate", "-10", 0},
      {"ScaleViewRate", "150", 150},  {"SaveFontData", "1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    ResetSettingsCache();
    Set("ZVTABLE", c.key, c.value);
    const FormViewSettings loaded = FormViewSettings::Load();
    const std::string key = c.key;
    // Any key not named here is compared with saveFontData, so a row with a new key needs its own
    // branch.
    const int actual = key == "BackupTiming"    ? loaded.backupTiming
                       : key == "ScaleViewRate" ? loaded.scaleViewRate
                                                : loaded.saveFontData;
    EXPECT_EQ(actual, c.expected);
  }
}

TEST_F(FormViewSettingsTest, KeysAreReadFromTheirOwnSections) {
  // Each key set in two sections gets conflicting values, so a read from the wrong one shows.
  // Ruler is set only in ZVQEL, and must keep its default of true.
  Set("COMMON", "PEII", "1");
  Set("ZVTABLE", "PEII", "0");
  Set("ZVTABLE", "DictionField", "表格");
  Set("ZVQEL", "DictionField", "wrong section");
  Set("ZVQEL", "Ruler", "0");
  Set("ZVTABLE", "CmLine", "2");  // any number but 0 is on
  Set("ZVTABLE", "AutoFootnote", "0");
  const FormViewSettings loaded = FormViewSettings::Load();
  EXPECT_TRUE(loaded.peii);
  EXPECT_EQ(loaded.dictionField, "表格");
  EXPECT_TRUE(loaded.ruler);
  EXPECT_TRUE(loaded.cmLine);
  EXPECT_FALSE(loaded.autoFootnote);
}

TEST_F(FormViewSettingsTest, WriteStoresWhatLoadReadsBack) {
  FormViewSettings changed;
  changed.ruler = false;
  changed.pullerLine = true;
  changed.backupTiming = 30;
  changed.scaleViewRate = 120;
  changed.dictionField = std::string(100, 'x');
  changed.wordColorBlack = false;
  changed.peii = true;
  changed.extendFootnote = true;
  ASSERT_TRUE(changed.Write());
  // Read directly, because a round trip through Load would also pass if both sides used the same
  // wrong section.
  char peii[8] = {};
  ASSERT_TRUE(GetSetting("COMMON", "PEII", peii, sizeof peii));
  EXPECT_STREQ(peii, "1");
  // Of the 100 characters written, 79 come back.
  changed.dictionField.resize(79);  // read back within the key's buffer
  EXPECT_EQ(FormViewSettings::Load(), changed);
}

TEST_F(FormViewSettingsTest, ClosingWritesOnlyTheTwoLiveKeys) {
  FormViewSettings changed;
  changed.dictionEnable = true;
  changed.dictionField = "詞庫";
  changed.ruler = false;
  changed.undoLevel = 9;
  ASSERT_TRUE(changed.WriteOnClose());

  // Starting from the defaults shows that the changed ruler and undoLevel were not stored: they
  // load as true and 3, not false and 9.
  FormViewSettings expected;
  expected.dictionEnable = true;
  expected.dictionField = "詞庫";
  EXPECT_EQ(FormViewSettings::Load(), expected);
}

}  // namespace
