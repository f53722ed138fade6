// What the special-symbol palette shows on each of its pages: runs of Big5 codes cut into
// lines, and the user-defined code ranges kept in the settings file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Page kinds of the palette.
enum SpecialCodePageKind { kSymbolPage = 0, kFootnotePage = 1, kKanaPage = 2, kRareCodePage = 3 };
/// Sets of the rare-code page: 0 to 3 the vendors' rare characters, 4 to 6 the user ranges.
constexpr int kFirstUserCodeSet = 4;
constexpr int kUserCodeRangeCount = 3;
/// A page line holds at most this many characters.
constexpr int kSpecialCodeLineChars = 20;

/// The code after `code` in Big5 order: 0x7E is followed by 0xA1 and 0xFE by the next lead
/// byte's 0x40. Codes are wider than 16 bits so that the step after 0xFFFE ends a range.
std::uint32_t NextBig5Code(std::uint32_t code);

/// Whether a code is a double-byte Big5 code: lead byte 0x81 to 0xFE, trail byte 0x40 to 0x7E
/// or 0xA1 to 0xFE.
bool IsBig5Code(std::uint32_t code);

/// One page's lines, each of at most 20 double-byte characters; each code range starts a new
/// line. The footnote page is empty while footnote input is on (its line 0 then belongs to
/// the input) and otherwise holds every symbol that `convention` places. User ranges are read
/// from the settings; codes in them that are no Big5 code are left out.
std::vector<std::string> SpecialCodePageLines(int kind, int set, int convention,
                                              bool footnoteInput);

/// The first and last code of user range `index` (0 to 2) from [SpecialCode] UserStart%d and
/// UserEnd%d, stored as signed 16-bit numbers; the defaults 0xA440-0xA4FE, 0xA540-0xA5FE and
/// 0xA640-0xA6FE stand for missing keys (each a whole lead byte's row, ending on a code the
/// range dialog accepts).
void GetUserCodeRange(int index, std::uint16_t& first, std::uint16_t& last);

/// Stores user range `index` through the settings cache; false when the cache refused.
bool SetUserCodeRange(int index, std::uint16_t first, std::uint16_t last);

/// Reads a user range code typed as exactly four hexadecimal digits (either case) that make a
/// Big5 code. False, with `code` unchanged, for anything else.
bool ParseUserCode(const char* text, std::uint16_t& code);
