// Tests of the input-aid settings: the switches read from the settings file and the
// footnote fonts resolved against fake font tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "input/InputAidSettings.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// A font table whose faces a test may change while it is in use.
struct FakeTable {
  std::vector<std::string> faces;
  int defaultIndex = 0;

  FootnoteFontTable View() {
    return {[this] { return static_cast<int>(faces.size()); },
            [this](int index) { return faces.at(static_cast<std::size_t>(index)); },
            [this] { return defaultIndex; }};
  }
};

class InputAidSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    ResetInputAidSettings();
  }
  void TearDown() override {
    ResetInputAidSettings();
    ResetSettingsCache();
    unsetenv("ZAVON_WINDIR");
    platform::ResetFileSystemCaches();
  }

  /// Replaces the settings file and makes the cache read it again.
  void WriteIni(const std::string& text) {
    ASSERT_TRUE(WriteWholeFile(dir / "zavon.ini", text));
    ResetSettingsCache();
  }

  void UseTables() { SetFootnoteFontTables(chinese.View(), allFonts.View()); }

  platform::test::TempDir dir;
  FakeTable chinese{{"細明體", "標楷體", "華康外字", "中國外字"}, 1};
  FakeTable allFonts{{"Arial", "Times New Roman", "外字集", "Courier New"}, 3};
};

TEST_F(InputAidSettingsTest, OpenSaveFlagIsTrueOnlyForANonZeroNumber) {
  const struct {
    const char* ini;
    bool flag;
  } cases[] = {
      {"", false},
      {"[ZVOpenSave]\r\nOpenSaveFlag=0\r\n", false},
      {"[ZVOpenSave]\r\nOpenSaveFlag=\r\n", false},
      {"[ZVOpenSave]\r\nOpenSaveFlag=yes\r\n", false},
      {"[ZVOpenSave]\r\nopensaveflag=1\r\n", false},  // keys are exact
      {"[ZVOpenSave]\r\nOpenSaveFlag=1\r\n", true},
      {"[ZVOpenSave]\r\nOpenSaveFlag=2\r\n", true},
  };
  for (const auto& c : cases) {
    WriteIni(c.ini);
    EXPECT_EQ(GetOpenSaveFlag(), c.flag) << c.ini;
  }
}

TEST_F(InputAidSettingsTest, FixedFontSwitchesReadTheirOwnKeys) {
  EXPECT_FALSE(GetFootnoteFixFont());
  EXPECT_FALSE(GetFootnoteFixFontEng());
  WriteIni("[SpecialCode]\r\nFootnoteFixFont=1\r\nFootnoteFixFonteng=0\r\n");
  EXPECT_TRUE(GetFootnoteFixFont());
  EXPECT_FALSE(GetFootnoteFixFontEng());
  WriteIni("[SpecialCode]\r\nFootnoteFixFont=0\r\nFootnoteFixFonteng=1\r\n");
  EXPECT_FALSE(GetFootnoteFixFont());
  EXPECT_TRUE(GetFootnoteFixFontEng());
}

TEST_F(InputAidSettingsTest, FontsFallBackToUserCharacterFaceThenDefault) {
  UseTables();
  EXPECT_EQ(GetFootnoteFontIndex(), 2);     // the first face holding 外字
  EXPECT_EQ(GetFootnoteFontEngIndex(), 2);

  WriteIni("[SpecialCode]\r\nFootnoteFont=新細明體\r\nFootnoteFonteng=Arial Black\r\n");
  chinese.faces = {"細明體", "標楷體"};
  allFonts.faces = {"Arial", "Times New Roman", "Symbol", "Courier New"};
  UseTables();
  EXPECT_EQ(GetFootnoteFontIndex(), 1);     // the tables' own defaults
  EXPECT_EQ(GetFootnoteFontEngIndex(), 3);
}

TEST_F(InputAidSettingsTest, StoredFaceNameWinsWhenMatchedExactly) {
  WriteIni("[SpecialCode]\r\nFootnoteFont=中國外字\r\nFootnoteFonteng=courier new\r\n");
  UseTables();
  EXPECT_EQ(GetFootnoteFontIndex(), 3);
  EXPECT_EQ(GetFootnoteFontEngIndex(), 2);  // the case differs: the 外字 rule decides
}

