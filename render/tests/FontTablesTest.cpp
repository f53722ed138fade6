// The font tables at start-up: membership, name order, ratios, defaults, clamped indices,
// the footnote-font look-up, the temporary directory, and the tables of this machine.
#include "render/FontTables.h"

#include <gtest/gtest.h>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/StringUtil.h"
#include "input/InputAidSettings.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/FontTestSupport.h"

namespace {

using FontTablesTest = FontTablesFixture;

TEST_F(FontTablesTest, TablesTakeTheirFacesInNameOrder) {
  platform::FontFaceInfo wideLatin = WesternFace("Wide");
  wideLatin.averageWidth = 128;  // half an em, but a Western name: not Chinese
  platform::FontFaceInfo narrowChinese = ChineseFace("仿宋體");
  narrowChinese.averageWidth = 100;  // a Chinese name, but not half an em: not Chinese
  platform::FontFaceInfo cellChinese = ChineseFace("隸書");
  cellChinese.emSize = 240;  // half the cell rather than half the em
  const platform::FontFaceInfo firstMing = ChineseFace("細明體");
  platform::FontFaceInfo secondMing = ChineseFace("細明體");
  secondMing.pitchAndFamily = 0x12;
  ASSERT_TRUE(InitGraphicsFrom({WesternFace("Times New Roman", 0x12), firstMing,
                                ChineseFace("@細明體"), WesternFace("Arial"), wideLatin,
                                narrowChinese, ChineseFace("標楷體"), cellChinese, secondMing}));
  const FontTables& tables = GetFontTables();
  EXPECT_EQ(Big5(FontTablesFixture::Names(tables.chinese)), Big5("細明體|細明體|標楷體|隸書"));
  EXPECT_EQ(Big5(FontTablesFixture::Names(tables.allFonts)),
            Big5("Arial|Times New Roman|Wide|仿宋體|細明體|細明體|標楷體|隸書"));
  // Equal names keep the order they came in.
  EXPECT_EQ(tables.chinese.Entry(0).family, 3);
  EXPECT_EQ(tables.chinese.Entry(1).family, 1);
  EXPECT_EQ(GetChineseFontCount(), 4);
  EXPECT_EQ(GetFontCount(), 8);
  EXPECT_EQ(GetChineseFontTable(), tables.chinese.Entries());
  EXPECT_EQ(Big5(GetFontName(1)), Big5("Times New Roman"));
  EXPECT_EQ(Big5(GetChineseFontName(4)), Big5(""));
  EXPECT_EQ(Big5(GetFontName(-1)), Big5(""));
  // Ratios: average width x 128 / em, rounded; they move with their entries.
  EXPECT_EQ(tables.allFonts.Ratio(0), 74);  // 148 of 256
  EXPECT_EQ(tables.allFonts.Ratio(2), 64);  // 128 of 256
  EXPECT_EQ(tables.allFonts.Ratio(3), 50);  // 100 of 256
  EXPECT_EQ(tables.chinese.Ratio(3), 68);   // 128 of 240
}

TEST_F(FontTablesTest, DefaultsPreferMingAndArial) {
  struct Case {
    std::vector<platform::FontFaceInfo> faces;
    int chinese;
    int english;
  };
  const Case cases[] = {
      // The first Chinese face holding 細明; the Arial of exactly five characters.
      {{ChineseFace("中楷"), ChineseFace("新細明體"), ChineseFace("標楷體"), WesternFace("AArial"),
        WesternFace("Arial"), WesternFace("Times New Roman")},
       1,
       1},
      // No 細明, no Arial of five characters: the first Chinese face and Times New Roman.
      {{ChineseFace("標楷體"), WesternFace("Arial Black"), WesternFace("Times New Roman")}, 0, 1},
      // Neither: the first entry.
      {{WesternFace("Courier New")}, 0, 0},
      {{}, 0, 0},
  };
  for (const Case& c : cases) {
    ResetGraphics();
    ASSERT_TRUE(InitGraphicsFrom(c.faces));
    EXPECT_EQ(GetDefaultChineseFont(), c.chinese);
    EXPECT_EQ(GetDefaultEnglishFont(), c.english);
  }
}

TEST_F(FontTablesTest, FootnoteFontsLookUpTheseTables) {
  ASSERT_TRUE(SetSetting("SpecialCode", "FootnoteFixFonteng", "1"));
  ASSERT_TRUE(SetSetting("SpecialCode", "FootnoteFonteng", "Courier New"));
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("華康外字"),
                                WesternFace("Arial"), WesternFace("Courier New", 0x31)}));
  // The all-fonts table: Arial, Courier New, 細明體, 華康外字.
  EXPECT_EQ(GetFootnoteFontIndex(), 1);
  EXPECT_EQ(GetFootnoteFontEngIndex(), 1);
  EXPECT_EQ(GetDefaultEnglishFont(), 1);  // the footnote font replaces Arial
}

