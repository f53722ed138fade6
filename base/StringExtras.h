// One-liners on single characters, C strings and path texts that many routines need.
#pragma once

#include <string>

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
/// A character code (one byte, or a double-byte code as a number) that is an ASCII digit.
constexpr bool IsDigitCode(int code) { return code >= '0' && code <= '9'; }
constexpr bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLetter(char c) { return IsAsciiLower(c) || IsAsciiUpper(c); }
/// A blank or a tab.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr char LowerAscii(char c) { return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char UpperAscii(char c) { return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
/// The value of a hexadecimal digit, -1 for any other character.
constexpr int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
/// The separators of a path, both accepted everywhere. Look for them with Big5View: a '\\' may
/// also be the second byte of a double-byte character.
inline constexpr char kPathSeparators[] = "\\/";
constexpr bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }
/// A null text reads as the empty text.
constexpr const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }
/// A platform path of a directory and a name in it, joined by '/' as they are, with no cut
/// and no look at the current directory (JoinPath in PathName.h does both).
inline std::string JoinWithSlash(const std::string& directory, const std::string& name) {
  return directory + '/' + name;
}
