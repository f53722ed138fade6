// Text chores on zero-terminated Big5 texts. Every scan steps over double-byte characters,
// whose second byte may look like an ASCII letter, '\\', '|' or '@'.
#include "base/StringUtil.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string_view>

#include "base/Big5View.h"
#include "base/StringExtras.h"
#include "platform/Big5.h"

namespace {

// Length of the text, counted no further than `limit`.
std::size_t BoundedLength(const char* text, std::size_t limit) {
  std::size_t length = 0;
  while (length < limit && text[length] != '\0') ++length;
  return length;
}

// Copies the first `available` bytes of the source into a buffer of `size` bytes, cut on a
// character boundary. Looks one byte past the room so that a character split by the limit is
// seen as split.
void CopyCut(const char* source, std::size_t available, char* destination, int size) {
  if (size < 1 || destination == nullptr) return;
  const std::size_t room = static_cast<std::size_t>(size) - 1;
  const std::string_view view(source, available < room + 1 ? available : room + 1);
  const std::size_t cut = platform::Big5CutLength(view, room);
  std::memmove(destination, source, cut);
  destination[cut] = '\0';
}

bool IsDelimiter(const char* p, const char* delimiters) {
  return *p != '\0' && Big5View::CharLength(p) == 1 && std::strchr(delimiters, *p) != nullptr;
}

// Bytes that the decimal digits of any value of T take, with a sign and a terminating zero.
// The formats whose callers give no size ask this much room of them.
template <typename T>
constexpr std::size_t kDigitsRoom =
    std::numeric_limits<T>::digits10 + 1 + std::numeric_limits<T>::is_signed + 1;

// Writes the digits of the value and a terminating zero into `out`, which holds `size` bytes;
// returns the end of the digits.
template <typename T>
char* WriteDigits(T value, char* out, std::size_t size, int base = 10) {
  char* end = std::to_chars(out, out + size - 1, value, base).ptr;
  *end = '\0';
  return end;
}

// Whether the pattern matches at p: the first byte exactly, later single-byte characters
// through the ASCII upper-case mapping, double-byte characters exactly.
bool MatchesAt(const char* p, const char* pattern) {
  if (p[0] != pattern[0]) return false;
  for (std::size_t j = 0; pattern[j] != '\0';) {
    const std::size_t length = Big5View::CharLength(pattern + j);
    if (length == 2) {
      if (p[j] != pattern[j] || p[j + 1] != pattern[j + 1]) return false;
    } else if (p[j] == '\0' || UpperAscii(p[j]) != UpperAscii(pattern[j])) {
      return false;
    }
    j += length;
  }
  return true;
}

}  // namespace

int StrCompare(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(OrEmpty(a));
  const auto* y = reinterpret_cast<const unsigned char*>(OrEmpty(b));
  while (*x != 0 && *x == *y) ++x, ++y;
  return static_cast<int>(*x) - static_cast<int>(*y);
}

void StrCopyBounded(const char* source, char* destination, int size) {
  if (size < 1) return;
  if (source == nullptr) source = "";
  CopyCut(source, BoundedLength(source, static_cast<std::size_t>(size)), destination, size);
}

const char* NextToken(const char* text, char* out, int max, const char* delimiters) {
  if (delimiters == nullptr) delimiters = " \t";
  if (text == nullptr) {
    if (out != nullptr && max >= 1) out[0] = '\0';
    return nullptr;
  }
  const char* p = text;
  while (IsDelimiter(p, delimiters)) ++p;
  const std::size_t room = max >= 1 && out != nullptr ? static_cast<std::size_t>(max) - 1 : 0;
  std::size_t length = 0;
  while (*p != '\0' && !IsDelimiter(p, delimiters)) {
    const std::size_t bytes = Big5View::CharLength(p);
    if (length + bytes > room) break;
    std::memcpy(out + length, p, bytes);
    length += bytes;
    p += bytes;
  }
  if (max >= 1 && out != nullptr) out[length] = '\0';
  if (IsDelimiter(p, delimiters)) ++p;
  return p;
}

void StrLower(char* text) {
  if (text == nullptr) return;
  for (char* p = text; *p != '\0';) {
    const std::size_t length = Big5View::CharLength(p);
    if (length == 1) *p = LowerAscii(*p);
    p += length;
  }
}

