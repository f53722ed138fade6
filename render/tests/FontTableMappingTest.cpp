// Stored font tables mapped to this machine's: same names, weight-and-style keywords,
// Western kinds and the defaults, with every index given out lying in the table.
#include "render/FontTableMapping.h"

#include <gtest/gtest.h>

#include <vector>

#include "testsupport/render/FontTestSupport.h"

namespace {

using FontTableMappingTest = FontTablesFixture;

FontEntry Stored(const char* face, std::uint8_t pitchAndFamily = 0x31, std::uint8_t charSet = 136) {
  FontEntry entry;
  entry.Set(charSet, pitchAndFamily, face);
  return entry;
}

std::vector<int> MapChinese(const std::vector<FontEntry>& stored) {
  std::vector<int> indices(stored.size(), -99);
  MapChineseFontTable(static_cast<int>(stored.size()), stored.data(), indices.data());
  return indices;
}

std::vector<int> MapAll(const std::vector<FontEntry>& stored) {
  std::vector<int> indices(stored.size(), -99);
  MapFontTable(static_cast<int>(stored.size()), stored.data(), indices.data());
  return indices;
}

TEST_F(FontTableMappingTest, ChineseNamesMapByNameThenKeyword) {
  // Chinese table: 中明 (0), 粗黑體 (1), 細明外字 (2), 華康中黑 (3), 華康粗明 (4), then 華康細明
  // fixed (5) and proportional (6).
  platform::FontFaceInfo prop = ChineseFace("華康細明");
  prop.pitchAndFamily = 0x12;
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("華康粗明"), ChineseFace("細明外字"), ChineseFace("中明"),
                                ChineseFace("華康中黑"), ChineseFace("粗黑體"), ChineseFace("華康細明"),
                                prop}));
  // Same-named faces: 華康細明 fixed (5), proportional (6).
  EXPECT_EQ(MapChinese({Stored("華康細明", 0x12), Stored("華康細明", 0x22),
                        Stored("華康細明", 0x31)}),
            (std::vector<int>{6, 6, 5}));
  EXPECT_EQ(MapChinese({
                Stored("文鼎細明"),  // keyword 細明: 華康細明 (細明外字 is left out)
                Stored("文鼎粗黑"),  // 粗黑 in 粗黑體
                Stored("文鼎特明"),  // no 特明: the last face holding 明 (not 外字)
                Stored("王漢宗中黑"),  // 中黑 in 華康中黑
                Stored("明"),  // keyword 明 of two bytes: the first face holding it
                Stored("Arial"),  // no keyword: the default
            }),
            (std::vector<int>{5, 1, 6, 3, 0, GetDefaultChineseFont()}));
}

// A machine whose only Chinese font is 標楷體 opens a document stored with 細明體.
TEST_F(FontTableMappingTest, MingOnAMachineWithOnlyKai) {
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("標楷體")}));
  EXPECT_EQ(MapChinese({Stored("細明體")}), (std::vector<int>{0}));
  ResetGraphics();
  // 華康楷書 (0), 標楷體 (1), 標準明體 (2): no 細明, but 明 in 標準明體.
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("華康楷書"), ChineseFace("標準明體"), ChineseFace("標楷體")}));
  EXPECT_EQ(MapChinese({Stored("細明體")}), (std::vector<int>{2}));
}

TEST_F(FontTableMappingTest, WesternNamesMapByNameThenKind) {
  // All fonts: Arial (0), Courier New (1), Times New Roman (2), Times New Roman PS MT (3).
  ASSERT_TRUE(InitGraphicsFrom({WesternFace("Times New Roman PS MT"), WesternFace("Arial"),
                                WesternFace("Courier New", 0x31), WesternFace("Times New Roman")}));
  EXPECT_EQ(MapAll({Stored("Times New Roman PS", 0x12, 0), Stored("Arial Narrow", 0x22, 0),
                    Stored("Courier", 0x31, 0), Stored("Times New Roman PS MT", 0x12, 0),
                    Stored("Garamond", 0x12, 0)}),
            (std::vector<int>{2, 0, 1, 3, GetDefaultEnglishFont()}));
  ResetGraphics();
  ASSERT_TRUE(InitGraphicsFrom({WesternFace("Arial")}));
  // The kind is named but no local face has it: the default.
  EXPECT_EQ(MapAll({Stored("Times", 0x12, 0)}), (std::vector<int>{0}));
}

TEST_F(FontTableMappingTest, EmptyTablesGiveIndexZero) {
  ASSERT_TRUE(InitGraphicsFrom({}));
  EXPECT_EQ(MapChinese({Stored("細明體"), Stored("Arial")}), (std::vector<int>{0, 0}));
  EXPECT_EQ(MapAll({Stored("Arial")}), (std::vector<int>{0}));
}

}  // namespace
