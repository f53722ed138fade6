/*
 * Maps one character code to another for each character-wise conversion kind, and names the font
 * that suits the result. A dispatcher picks a small helper by kind, and each helper returns a code
 * outside its source range unchanged. No state is kept, so calls may come in any order.
 */
#include "text/CharacterConversion.h"

#include "base/ChineseNumber.h"
#include "base/StringExtras.h"

namespace {

constexpr int kLetters = 26;
constexpr int kSmallBeforeW = 'w' - 'a';  // ａ..ｖ in one row, ｗ..ｚ at the start of the next

std::uint16_t NumeralCode(const char* set, int digit) {
  // A set is a string of two-byte characters in digit order, so digit 3 takes bytes 6 and 7. The
  // digit must be 0 to 9, since nothing here checks it. The unsigned casts keep lead bytes from
  // 0x80 up from sign-extending.
  const char* c = set + 2 * digit;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(c[0]) << 8 |
                                    static_cast<unsigned char>(c[1]));
}

int NumeralValue(const char* set, std::uint16_t code) {
  for (int digit = 0; digit < 10; ++digit) {
    if (NumeralCode(set, digit) == code) return digit;
  }
  return -1;
}

std::uint16_t DigitToNumeral(const char* set, std::uint16_t code) {
  return IsDigitCode(code) ? NumeralCode(set, code - '0') : code;
}

// One numeral set to the other: `from` and `to` are LowerNumerals or UpperNumerals.
std::uint16_t ChangeNumeralSet(const char* from, const char* to, std::uint16_t code) {
  const int digit = NumeralValue(from, code);
  return digit < 0 ? code : NumeralCode(to, digit);
}

std::uint16_t NumeralToDigit(std::uint16_t code) {
  // Single-byte codes return early, so an ASCII digit stays as it is.
  if (code < kFirstDoubleByteCode) return code;
  const int digit = ChineseDigitValue(code);
  return digit < 0 ? code : static_cast<std::uint16_t>('0' + digit);
}

std::uint16_t FullDigitToAscii(std::uint16_t code) {
  return IsFullWidthDigit(code) ? static_cast<std::uint16_t>('0' + code - kFullWidthDigitZero)
                                : code;
}

std::uint16_t AsciiDigitToFull(std::uint16_t code) {
  return IsDigitCode(code) ? static_cast<std::uint16_t>(kFullWidthDigitZero + code - '0') : code;
}

std::uint16_t FullLetterToAscii(std::uint16_t code) {
  if (code >= kFullWidthCapitalA && code < kFullWidthCapitalA + kLetters) {
    return static_cast<std::uint16_t>('A' + code - kFullWidthCapitalA);
  }
  // The small letters need two ranges because their codes have a gap after 0xA2FE. The first 22
  // end there and the last four start at 0xA340, so 0xA341 becomes 'w' + 1, which is 'x'.
  if (code >= kFullWidthSmallA && code < kFullWidthSmallA + kSmallBeforeW) {
    return static_cast<std::uint16_t>('a' + code - kFullWidthSmallA);
  }
  if (code >= kFullWidthSmallW && code < kFullWidthSmallW + kLetters - kSmallBeforeW) {
    return static_cast<std::uint16_t>('w' + code - kFullWidthSmallW);
  }
  return code;
}

std::uint16_t AsciiLetterToFull(std::uint16_t code) {
  if (code >= 'A' && code <= 'Z')
    return static_cast<std::uint16_t>(kFullWidthCapitalA + code - 'A');
  // The same split in reverse: 'c' gives 0xA2EB, while 'x' gives 0xA341.
  if (code >= 'a' && code < 'w') return static_cast<std::uint16_t>(kFullWidthSmallA + code - 'a');
  if (code >= 'w' && code <= 'z') return static_cast<std::uint16_t>(kFullWidthSmallW + code - 'w');
  return code;
}

}  // namespace

bool IsCharacterConversion(int kind) {
  // Relies on the numeric order of the kinds; a new kind placed inside either range would count as
  // character-wise.
  return (kind >= kDigitsToChineseLower && kind <= kConvertNumeralForms1) ||
         (kind >= kFullDigitsToAscii && kind <= kLettersToFull);
}

std::uint16_t ConvertCharacterCode(int kind, std::uint16_t code) {
  switch (kind) {
    case kDigitsToChineseLower:
      return DigitToNumeral(LowerNumerals, code);
    case kDigitsToChineseUpper:
      return DigitToNumeral(UpperNumerals, code);
    case kNumeralsToDigits:
      return NumeralToDigit(code);
    case kConvertNumeralForms0:
      return ChangeNumeralSet(UpperNumerals, LowerNumerals, code);
    case kConvertNumeralForms1:
      return ChangeNumeralSet(LowerNumerals, UpperNumerals, code);
    case kFullDigitsToAscii:
      return FullDigitToAscii(code);
    case kDigitsToFull:
      return AsciiDigitToFull(code);
    case kFullLettersToAscii:
      return FullLetterToAscii(code);
    case kLettersToFull:
      return AsciiLetterToFull(code);
    default:
      return code;
  }
}

ConversionFont ConversionFontOf(int kind) {
  switch (kind) {
    case kDigitsToChineseLower:
    case kDigitsToChineseUpper:
    case kDigitsToFull:
    case kLettersToFull:
      return ConversionFont::kDefaultChinese;
    case kNumeralsToDigits:
    case kFullDigitsToAscii:
    case kFullLettersToAscii:
      return ConversionFont::kDefaultEnglish;
    default:
      // Changing between numeral sets swaps one double-byte character for another, so the font can
      // stay. The whole-number kinds and unknown values also end here.
      return ConversionFont::kUnchanged;
  }
}
