// Chinese numerals: conversions between ASCII digits, full-width digits and the common and
// formal (amount) numerals, whole numbers written and read with the units, and page numbers.
#pragma once

#include <string>
#include <string_view>

/// The numerals for 0 to 9, ten Big5 characters each: common (lower) and formal (upper).
extern const char LowerNumerals[];
extern const char UpperNumerals[];

/// The units 兆, 億, 萬, thousand, hundred, ten and zero, seven Big5 characters each.
extern const char LowerUnits[];
extern const char UpperUnits[];

/// Room a converter's output needs: every converter writes at most 255 bytes and the zero.
constexpr int NumeralTextSize = 256;

// A character code is a single byte, or lead byte << 8 | trail byte of a Big5 character.
bool IsChineseDigit(int code);    ///< a lower numeral ○ .. 九
bool IsFullWidthDigit(int code);  ///< ０ .. ９
/// 0-9 for a lower or an upper numeral, -1 otherwise.
int ChineseDigitValue(int code);
/// 3 ASCII digit, 0 full-width digit, 1 lower numeral or 十, 2 upper numeral or 拾, -1 other.
int DigitCodeKind(int code);

// The character-wise converters copy every other character unchanged. `out` may be `text`
// itself and needs NumeralTextSize bytes. ChineseDigitsToAscii, the digit-to-numeral and the
// set-to-set converters read only the first 254 bytes of the text.
void ChineseDigitsToAscii(const char* text, char* out);
void DigitsToChineseLower(const char* text, char* out);  ///< one numeral per digit: 12 → 一二
void DigitsToChineseUpper(const char* text, char* out);
void UpperDigitsToLower(const char* text, char* out);
void LowerDigitsToUpper(const char* text, char* out);
void FullWidthDigitsToAscii(const char* text, char* out);
void AsciiDigitsToFullWidth(const char* text, char* out);
/// ChineseDigitsToAscii, then FullWidthDigitsToAscii.
void NumeralsToAscii(const char* text, char* out);

/// Writes 0..9999 with the given numerals and units (LowerNumerals/LowerUnits or the upper
/// pair); `out` needs 16 bytes.
void FormatChineseGroup(int value, char* out, const char* digits, const char* units);
/// Whole numbers of magnitude below 10^16; `out` needs 80 bytes.
void FormatChineseNumberLower(long long value, char* out);
void FormatChineseNumberUpper(long long value, char* out);

/// Reads a number below 10000 at the start of the text (either set of numerals, 兩 as 二);
/// false when the text does not start with one. `length` is in bytes.
[[nodiscard]] bool ParseChineseGroup(const char* text, int& value, int& length);
/// Reads a whole number with 兆, 億 and 萬 at the start of the text; 零 or ○ alone is 0.
[[nodiscard]] bool ParseChineseNumber(const char* text, double& value, int& length);
/// Replaces every Chinese number of the text by its decimal digits (out as above).
void ChineseNumbersToDigits(const char* text, char* out);

// --- whole texts (ChineseNumber.cpp) ---
/// ChineseDigitsToAscii of a text of any length (up to a zero byte), not cut to 255 bytes.
std::string ChineseDigitsToAscii(std::string_view text);
/// ChineseNumbersToDigits of a text of any length (up to a zero byte), not cut to 255 bytes.
std::string ChineseNumbersToDigits(std::string_view text);
// --- end of whole texts ---

constexpr int PageNumberStyleCount = 21;
/// The sample of a style as the style list shows it; the empty text outside 0..20.
const char* PageNumberStyleName(int style);
/// Styles up to 9 write the page in Chinese numerals.
bool IsChinesePageNumberStyle(int style);
/// Composes a page number; style 0 and unknown styles write the empty text. `out` needs 128 bytes.
void FormatPageNumber(int style, int page, int total, char* out);