TEST_F(FontTablesTest, IndicesFromOutsideAreClampedToTheDefault) {
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("標楷體"), ChineseFace("細明體"), WesternFace("Arial"),
                                WesternFace("Times New Roman")}));
  for (const int bad : {-1, 2, 1000, -32768, 0x7FFFFFFF}) {
    EXPECT_EQ(ClampChineseFontIndex(bad), GetDefaultChineseFont()) << bad;
  }
  for (const int bad : {-1, 4, 1000, -32768, 0x7FFFFFFF}) {
    EXPECT_EQ(ClampFontIndex(bad), GetDefaultEnglishFont()) << bad;
  }
  EXPECT_EQ(ClampChineseFontIndex(1), 1);
  EXPECT_EQ(ClampFontIndex(3), 3);
}

TEST_F(FontTablesTest, PartsOfNamesFindFonts) {
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("中國外字楷書"), ChineseFace("標楷體"),
                                WesternFace("Arial"), WesternFace("Times New Roman")}));
  EXPECT_EQ(FindChineseFontPart("楷", 9), 1);  // the first holds 外字
  EXPECT_EQ(FindChineseFontPart("明", 9), 9);
  EXPECT_EQ(FindFontPart("Roman", 9), 1);
  EXPECT_EQ(FindFontPart("Courier", 9), 9);
}

// Temporary files go to the per-user private directory, not to a fixed shared one.
TEST_F(FontTablesTest, StartUpSetsThePrivateTemporaryDirectory) {
  SetTempDirectory("");
  ASSERT_TRUE(InitGraphicsFrom({}));
  EXPECT_EQ(Big5(GetTempDirectory()), Big5(platform::TempDirectory()));
  EXPECT_FALSE(platform::TempDirectory().empty());
}

// The installed fonts are listed when the tables are first read, whichever reader comes
// first; faces given later replace the pending listing for good.
TEST_F(FontTablesTest, InstalledFontsAreListedAtTheirFirstUse) {
  ASSERT_TRUE(SetSetting("SpecialCode", "FootnoteFixFonteng", "1"));
  ASSERT_TRUE(SetSetting("SpecialCode", "FootnoteFonteng", "Courier New"));
  ASSERT_TRUE(InitGraphics());
  const int footnote = GetFootnoteFontEngIndex();  // the first reader: the footnote look-up
  EXPECT_EQ(Big5(GetFontName(footnote)), Big5("Courier New"));
  EXPECT_EQ(GetDefaultEnglishFont(), footnote);

  ASSERT_TRUE(InitGraphics());
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
  EXPECT_EQ(GetFontCount(), 2);
  EXPECT_EQ(GetChineseFontCount(), 1);
}

// This machine's fonts (the Debian packages the set-up installs).
TEST_F(FontTablesTest, InstalledFontsFillBothTables) {
  ASSERT_TRUE(InitGraphics());
  ASSERT_GT(GetChineseFontCount(), 0);
  ASSERT_GT(GetFontCount(), GetChineseFontCount());
  EXPECT_EQ(Big5(GetChineseFontName(GetDefaultChineseFont())), Big5("細明體"));
  EXPECT_EQ(Big5(GetFontName(GetDefaultEnglishFont())), Big5("Arial"));
  for (const char* face : {"新細明體", "標楷體"}) {
    EXPECT_GE(GetFontTables().chinese.FindFirst(face), 0) << face;
  }
  for (const char* face : {"Times New Roman", "Courier New", "MingLiU", "AR PL UMing TW"}) {
    EXPECT_GE(FindFontPart(face, -1), 0) << face;
  }
  for (int i = 1; i < GetFontCount(); ++i) {
    EXPECT_LE(StrCompare(GetFontName(i - 1), GetFontName(i)), 0);
  }
  int width = 0;
  int height = 0;
  GetScreenSize(width, height);
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  GetScreenDPI(width, height);
  EXPECT_GT(width, 0);
  EXPECT_GT(GetSystemFontHeight(), 0);
}

}  // namespace
