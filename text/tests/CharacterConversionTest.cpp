// The character-wise conversions: the cases that matter by hand, and the whole of each
// kind's range against Unicode (NFKC for the full-width forms, Numeric_Value for the
// numerals), through glibc iconv's reading of each code.
#include "text/CharacterConversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testsupport/UnicodeOracle.h"
#include "text/tests/CodeTestSupport.h"

namespace {

using testsupport::Nfkc;
using testsupport::NumericValue;

struct MappedCode {
  std::uint16_t code;
  char32_t point;
};

// Every double-byte code that iconv reads as one character, with its code point.
const std::vector<MappedCode>& DoubleByteCodes() {
  // Built on the first call and kept for the whole run, since two tests walk the full list.
  static const std::vector<MappedCode> codes = [] {
    std::vector<MappedCode> all;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        // Big5 trail bytes lie in 0x40 to 0x7E and 0xA1 to 0xFE; the gap between them is no part
        // of a double-byte code.
        if (trail > 0x7E && trail < 0xA1) continue;
        const auto code = static_cast<std::uint16_t>(lead << 8 | trail);
        if (const auto point = testsupport::Cp950CodePoint(code)) all.push_back({code, *point});
      }
    }
    return all;
  }();
  return codes;
}

bool IsFullWidthDigitPoint(char32_t c) { return c >= U'\uFF10' && c <= U'\uFF19'; }
// Two ranges, because capitals and small letters are not adjacent: U+FF3B to U+FF40 between them
// are punctuation.
bool IsFullWidthLetterPoint(char32_t c) {
  return (c >= U'\uFF21' && c <= U'\uFF3A') || (c >= U'\uFF41' && c <= U'\uFF5A');
}

TEST(CharacterConversionTest, CasesByHand) {
  struct Case {
    // A plain int, so that the last two rows can pass numbers that name no kind.
    int kind;
    std::uint16_t code;
    std::uint16_t expected;
  };
  // A row whose expected value equals its code says that the kind leaves that code alone: 十 and 拾
  // are numerals but not digits, and 0xA2B9 is the code just after the full-width 9. The small
  // letters cross a lead byte: a to v fill the 22 codes 0xA2E9 to 0xA2FE, and w goes on at 0xA340,
  // so adding the letter's offset to the code of a fails from w onwards.
  const Case cases[] = {
      {kDigitsToChineseLower, '0', Code("○")},
      {kDigitsToChineseLower, '7', Code("七")},
      {kDigitsToChineseUpper, '0', Code("零")},
      {kDigitsToChineseUpper, '3', Code("參")},
      {kDigitsToChineseLower, 'a', 'a'},
      {kNumeralsToDigits, Code("零"), '0'},
      {kNumeralsToDigits, Code("○"), '0'},
      {kNumeralsToDigits, Code("玖"), '9'},
      {kNumeralsToDigits, Code("十"), Code("十")},
      {kNumeralsToDigits, Code("拾"), Code("拾")},
      {kNumeralsToDigits, '5', '5'},
      {kConvertNumeralForms0, Code("伍"), Code("五")},
      {kConvertNumeralForms0, Code("五"), Code("五")},
      {kConvertNumeralForms1, Code("○"), Code("零")},
      {kConvertNumeralForms1, Code("拾"), Code("拾")},
      {kFullDigitsToAscii, 0xA2AF, '0'},
      {kFullDigitsToAscii, 0xA2B8, '9'},
      {kFullDigitsToAscii, 0xA2B9, 0xA2B9},
      {kDigitsToFull, '9', 0xA2B8},
      {kFullLettersToAscii, 0xA340, 'w'},
      {kFullLettersToAscii, 0xA2E9, 'a'},
      {kFullLettersToAscii, 0xA2FE, 'v'},
      {kFullLettersToAscii, 0xA343, 'z'},
      {kFullLettersToAscii, 0xA344, 0xA344},
      {kLettersToFull, 'Z', 0xA2E8},
      {kLettersToFull, 'w', 0xA340},
      {kLettersToFull, '@', '@'},
      {kNumbersToChineseLower, '1', '1'},
      {kChineseToNumbers, Code("一"), Code("一")},
      {12, '1', '1'},
      {-1, '1', '1'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertCharacterCode(c.kind, c.code), c.expected)
        << "kind " << c.kind << " code " << std::hex << c.code;
  }
}

TEST(CharacterConversionTest, KindsAndTheirFonts) {
  using enum ConversionFont;
  // Kinds 5 to 7 do not work character by character; their entries just keep the later ones in
  // place and are not compared. The order of the table is the numbering of the kinds.
  const ConversionFont fonts[kConversionKindCount] = {
      kDefaultChinese, kDefaultChinese, kDefaultEnglish, kUnchanged,
      kUnchanged,      kUnchanged,      kUnchanged,      kUnchanged,
      kDefaultEnglish, kDefaultChinese, kDefaultEnglish, kDefaultChinese};
  for (int kind = 0; kind < kConversionKindCount; ++kind) {
    EXPECT_EQ(IsCharacterConversion(kind), kind < 5 || kind > 7) << kind;
    if (IsCharacterConversion(kind)) {
      EXPECT_EQ(ConversionFontOf(kind), fonts[kind]) << kind;
    }
  }
  EXPECT_FALSE(IsCharacterConversion(kConversionKindCount));
  EXPECT_FALSE(IsCharacterConversion(-1));
}

