// The compression presets and list entries, the rotation word, italic and bold, the line
// style's arrow bits.
#include <gtest/gtest.h>

#include "dialogs/CharacterBits.h"
#include "dialogs/Compression.h"
#include "dialogs/LineStyleValue.h"

namespace {

// Checks the compression, character-bit and line-style rules against hand-written tables of inputs
// and results. The functions keep no state, so each case stands alone and the order of the tests
// does not matter.
TEST(CompressionTest, EntriesGiveTheirValuesAndTheCustomEntryTheOpeningValue) {
  // The flat values are 128 plus the percentage: 0xDA is 128 + 90 and 0xB2 is 128 + 50.
  const int values[kCompressionPresetCount] = {100,  90,   80,   70,   60,  50,
                                               0xDA, 0xD0, 0xC6, 0xBC, 0xB2};
  for (int entry = 0; entry < kCompressionPresetCount; ++entry) {
    EXPECT_EQ(CompressionOfEntry(entry, 75), values[entry]) << entry;
  }
  EXPECT_EQ(CompressionOfEntry(kCustomCompressionEntry, 75), 75);
  // An entry outside the list hands back the opening value, just as the custom entry does.
  EXPECT_EQ(CompressionOfEntry(-1, 0xCB), 0xCB);
  EXPECT_STREQ(CompressionEntryText(0), "不長平");
  EXPECT_STREQ(CompressionEntryText(7), "平二");
  EXPECT_STREQ(CompressionEntryText(11), "自定長平");
  EXPECT_STREQ(CompressionEntryText(12), "");
}

// Flat 80 is row 2 moved on by 5 to entry 7, while 75 falls in row 3 but is not 70, so it selects
// nothing.
TEST(CompressionTest, PresetEntryOfATypedPercentage) {
  struct Case {
    int percent;
    bool flat;
    int entry;
  } const cases[] = {
      {100, false, 0}, {100, true, 0}, {96, true, -1}, {114, false, -1}, {115, false, -1},
      {95, false, -1}, {90, false, 1}, {80, true, 7},  {50, true, 10},   {40, false, -1},
      {75, false, -1}, {0, false, -1}, {-5, true, -1}, {60, false, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompressionPresetEntry(c.percent, c.flat), c.entry) << c.percent << " " << c.flat;
  }
  EXPECT_EQ(CompressionRow(96), 0);
  // (105 - 0) / 10 is 10, capped to row 5.
  EXPECT_EQ(CompressionRow(0), 5);
}

// 0xE4 is the flat bit with 100 percent; row 0 has no flat form, so it opens on entry 0. 0xCB is
// flat 75 percent, which no preset has.
TEST(CompressionTest, FormatListOpensOnAPresetOnlyForItsExactPercentages) {
  struct Case {
    int value;
    int entry;
  } const cases[] = {
      {0xD0, 7}, {75, 11}, {0xE4, 0}, {100, 0}, {50, 5}, {0xB2, 10}, {0, 11}, {40, 11}, {0xCB, 11},
  };
  for (const Case& c : cases) EXPECT_EQ(CompressionFormatEntry(c.value), c.entry) << c.value;
}

// The remainder of a negative angle is negative in C++, so -721 leaves -1 and one more turn makes
// it 359. 0xF800 turned to -1 keeps its high bits above 359, which is 0x167.
TEST(CharacterBitsTest, RotationWrapsAndKeepsTheOtherBits) {
  struct Case {
    int word;
    long degrees;
    int result;
  } const cases[] = {
      {0, -90, 270},        {0, 450, 90},  {0x800, 360, 0x800}, {0x8A5A, 90, 0x8A5A},
      {0xF800, -1, 0xF967}, {0x1FF, 0, 0}, {0, 720000001, 1},   {0x0E00, -721, 0x0E00 | 359},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RotateWord(c.word, c.degrees), c.result) << c.word << " " << c.degrees;
  }
  EXPECT_EQ(RotationOf(0x8A5A), 0x5A);
}

// Unticking clears all of bits 8-15, so ticking again writes 0xF00 and does not bring back the
// earlier 0x1200.
TEST(CharacterBitsTest, ItalicAndBold) {
  EXPECT_TRUE(IsItalic(0x1203));
  EXPECT_EQ(SetItalic(0x1203, false), 0x03);
  EXPECT_EQ(SetItalic(0x03, true), 0xF03);
  EXPECT_FALSE(IsItalic(0xFF));
  EXPECT_TRUE(IsItalic(0x8000));
  EXPECT_EQ(SetBold(0x105A, true), 0x185A);
  EXPECT_EQ(SetBold(0x185A, false), 0x105A);
  EXPECT_TRUE(IsBold(0x800));
}

// 0xC5 is 0x80 + 0x40 + 5: both arrows on style 5.
TEST(LineStyleValueTest, ArrowBitsSplitAndJoin) {
  const LineStyleParts parts = SplitLineStyle(0xC5);
  EXPECT_EQ(parts.style, 5);
  EXPECT_TRUE(parts.startArrow);
  EXPECT_TRUE(parts.endArrow);
  EXPECT_EQ(JoinLineStyle(parts), 0xC5);
  EXPECT_EQ(JoinLineStyle({5, false, true}), 0x45);
  EXPECT_EQ(JoinLineStyle(SplitLineStyle(0x1203)), 0x03);  // bits above the byte go
  EXPECT_EQ(SplitLineStyle(63).style, 63);
}

}  // namespace
