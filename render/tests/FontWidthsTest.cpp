// Character widths for the text layout, and the extent of a character's cell.
#include "render/FontWidths.h"

#include <gtest/gtest.h>

#include "render/FontAttr.h"
#include "testsupport/render/FontTestSupport.h"

namespace {

using FontWidthsTest = FontTablesFixture;

TEST_F(FontWidthsTest, HalfCharWidthScalesTheMeasuredAdvance) {
  ASSERT_TRUE(InitGraphicsFrom({WesternFace("Arial")}));
  FontTable::Widths widths;
  widths.width['W'] = 120;
  widths.width['1'] = 50;
  widths.widestDigit = 70;
  GetFontTables().allFonts.SetWidths(0, widths);
  struct Case {
    int code;
    int index;
    bool uniform;
    int size;  // after the call, from 100
  };
  const Case cases[] = {
      {'W', 0, false, 93},   // 100 x 120 / 128
      {'1', 0, false, 39},
      {'1', 0, true, 54},    // the widest digit
      {'W', 1, false, 50},   // no such font: half the cell
      {'W', -1, false, 50},
      {31, 0, false, 50},    // below the measured codes
      {0x80, 0, false, 50},  // a byte beyond the 128-entry tables
      {0xFF, 0, false, 50},
      {0xA4A4, 0, false, 100},  // double-byte: left alone
  };
  for (const Case& c : cases) {
    int size = 100;
    EXPECT_EQ(GetHalfCharWidth(c.code, c.index, size, c.uniform), 0) << c.code;
    EXPECT_EQ(size, c.size) << c.code << " font " << c.index;
  }
}

// Measured on this machine: Arial's advances (Liberation Sans keeps Arial's: 'W' 1933 and
// 'i' 455 of 2048) at height 128, drawn at its own width ratio; the Chinese face's Western
// letters are half an em.
TEST_F(FontWidthsTest, WidthsComeFromTheInstalledFaces) {
  ASSERT_TRUE(InitGraphics());
  const int arial = GetDefaultEnglishFont();
  const std::uint8_t* widths = GetFontWidthTable(arial);
  ASSERT_NE(widths, nullptr);
  // The cell of 128 leaves an em of 128 x 2048 / 2288; the ratio 74 stretches it to 127.7.
  EXPECT_NEAR(widths['W'], 1933 * 127.7 / 2048, 1);
  EXPECT_NEAR(widths['i'], 455 * 127.7 / 2048, 1);
  EXPECT_EQ(widths[31], 0);
  EXPECT_EQ(widths[127], 0);
  const std::uint8_t* offsets = GetFontOffsetTable(arial);
  ASSERT_NE(offsets, nullptr);
  for (int code = 0; code < 128; ++code) EXPECT_EQ(offsets[code], 0);

  const int ming = FindFontPart("細明體", -1);
  ASSERT_GE(ming, 0);
  for (const int code : {'A', 'W', 'i', '1'}) {
    int size = 100;
    GetHalfCharWidth(code, ming, size, false);
    EXPECT_EQ(size, 50) << code;
  }
  EXPECT_EQ(GetFontWidthTable(GetFontCount()), nullptr);
  EXPECT_FALSE(LoadFontWidths(-1));
}

TEST(FontCellSize, SlantEnlargementAndRotation) {
  struct Case {
    int style;
    int direction;
    int width;
    int height;
  };
  const Case cases[] = {
      {0, 0, 100, 200},
      {45 << 8, 0, 300, 200},             // + height x tan 45
      {45 << 8 | 0x8000, 0, 300, 200},    // leaning the other way is as wide
      {0, 0x2000, 102, 202},              // + (100 + 200) / 128
      {0, 0x1000, 109, 209},              // + (100 + 200) / 32
      {0, 0x3000, 111, 211},
      {0, 90, 200, 100},                  // turned a quarter
      {0, 0x8800 | 180, 100, 200},        // bold half-width, upside down
      {127 << 8, 0, 11558, 200},          // a slant beyond 89 degrees counts as 89: tan = 57.29
  };
  for (const Case& c : cases) {
    FontAttr attr;
    attr[FontAttr::kStyle] = c.style;
    attr[FontAttr::kWidth] = 100;
    attr[FontAttr::kHeight] = 200;
    attr[FontAttr::kDirection] = c.direction;
    int width = 0;
    int height = 0;
    GetCharCellSize(attr, width, height);
    EXPECT_NEAR(width, c.width, 1 + c.width / 500) << std::hex << c.style << " " << c.direction;
    EXPECT_NEAR(height, c.height, 1) << std::hex << c.style << " " << c.direction;
  }
}

}  // namespace