// Kinds 8 and 10 convert exactly the codes that are full-width digits and letters, into
// what NFKC makes of them; kinds 9 and 11 are their inverses on ASCII.
TEST(CharacterConversionTest, FullWidthFormsMatchNfkcOverTheWholeCodeSpace) {
  // With few or no codes from iconv the loop below would pass without checking much, so the list
  // has to be nearly complete first.
  ASSERT_GT(DoubleByteCodes().size(), 13000u);
  int digits = 0, letters = 0;
  for (const MappedCode& m : DoubleByteCodes()) {
    const bool digit = IsFullWidthDigitPoint(m.point), letter = IsFullWidthLetterPoint(m.point);
    digits += digit;
    letters += letter;
    const std::u32string ascii = Nfkc(m.point);
    // A code outside the kind's range is expected back unchanged, so a conversion that reaches one
    // code too far fails here as well as one that misses a digit.
    const std::uint16_t asDigit = digit ? static_cast<std::uint16_t>(ascii[0]) : m.code;
    const std::uint16_t asLetter = letter ? static_cast<std::uint16_t>(ascii[0]) : m.code;
    EXPECT_EQ(ConvertCharacterCode(kFullDigitsToAscii, m.code), asDigit) << std::hex << m.code;
    EXPECT_EQ(ConvertCharacterCode(kFullLettersToAscii, m.code), asLetter) << std::hex << m.code;
  }
  // 10 digits and 2 × 26 letters: iconv knew all the full-width forms, so none of them went
  // unchecked above.
  EXPECT_EQ(digits, 10);
  EXPECT_EQ(letters, 52);
  for (std::uint16_t code = 0; code < 0x100; ++code) {
    for (int kind : {kDigitsToFull, kLettersToFull}) {
      const std::uint16_t full = ConvertCharacterCode(kind, code);
      // Setting bit 0x20 folds capitals onto small letters, 'Z' 0x5A to 0x7A. It lets in nothing
      // else: '@' becomes 0x60, just below 'a', and bytes from 0x80 up stay above 'z'.
      const bool expected = kind == kDigitsToFull ? (code >= '0' && code <= '9')
                                                  : ((code | 0x20) >= 'a' && (code | 0x20) <= 'z');
      EXPECT_EQ(full != code, expected) << "kind " << kind << " code " << code;
      if (full != code) {
        // NFKC leads back from the full-width form to the ASCII code, so this direction is checked
        // without relying on the two kinds tested above.
        EXPECT_EQ(Nfkc(CodePoint(full)), std::u32string(1, code)) << code;
      }
    }
  }
}

// The numerals the digits become, and those kind 2 reads, carry the digit's Numeric_Value;
// ○ has none in Unicode (it is a circle), and is the lower zero here.
TEST(CharacterConversionTest, NumeralsMatchNumericValue) {
  for (std::uint16_t digit = '0'; digit <= '9'; ++digit) {
    const double value = digit - '0';
    const std::uint16_t lower = ConvertCharacterCode(kDigitsToChineseLower, digit);
    const std::uint16_t upper = ConvertCharacterCode(kDigitsToChineseUpper, digit);
    // The lower zero is ○, for which no value at all is expected; the other nine must give the
    // digit itself.
    EXPECT_EQ(NumericValue(CodePoint(lower)), digit == '0' ? std::nullopt : std::optional(value));
    EXPECT_EQ(NumericValue(CodePoint(upper)), value) << digit;
    // The two form conversions must undo each other digit by digit, zero included: ○ becomes 零 and
    // 零 becomes ○.
    EXPECT_EQ(ConvertCharacterCode(kConvertNumeralForms1, lower), upper) << digit;
    EXPECT_EQ(ConvertCharacterCode(kConvertNumeralForms0, upper), lower) << digit;
  }
  int numerals = 0;
  for (const MappedCode& m : DoubleByteCodes()) {
    const std::uint16_t ascii = ConvertCharacterCode(kNumeralsToDigits, m.code);
    // A code that comes back unchanged is not a numeral to this kind. Walking all the codes also
    // finds any it converts beyond the expected ones.
    if (ascii == m.code) continue;
    ++numerals;
    const std::optional<double> value = NumericValue(m.point);
    if (m.code == Code("○")) {
      EXPECT_FALSE(value.has_value());
      EXPECT_EQ(ascii, '0');
    } else {
      // An empty value never equals a number, so a converted code that has no Numeric_Value fails
      // here too.
      EXPECT_EQ(value, ascii - '0') << std::hex << m.code;
    }
  }
  // Ten lower and ten upper numerals; one more or one fewer code converted changes the count.
  EXPECT_EQ(numerals, 20);
}

}  // namespace
