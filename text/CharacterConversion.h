// The conversions of a text range's characters that the editors' conversion commands and the
// exchange writers apply: digits and Chinese numerals, whole numbers and Chinese numbers,
// full-width and ASCII digits and letters. Here: the kinds, the character ranges, and the
// character-wise conversions as maps of one character code (a single byte, or lead << 8 |
// trail of Big5). The conversions of numbers, which replace runs of words, are the stream's.
#pragma once

#include <cstdint>

enum ConversionKind {
  kDigitsToChineseLower = 0,  ///< 0-9 to ○一二三四五六七八九
  kDigitsToChineseUpper = 1,  ///< 0-9 to 零壹貳參肆伍陸柒捌玖
  kNumeralsToDigits = 2,      ///< numerals of either set to 0-9
  kConvertNumeralForms0 = 3,  ///< upper numerals to lower
  kConvertNumeralForms1 = 4,  ///< lower numerals to upper
  kNumbersToChineseLower = 5,
  kNumbersToChineseUpper = 6,
  kChineseToNumbers = 7,
  kFullDigitsToAscii = 8,
  kDigitsToFull = 9,
  kFullLettersToAscii = 10,
  kLettersToFull = 11,
  kConversionKindCount = 12
};

/// The font a character-wise conversion gives the words it changes.
enum class ConversionFont { kUnchanged, kDefaultChinese, kDefaultEnglish };

// The full-width forms of code page 950 that the conversions use.
constexpr std::uint16_t kFullWidthDigitZero = 0xA2AF;  ///< ０ .. ９ up to 0xA2B8
constexpr std::uint16_t kFullWidthCapitalA = 0xA2CF;   ///< Ａ .. Ｚ up to 0xA2E8
constexpr std::uint16_t kFullWidthSmallA = 0xA2E9;     ///< ａ .. ｖ up to 0xA2FE
constexpr std::uint16_t kFullWidthSmallW = 0xA340;     ///< ｗ .. ｚ up to 0xA343
constexpr std::uint16_t kFullWidthPoint = 0xA144;      ///< ．
constexpr std::uint16_t kFirstDoubleByteCode = 1024;   ///< codes below are no Big5 character

/// True for the kinds that convert each character on its own: 0 to 4 and 8 to 11.
bool IsCharacterConversion(int kind);

/// The code a character becomes under a character-wise kind; the code itself when the kind
/// leaves the character alone or is not character-wise.
std::uint16_t ConvertCharacterCode(int kind, std::uint16_t code);

/// The font that the words a kind changes get.
ConversionFont ConversionFontOf(int kind);
