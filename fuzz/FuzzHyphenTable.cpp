// Feeds arbitrary bytes to the hyphen table loader and the hyphenator. Byte 0: the word's
// length (low 6 bits), 0x40 the word's bytes made letters, 0x80 the table built from the rest
// (offsets rising by the low 3 bits of a byte each, then patterns of 5 bytes: letter codes
// 0..27 and three values; byte 1 bit 0 keeps every value within its pattern) instead of taken
// as it stands. Whatever the table, the word comes back whole or as its own letters with break
// marks that leave two letters on each side.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/Error.h"
#include "fuzz/FuzzScratch.h"
#include "text/Hyphenation.h"

namespace {

constexpr std::size_t kOffsets = 730;
constexpr std::size_t kPatterns = 4447;
constexpr std::size_t kTableBytes = kOffsets * 2 + kPatterns * 6;

void Put16(std::vector<std::uint8_t>& table, std::size_t at, unsigned value) {
  table[at] = static_cast<std::uint8_t>(value & 0xFF);
  table[at + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

// A table of the right size whose offsets rise, so that the scan itself gets exercised.
std::vector<std::uint8_t> BuiltTable(const std::uint8_t* data, std::size_t size, bool keepValues) {
  std::vector<std::uint8_t> table(kTableBytes, 0);
  std::size_t at = 0;
  unsigned offset = 0;
  for (std::size_t i = 1; i < kOffsets; ++i) {
    if (at < size) offset += data[at++] & 7;
    Put16(table, i * 2, offset);
  }
  for (std::size_t i = 0; i < kPatterns && at + 5 <= size; ++i, at += 5) {
    int letters[6];
    int length = 2;
    for (int j = 0; j < 6; ++j) {
      letters[j] = (data[at + j / 2] >> (j % 2 * 4)) % 28;
      if (letters[j] != 0 && length == j + 2) ++length;
    }
    int values[3];
    for (int j = 0; j < 3; ++j) {
      values[j] = data[at + 3 + j / 2] >> (j % 2 * 2) & 63;
      if (keepValues) values[j] %= 6 * (length + 1);
    }
    const std::size_t p = kOffsets * 2 + i * 6;
    Put16(table, p, letters[0] << 11 | letters[1] << 6 | letters[2] << 1 | letters[3] >> 4);
    Put16(table, p + 2,
          (letters[3] & 15) << 12 | letters[4] << 7 | letters[5] << 2 | values[0] >> 4);
    Put16(table, p + 4, (values[0] & 15) << 12 | values[1] << 6 | values[2]);
  }
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static const FuzzScratch scratch("hyphen", "", "ZVHYPHEN.TAB");
  ClearError();
  const std::size_t length = data[0] & 63;
  if (size < 1 + length) return 0;
  std::string word(reinterpret_cast<const char*>(data + 1), length);
  if (data[0] & 0x40) {
    for (char& c : word) c = static_cast<char>((c & 0x20) | ('a' + (c & 0x1F) % 26));
  }
  word.resize(std::strlen(word.c_str()));
  const std::uint8_t* rest = data + 1 + length;
  const std::size_t restSize = size - 1 - length;
  bool filled = false;
  if (data[0] & 0x80) {
    const std::vector<std::uint8_t> table = BuiltTable(rest, restSize, (data[1] & 1) != 0);
    filled = scratch.Fill(table.data(), table.size());
  } else {
    filled = scratch.Fill(rest, restSize);
  }
  if (!filled) return 0;
  (void)LoadHyphenTable(scratch.directory.c_str());

  const char* got = HyphenateWord(word.c_str());
  if (got == word.c_str()) return 0;
  // A copy: the word's letters in order, marks only between the second and the last.
  std::string letters;
  for (const char* p = got; *p != '\0'; ++p) {
    if (*p == '\1') {
      if (letters.size() < 2 || p[1] == '\0' || p[2] == '\0' || p[1] == '\1') std::abort();
    } else {
      letters += *p;
    }
  }
  if (letters != word) std::abort();
  return 0;
}