TEST_F(InputAidSettingsTest, UserCharacterWordCountsOnlyAsWholeCharacters) {
  // A4 A5 7E A6 72: a double-byte character, "~" and 字; the bytes A5 7E A6 72 spell 外字
  // only when read from the middle of the first character.
  chinese.faces = {"\xA4\xA5~\xA6\x72", "華康外字"};
  UseTables();
  EXPECT_EQ(GetFootnoteFontIndex(), 1);
}

TEST_F(InputAidSettingsTest, EmptyTableGivesZeroUntilFontsAppear) {
  chinese.faces.clear();
  UseTables();
  EXPECT_EQ(GetFootnoteFontIndex(), 0);
  chinese.faces = {"細明體", "華康外字"};
  EXPECT_EQ(GetFootnoteFontIndex(), 1);
}

TEST_F(InputAidSettingsTest, ResolvedIndexIsKeptUntilTablesAreReplaced) {
  EXPECT_EQ(GetFootnoteFontIndex(), 0);     // no tables yet
  EXPECT_EQ(GetFootnoteFontEngIndex(), 0);
  UseTables();
  EXPECT_EQ(GetFootnoteFontIndex(), 2);
  ASSERT_TRUE(SetSetting("SpecialCode", "FootnoteFont", "標楷體"));
  chinese.faces.insert(chinese.faces.begin(), "中國外字");
  EXPECT_EQ(GetFootnoteFontIndex(), 2);     // kept for the run
  UseTables();
  EXPECT_EQ(GetFootnoteFontIndex(), 2);     // looked up again: 標楷體 has moved to 2
  ResetInputAidSettings();
  EXPECT_EQ(GetFootnoteFontIndex(), 0);
}

TEST_F(InputAidSettingsTest, SetFontIndexIsAnsweredWithoutReadingTheFile) {
  UseTables();
  SetFootnoteFontIndex(0);
  SetFootnoteFontEngIndex(1);
  // A file naming other faces, and a cache that has forgotten what was set.
  WriteIni("[SpecialCode]\r\nFootnoteFont=華康外字\r\nFootnoteFonteng=Arial\r\n");
  EXPECT_EQ(GetFootnoteFontIndex(), 0);
  EXPECT_EQ(GetFootnoteFontEngIndex(), 1);

  // Outside the tables nothing is stored and the indices stay.
  for (const int index : {-1, 4}) {
    SetFootnoteFontIndex(index);
    SetFootnoteFontEngIndex(index);
  }
  EXPECT_EQ(GetFootnoteFontIndex(), 0);
  EXPECT_EQ(GetFootnoteFontEngIndex(), 1);
  ASSERT_TRUE(FlushSettings());
  EXPECT_EQ(ReadWholeFile(dir / "zavon.ini"),
            "[SpecialCode]\r\nFootnoteFont=華康外字\r\nFootnoteFonteng=Arial\r\n");
}

TEST_F(InputAidSettingsTest, WhatTheSettersStoreTheReadersReadAfterAFlush) {
  UseTables();
  for (const bool flag : {true, false}) {
    SCOPED_TRACE(flag);
    SetOpenSaveFlag(flag);
    SetFootnoteFixFont(flag);
    SetFootnoteFixFontEng(!flag);
    // Neither a table's default nor its 外字 face, so only the stored name can find them.
    SetFootnoteFontIndex(flag ? 0 : 3);
    SetFootnoteFontEngIndex(flag ? 1 : 0);
    ASSERT_TRUE(FlushSettings());
    ResetInputAidSettings();
    UseTables();
    EXPECT_EQ(GetOpenSaveFlag(), flag);
    EXPECT_EQ(GetFootnoteFixFont(), flag);
    EXPECT_EQ(GetFootnoteFixFontEng(), !flag);
    EXPECT_EQ(GetFootnoteFontIndex(), flag ? 0 : 3);
    EXPECT_EQ(GetFootnoteFontEngIndex(), flag ? 1 : 0);
  }
  EXPECT_EQ(ReadWholeFile(dir / "zavon.ini"),
            "[ZVOpenSave]\r\nOpenSaveFlag=0\r\n"
            "[SpecialCode]\r\nFootnoteFixFont=0\r\nFootnoteFixFonteng=1\r\n"
            "FootnoteFont=中國外字\r\nFootnoteFonteng=Arial\r\n");
}

}  // namespace
