// Outside oracles for the system's character handling: glibc iconv's reading of code page
// 950 and ICU's Unicode properties. Tests compare our tables and conversions with these, so
// neither side can agree with the other by sharing a mistake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

/// A code page 950 text as glibc iconv reads it: the characters it converts, in order, and
/// the offsets of the bytes it refuses (an invalid or cut-off sequence counts as one refused
/// byte, and reading goes on after it).
struct Cp950Decoding {
  std::u32string text;
  std::vector<std::size_t> refused;
};

/// Decodes `bytes` from code page 950 to UTF-32 through glibc iconv. Every byte is either
/// part of a character of `text` or listed in `refused`. When glibc has no CP950 converter,
/// every byte is refused.
Cp950Decoding DecodeCp950(std::string_view bytes);

/// The code point of one character code as the system stores it: a double-byte code as
/// lead << 8 | trail, a single byte (below 0x100) as itself. Empty when iconv refuses it or
/// reads it as more than one character.
std::optional<char32_t> Cp950CodePoint(std::uint16_t code);
/// The same through glibc's BIG5-HKSCS, which reads the Big5 extensions that code page 950
/// puts at private-use points (the kana) as the characters they stand for.
std::optional<char32_t> Big5HkscsCodePoint(std::uint16_t code);

/// The NFKC (compatibility composition) form of one code point, through ICU.
std::u32string Nfkc(char32_t c);
/// The NFKC form of a UTF-32 text, through ICU.
std::u32string Nfkc(std::u32string_view text);

/// Unicode's Bidi_Paired_Bracket_Type of a code point.
enum class PairedBracketType { kNone, kOpen, kClose };
PairedBracketType BidiPairedBracketType(char32_t c);
/// Unicode's Bidi_Paired_Bracket: the partner of a paired bracket, the code point itself
/// for anything else.
char32_t BidiPairedBracket(char32_t c);

/// Unicode's Numeric_Value of a code point; empty for a character without one.
std::optional<double> NumericValue(char32_t c);

/// The short name of a code point's Line_Break class in UAX #14 ("CL", "OP", "ID", ...).
std::string LineBreakClass(char32_t c);

// --- spelled-out numbers (UnicodeOracle.cpp) ---
/// ICU's spelling of a whole number in Traditional Chinese (zh-Hant): the common numerals
/// (rule set "%spellout-numbering": 十一, 二十) or the financial ones
/// ("%spellout-cardinal-financial": 拾壹, 貳拾). Empty when ICU has no such rules.
std::u32string SpelloutZhHant(long n, bool financial);
// --- end of spelled-out numbers ---

// --- calendar years ---
/// The year ICU's Republic of China calendar (@calendar=roc) gives the Gregorian date; -1
/// when ICU cannot say.
int RocYear(int year, int month, int day);
// --- end of calendar years ---

}  // namespace testsupport
