// Text chores on zero-terminated Big5 texts: bounded copies, tokens, case folding that leaves
// double-byte characters alone, number formats, a case-blind search, and the one comparison.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The system's string comparison: unsigned byte order (negative, 0, positive). Null reads
/// as the empty text.
int StrCompare(const char* a, const char* b);

/// Copies the source into a buffer of `size` bytes, cut on a character boundary when it does
/// not fit. Nothing when size < 1.
void StrCopyBounded(const char* source, char* destination, int size);

/// Skips leading delimiters and copies the next token (at most max-1 bytes, whole characters
/// only). Returns the position after the delimiter that ended the token, the end of the text,
/// or the first character not copied. Null delimiters mean blank and tab.
const char* NextToken(const char* text, char* out, int max, const char* delimiters = nullptr);

/// In place, ASCII letters only; a double-byte character is left as it is.
void StrLower(char* text);
void StrUpper(char* text);

/// A value in hundredths as "12.34" / "-0.05". Returns out.
char* FormatHundredths(std::int32_t value, char* out);
/// A centimetre field into hundredths, limited to -10000..20000.
std::int32_t ParseHundredths(const char* text);
/// The digits right-aligned in `width`, filled on the left with `pad`; returns the position
/// of the first digit.
char* FormatPaddedNumber(std::uint32_t value, char* out, int width, char pad);
/// The truncated integer part of a value. Returns out.
char* FormatWholeNumber(double value, char* out);
/// Upper-case hexadecimal digits without leading zeros. Returns out.
char* FormatHex(std::uint32_t value, char* out);
/// True when every character is a hexadecimal digit (true for the empty text).
bool IsHexText(const char* text);
std::uint32_t ParseHex(const char* text);

/// Finds the pattern in the text: the first byte exactly, the following single-byte characters
/// without regard to ASCII case. A match begins only on a character boundary. Stores the
/// position on success.
[[nodiscard]] bool FindTextNoCase(const char* text, const char* pattern, int* position);

/// Copies the text before the separator (found with FindTextNoCase; null means one blank)
/// into out, at most size-1 bytes, and returns the position after the separator. When the
/// separator does not occur, copies the whole text (cut the same way) and returns null.
const char* SplitAtSeparator(const char* text, char* out, int size, const char* separator);

/// The lines of a text, without their ends ("\n" or "\r\n"); a last line without an end is
/// kept, nothing follows the text's last line end.
std::vector<std::string> SplitTextLines(std::string_view text);
