/*
 * Pack turns each pattern of the comment-stripped list into a letter-pair number and three 16-bit
 * words, or says why it cannot. The packed ones are sorted by pair and then by their remaining
 * letters, because the index written ahead of them tells only where each pair's run starts. The
 * table is left untouched until the count of packed patterns has been checked.
 */
#include "text/tools/HyphenTableMaker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>

namespace {

constexpr int kPairCount = 729;
constexpr std::size_t kPatternCount = 4447;
constexpr int kMaxCodes = 8;
constexpr int kMaxValues = 3;

struct Packed {
  int pair;
  std::uint16_t w0, w1, w2;
  // Letters only: the order the scan's early exit relies on.
  std::uint32_t LetterKey() const { return std::uint32_t{w0} << 16 | (w1 & 0xFFFCu); }
};

// Codes run from 1 to 27, so 5 bits hold one and 0 is left to mean no letter.
int LetterCode(char c) { return c == '.' ? 1 : c - 'a' + 2; }

// Removes % comments, which run to the end of their line.
std::string WithoutComments(std::string_view text) {
  std::string out;
  bool comment = false;
  for (char c : text) {
    // Cleared before the copy below, so the line end is kept and still separates patterns.
    if (c == '\n') comment = false;
    if (c == '%') comment = true;
    if (!comment) out += c;
  }
  return out;
}

// Why the pattern cannot be packed, or the empty text when it was.
std::string Pack(const std::string& pattern, Packed& out) {
  std::vector<int> codes;
  std::vector<int> values;  // position * 6 + level
  bool afterDigit = false;
  for (char c : pattern) {
    if (c >= '0' && c <= '9') {
      if (afterDigit) return "two digits in a row";
      afterDigit = true;
      // The position is the number of letters before the digit: in .ach4 it is 4, giving 4 * 6 + 4
      // = 28. A 0 is dropped, as 0 also fills unused value slots.
      if (c != '0') values.push_back(static_cast<int>(codes.size()) * 6 + (c - '0'));
      continue;
    }
    afterDigit = false;
    if (c != '.' && (c < 'a' || c > 'z')) return "a character that is no letter";
    codes.push_back(LetterCode(c));
  }
  if (codes.size() < 2) return "a single letter";
  if (codes.size() > kMaxCodes) return "more than 8 letters";
  if (values.size() > kMaxValues) return "more than 3 values";
  for (int v : values) {
    if (v / 6 > static_cast<int>(codes.size())) return "a value past the pattern";
    if (v > 63) return "a value past the pattern";
  }
  std::array<int, 6> l{};
  std::copy(codes.begin() + 2, codes.end(), l.begin());
  std::array<int, 3> v{};
  std::copy(values.begin(), values.end(), v.begin());
  // The first two letters are kept only in this number, 0 to 728: .a gives 27 * 1 + 2 - 28 = 1.
  out.pair = 27 * codes[0] + codes[1] - 28;
  // Six 5-bit letters and three 6-bit values fill the 48 bits exactly, so the fourth letter and
  // the first value each straddle two words.
  out.w0 = static_cast<std::uint16_t>(l[0] << 11 | l[1] << 6 | l[2] << 1 | l[3] >> 4);
  out.w1 = static_cast<std::uint16_t>((l[3] & 15) << 12 | l[4] << 7 | l[5] << 2 | v[0] >> 4);
  out.w2 = static_cast<std::uint16_t>((v[0] & 15) << 12 | v[1] << 6 | v[2]);
  return {};
}

void AppendLittle16(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

}  // namespace

bool MakeHyphenTable(std::string_view texSource, std::string& table,
                     std::vector<std::string>& refused) {
  const std::string text = WithoutComments(texSource);
  const std::size_t start = text.find("\\patterns{");
  const std::size_t end = text.find('}', start);
  if (start == std::string::npos || end == std::string::npos) {
    refused.push_back("no \\patterns{...} list");
    return false;
  }
  std::istringstream list(text.substr(start + 10, end - start - 10));
  std::vector<Packed> packed;
  for (std::string pattern; list >> pattern;) {
    Packed p{};
    const std::string why = Pack(pattern, p);
    if (why.empty()) {
      packed.push_back(p);
    } else {
      refused.push_back(pattern + ": " + why);
    }
  }
  if (packed.size() != kPatternCount) {
    refused.push_back(std::to_string(packed.size()) + " patterns, the table holds " +
                      std::to_string(kPatternCount));
    return false;
  }
  // Absent letters are 0, so a pattern comes before its longer extensions.
  std::stable_sort(packed.begin(), packed.end(), [](const Packed& a, const Packed& b) {
    return a.pair != b.pair ? a.pair < b.pair : a.LetterKey() < b.LetterKey();
  });
  table.clear();
  std::size_t next = 0;
  // One entry more than there are pairs: pair p owns the patterns from entry p up to entry p + 1,
  // and the two are equal when it has none.
  for (int pair = 0; pair <= kPairCount; ++pair) {
    while (next < packed.size() && packed[next].pair < pair) ++next;
    AppendLittle16(table, static_cast<int>(next));
  }
  for (const Packed& p : packed) {
    AppendLittle16(table, p.w0);
    AppendLittle16(table, p.w1);
    AppendLittle16(table, p.w2);
  }
  return true;
}
