// MatchWildcard (FileSystem.h): Windows wildcard rules on Big5 names.
#include "platform/FileSystem.h"

#include <string_view>
#include <vector>

#include "platform/Big5.h"

namespace platform {
namespace {

// One character of Big5 text: a single byte, or a lead byte and its trail byte.
using Characters = std::vector<std::string_view>;

Characters Split(std::string_view text) {
  Characters out;
  for (size_t i = 0; i < text.size();) {
    const size_t length =
        IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

bool SameCharacter(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() == 2) return a == b;  // double-byte characters whole: no folding
  char x = a[0];
  char y = b[0];
  if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
  if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
  return x == y;
}

bool IsSingle(std::string_view c, char what) { return c.size() == 1 && c[0] == what; }

// '*' any run, '?' exactly one character; the last '*' seen is widened on a mismatch.
bool Glob(const Characters& pattern, size_t patternEnd, const Characters& name) {
  size_t p = 0;
  size_t n = 0;
  size_t starP = std::string_view::npos;
  size_t starN = 0;
  while (n < name.size()) {
    if (p < patternEnd && IsSingle(pattern[p], '*')) {
      starP = p++;
      starN = n;
    } else if (p < patternEnd &&
               (IsSingle(pattern[p], '?') || SameCharacter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < patternEnd && IsSingle(pattern[p], '*')) ++p;
  return p == patternEnd;
}

}  // namespace

bool MatchWildcard(std::string_view pattern, std::string_view name) {
  const Characters p = Split(pattern);
  const Characters n = Split(name);
  if (Glob(p, p.size(), n)) return true;
  bool nameHasDot = false;
  for (std::string_view c : n) nameHasDot = nameHasDot || IsSingle(c, '.');
  if (nameHasDot) return false;
  // A name without a dot has an empty extension: "X.*" and "X." match it when X does.
  const size_t size = p.size();
  if (size >= 2 && IsSingle(p[size - 2], '.') && IsSingle(p[size - 1], '*')) {
    return Glob(p, size - 2, n);
  }
  if (size >= 1 && IsSingle(p[size - 1], '.')) return Glob(p, size - 1, n);
  return false;
}

}  // namespace platform
