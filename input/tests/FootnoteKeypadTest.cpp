// Tests of the footnote code keypad's rules: the number from keys and edit, the glyphs shown
// against the numbered-symbol tables, button places and the code a button returns.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "input/FootnoteCode.h"
#include "input/FootnoteKeypad.h"

namespace {

constexpr const char* kBlank = "　";

TEST(FootnoteKeypadTest, DigitKeysKeepOneToThreeDigits) {
  struct Case {
    const char* keys;
    const char* number;
  } const cases[] = {{"100", "100"}, {"123", "23"}, {"7531", "31"}, {"1000", "00"}, {"5", "5"}};
  for (const Case& c : cases) {
    std::string number;
    for (const char* key = c.keys; *key != '\0'; ++key) KeypadAddDigit(number, *key);
    EXPECT_EQ(number, c.number) << c.keys;
  }
}

TEST(FootnoteKeypadTest, EditTextIsTrimmedAndRead) {
  struct Case {
    const char* text;
    const char* trimmed;  // null: kept
    int number;
  } const cases[] = {{"", nullptr, 1},    {"0", nullptr, 1},     {"x", nullptr, 1},
                     {"42", nullptr, 42}, {"100", nullptr, 100}, {"123", "23", 0},
                     {"1000", "00", 0},   {"abcd", "cd", 0}};
  for (const Case& c : cases) {
    std::string trimmed;
    EXPECT_EQ(TrimKeypadText(c.text, trimmed), c.trimmed != nullptr) << c.text;
    if (c.trimmed != nullptr) {
      EXPECT_EQ(trimmed, c.trimmed) << c.text;
    } else {
      EXPECT_EQ(KeypadNumber(c.text), c.number) << c.text;
    }
  }
}

// Each glyph of every convention and number is that number's symbol, in the display set's
// convention when there is one, and a button returns the convention's own code.
TEST(FootnoteKeypadTest, GlyphsAndResultsFollowTheConventions) {
  for (int display = 0; display < kDisplayTypeCount; ++display) {
    const int target = DisplayTypeToFootnoteType(display);
    for (int convention = 0; convention < kFootnoteTypeCount; ++convention) {
      for (int n = 1; n <= 100; ++n) {
        for (int index = 0; index < kKeypadGlyphCount; ++index) {
          const std::uint32_t numbered = 0x1000 | (index / 5) << 11 | (index % 5) << 8 | n;
          std::uint32_t own = numbered;
          std::uint32_t shown = numbered;
          const bool placed = NumberToFootnoteCode(convention, own);
          const bool drawn =
              placed && NumberToFootnoteCode(target < 0 ? convention : target, shown);
          const std::string glyph = KeypadGlyph(convention, display, index, n);
          EXPECT_EQ(glyph, drawn ? std::string({static_cast<char>(shown >> 8),
                                                static_cast<char>(shown & 0xFF)})
                                 : std::string(kBlank));
          std::uint32_t result = 0;
          ASSERT_EQ(KeypadResultCode(convention, index, n, result), placed);
          if (placed) {
            EXPECT_EQ(result, own);
          }
        }
      }
    }
  }
}

TEST(FootnoteKeypadTest, ConventionTwoHasNothingForElevenAndOneWithSetEightBlanksSome) {
  for (int index = 0; index < kKeypadGlyphCount; ++index) {
    EXPECT_EQ(KeypadGlyph(2, 0, index, 11), kBlank) << index;
    std::uint32_t code = 0;
    EXPECT_FALSE(KeypadResultCode(2, index, 11, code)) << index;
  }
  // Display set 8 draws in convention 11: a symbol convention 1 places but 11 does not shows
  // blank and still returns its convention-1 code.
  bool found = false;
  for (int n = 1; n <= 100 && !found; ++n) {
    for (int index = 0; index < kKeypadGlyphCount && !found; ++index) {
      std::uint32_t code = 0;
      if (KeypadGlyph(1, 8, index, n) != kBlank || !KeypadResultCode(1, index, n, code)) continue;
      found = true;
      std::uint32_t numbered = code;
      EXPECT_TRUE(FootnoteCodeToNumber(1, numbered));
    }
  }
  EXPECT_TRUE(found);
}

TEST(FootnoteKeypadTest, ButtonsStandInTwoColumnsOfFive) {
  // h = 16: width 30, height 22, the second column 30 to the right.
  struct Case {
    int index;
    KeypadButtonBox box;
  } const cases[] = {
      {0, {8, 4, 30, 22}}, {4, {8, 92, 30, 22}}, {5, {38, 4, 30, 22}}, {9, {38, 92, 30, 22}}};
  for (const Case& c : cases) {
    const KeypadButtonBox box = KeypadButtonPlace(c.index, 16);
    EXPECT_EQ(box.left, c.box.left) << c.index;
    EXPECT_EQ(box.top, c.box.top) << c.index;
    EXPECT_EQ(box.width, c.box.width) << c.index;
    EXPECT_EQ(box.height, c.box.height) << c.index;
  }
  EXPECT_EQ(KeypadButtonPlace(9, 20).left, 10 + 37);
}

}  // namespace