void StrUpper(char* text) {
  if (text == nullptr) return;
  for (char* p = text; *p != '\0';) {
    const std::size_t length = Big5View::CharLength(p);
    if (length == 1) *p = UpperAscii(*p);
    p += length;
  }
}

char* FormatHundredths(std::int32_t value, char* out) {
  std::int64_t magnitude = value;
  char* p = out;
  if (magnitude < 0) {
    *p++ = '-';
    magnitude = -magnitude;
  }
  p = WriteDigits(magnitude / 100, p, kDigitsRoom<std::int64_t>);
  const auto decimals = static_cast<int>(magnitude % 100);
  *p++ = '.';
  *p++ = static_cast<char>('0' + decimals / 10);
  *p++ = static_cast<char>('0' + decimals % 10);
  *p = '\0';
  return out;
}

std::int32_t ParseHundredths(const char* text) {
  if (text == nullptr) return 0;
  const char* p = text;
  while (*p == ' ') ++p;
  const bool negative = *p == '-';
  if (negative) ++p;
  // Every digit counts; past 200 the value is clamped anyway, so growth stops there.
  std::int32_t whole = 0;
  for (; IsDigit(*p); ++p)
    if (whole <= 200) whole = whole * 10 + (*p - '0');
  std::int32_t decimals = 0;
  if (*p == '.' && IsDigit(p[1])) {
    decimals = (p[1] - '0') * 10;
    if (IsDigit(p[2])) decimals += p[2] - '0';
  }
  std::int32_t result = whole > 200 ? 20000 : whole * 100 + decimals;
  if (negative) result = -result;
  if (result < -10000) return -10000;
  if (result > 20000) return 20000;
  return result;
}

char* FormatPaddedNumber(std::uint32_t value, char* out, int width, char pad) {
  char digits[16];
  const auto length = static_cast<int>(WriteDigits(value, digits, sizeof digits) - digits);
  const int fill = width > length ? width - length : 0;
  std::memset(out, pad, static_cast<std::size_t>(fill));
  std::memcpy(out + fill, digits, static_cast<std::size_t>(length) + 1);
  return out + fill;
}

char* FormatWholeNumber(double value, char* out) {
  std::int64_t whole = 0;
  // Beyond the range of a 64-bit integer the conversion would be undefined: clamp.
  constexpr double kLimit = 9.2e18;
  if (std::isnan(value))
    whole = 0;
  else if (value >= kLimit)
    whole = std::numeric_limits<std::int64_t>::max();
  else if (value <= -kLimit)
    whole = std::numeric_limits<std::int64_t>::min();
  else
    whole = static_cast<std::int64_t>(std::trunc(value));
  WriteDigits(whole, out, kDigitsRoom<std::int64_t>);
  return out;
}

char* FormatHex(std::uint32_t value, char* out) {
  char* end = WriteDigits(value, out, kDigitsRoom<std::uint32_t>, 16);
  for (char* p = out; p != end; ++p) *p = UpperAscii(*p);
  return out;
}

bool IsHexText(const char* text) {
  if (text == nullptr) return true;
  for (const char* p = text; *p != '\0'; ++p)
    if (HexDigitValue(*p) < 0) return false;
  return true;
}

std::uint32_t ParseHex(const char* text) {
  std::uint32_t value = 0;
  if (text == nullptr) return value;
  for (const char* p = text; HexDigitValue(*p) >= 0; ++p)
    value = value * 16 + static_cast<std::uint32_t>(HexDigitValue(*p));
  return value;
}

bool FindTextNoCase(const char* text, const char* pattern, int* position) {
  if (text == nullptr || pattern == nullptr || pattern[0] == '\0') return false;
  for (const char* p = text; *p != '\0'; p += Big5View::CharLength(p)) {
    if (MatchesAt(p, pattern)) {
      if (position != nullptr) *position = static_cast<int>(p - text);
      return true;
    }
  }
  return false;
}

const char* SplitAtSeparator(const char* text, char* out, int size, const char* separator) {
  if (text == nullptr) return nullptr;
  if (separator == nullptr) separator = " ";
  int position = 0;
  if (!FindTextNoCase(text, separator, &position)) {
    StrCopyBounded(text, out, size);
    return nullptr;
  }
  CopyCut(text, static_cast<std::size_t>(position), out, size);
  return text + position + std::strlen(separator);
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    if (end > start && text[end - 1] == '\r') --end;
    lines.emplace_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}
