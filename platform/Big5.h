// Big5 (Windows code page 950) text: conversions to and from Unicode, and safe cuts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// True for a byte that starts a double-byte character of code page 950 (0x81..0xFE).
bool IsLeadByte(unsigned char byte);

/// The Unicode character of one Big5 code: a single byte (below 0x80) or lead << 8 | trail.
/// The user-defined areas map to the private-use area as Windows maps them. 0 when the code
/// has no character.
char32_t Big5ToUnicode(std::uint16_t code);

/// The Big5 code of a Unicode character (a single byte below 0x80, else lead << 8 | trail);
/// 0 when code page 950 has none.
std::uint16_t UnicodeToBig5(char32_t ch);

/// Whole-text conversions. Invalid or unmapped input becomes U+FFFD going to Unicode and
/// '?' going to Big5; nothing is dropped silently.
std::string Big5ToUtf8(std::string_view big5);
std::u32string Big5ToUtf32(std::string_view big5);
std::string Utf8ToBig5(std::string_view utf8);
std::string Utf32ToBig5(std::u32string_view text);

/// Length of the longest prefix of `text` of at most `maxBytes` bytes that does not end
/// between the two bytes of a character. Stops at a terminating zero.
std::size_t Big5CutLength(std::string_view text, std::size_t maxBytes);

}  // namespace platform
