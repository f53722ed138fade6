#include "text/Hyphenation.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "base/Error.h"
#include "base/PathName.h"
#include "platform/FileIO.h"
#include "platform/StateReset.h"

namespace {

constexpr int kPairCount = 729;
constexpr int kOffsetCount = kPairCount + 1;
constexpr int kPatternCount = 4447;
constexpr int kMinLetters = 5;
constexpr int kMaxLetters = 40;
constexpr int kKeyLetters = 6;  // letters of a pattern after its pair
constexpr char kBreakMark = 1;
constexpr std::uint8_t kBoundary = 1;

struct Pattern {
  std::uint16_t w0, w1, w2;
};

struct HyphenTables {
  std::int16_t offsets[kOffsetCount];
  Pattern patterns[kPatternCount];
  // The letters, a mark before each of at most 37 breaks, the terminator.
  char result[kMaxLetters + (kMaxLetters - 3) + 1];
};

HyphenTables* gTables = nullptr;
bool gLoadTried = false;

void ResetHyphenTable() {
  delete gTables;
  gTables = nullptr;
  gLoadTried = false;
}

[[maybe_unused]] const bool kHyphenationResetRegistered =
    platform::RegisterStateReset("hyphen table", &ResetHyphenTable);

// Letter j (0..5) after the pair; the letter fields of the key have the same layout.
int PatternLetter(const Pattern& t, int j) {
  switch (j) {
    case 0:
      return t.w0 >> 11 & 31;
    case 1:
      return t.w0 >> 6 & 31;
    case 2:
      return t.w0 >> 1 & 31;
    case 3:
      return (t.w0 & 1) << 4 | t.w1 >> 12;
    case 4:
      return t.w1 >> 7 & 31;
    default:
      return t.w1 >> 2 & 31;
  }
}

void PatternValues(const Pattern& t, int (&values)[3]) {
  values[0] = (t.w1 & 3) << 4 | t.w2 >> 12;
  values[1] = t.w2 >> 6 & 63;
  values[2] = t.w2 & 63;
}

// Letters of the pattern, its pair included, up to the first missing one: where the scan
// stops matching it.
int PatternLength(const Pattern& t) {
  int j = 0;
  while (j < kKeyLetters && PatternLetter(t, j) != 0) ++j;
  return 2 + j;
}

std::uint16_t ReadLittle16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// The scan indexes the gap values by the offsets and by the values' positions: a table whose
// offsets leave 0..4447 or go backward, or whose values lie past their pattern, would read
// and write outside them.
bool TablesAreSound(const HyphenTables& t) {
  int previous = 0;
  for (std::int16_t offset : t.offsets) {
    if (offset < previous || offset > kPatternCount) return false;
    previous = offset;
  }
  for (const Pattern& pattern : t.patterns) {
    int values[3];
    PatternValues(pattern, values);
    const int length = PatternLength(pattern);
    for (int v : values) {
      if (v / 6 > length) return false;
    }
  }
  return true;
}

bool ReadTables(const char* directory, HyphenTables& t) {
  char path[256];
  if (!JoinPath(directory, "ZVHYPHEN.TAB", path)) return false;
  const int handle = platform::OpenFile(path, platform::kOpenRead);
  if (handle < 0) return false;
  constexpr int kBytes = kOffsetCount * 2 + kPatternCount * 6;
  static unsigned char bytes[kBytes];
  std::int64_t got = 0;
  while (got < kBytes) {
    const std::int64_t n = platform::ReadFile(handle, bytes + got, kBytes - got);
    if (n <= 0) break;
    got += n;
  }
  (void)platform::CloseFile(handle);  // read-only: nothing to lose
  if (got < kBytes) return false;
  const unsigned char* p = bytes;
  for (std::int16_t& offset : t.offsets) {
    offset = static_cast<std::int16_t>(ReadLittle16(p));
    p += 2;
  }
  for (Pattern& pattern : t.patterns) {
    pattern = {ReadLittle16(p), ReadLittle16(p + 2), ReadLittle16(p + 4)};
    p += 6;
  }
  return TablesAreSound(t);
}

constexpr std::uint8_t LetterCode(char c) {
  return static_cast<std::uint8_t>((c | 0x20) - 'a' + 2);
}

constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The letters after a pair, packed as a pattern's w0 and w1 letter fields.
Pattern PackKey(const std::uint8_t* letters, int count) {
  int key[kKeyLetters] = {};
  for (int j = 0; j < count; ++j) key[j] = letters[j];
  return {static_cast<std::uint16_t>(key[0] << 11 | key[1] << 6 | key[2] << 1 | key[3] >> 4),
          static_cast<std::uint16_t>((key[3] & 15) << 12 | key[4] << 7 | key[5] << 2), 0};
}

// Masks of the first m + 1 letters after the pair, by m.
constexpr std::uint16_t kPrefixMask0[kKeyLetters] = {0xF800, 0xFFC0, 0xFFFE,
                                                     0xFFFF, 0xFFFF, 0xFFFF};
constexpr std::uint16_t kPrefixMask1[kKeyLetters] = {0, 0, 0, 0xF000, 0xFF80, 0xFFFC};

std::uint32_t Prefix(const Pattern& t, int m) {
  return static_cast<std::uint32_t>(t.w0 & kPrefixMask0[m]) << 16 | (t.w1 & kPrefixMask1[m]);
}

// Raises the gap values by every pattern of the pair at code[p], code[p + 1] that matches the
// k codes after it. m, the key letters already confirmed, only grows: the patterns are sorted,
// so one whose prefix passes the key's ends the scan.
void ApplyPair(const HyphenTables& t, const std::uint8_t* code, int p, int k, std::uint8_t* value) {
  const int pair = 27 * code[p] + code[p + 1] - 28;
  const Pattern key = PackKey(code + p + 2, k);
  int m = 0;
  for (int i = t.offsets[pair]; i < t.offsets[pair + 1] && m < k; ++i) {
    const Pattern& pattern = t.patterns[i];
    if (Prefix(pattern, m) > Prefix(key, m)) return;
    bool matches = false;
    for (int j = m;; ++j) {
      const int letter = j < kKeyLetters ? PatternLetter(pattern, j) : 0;
      if (letter == 0) {
        matches = true;
        break;
      }
      if (letter != PatternLetter(key, j)) break;
      m = j + 1;
    }
    if (!matches) continue;
    int values[3];
    PatternValues(pattern, values);
    for (int v : values) {
      std::uint8_t& gap = value[p + v / 6];
      if (v % 6 > gap) gap = static_cast<std::uint8_t>(v % 6);
    }
  }
}

}  // namespace

bool LoadHyphenTable(const char* directory) {
  if (gLoadTried) return true;
  gLoadTried = true;
  gTables = new (std::nothrow) HyphenTables;
  if (gTables == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (!ReadTables(directory != nullptr ? directory : "", *gTables)) {
    delete gTables;
    gTables = nullptr;
    return false;
  }
  return true;
}

const char* HyphenateWord(const char* word) {
  (void)LoadHyphenTable("");
  if (gTables == nullptr) return word;
  const int n = static_cast<int>(strnlen(word, kMaxLetters + 1));
  if (n < kMinLetters || n > kMaxLetters) return word;
  std::uint8_t code[kMaxLetters + 2];
  code[0] = kBoundary;
  for (int j = 0; j < n; ++j) {
    if (!IsAsciiLetter(word[j])) return word;
    code[j + 1] = LetterCode(word[j]);
  }
  code[n + 1] = kBoundary;

  std::uint8_t value[kMaxLetters + 3] = {};
  for (int p = 0; p < n; ++p) {
    ApplyPair(*gTables, code, p, n - p < kKeyLetters ? n - p : kKeyLetters, value);
  }

  char* out = gTables->result;
  *out++ = word[0];
  *out++ = word[1];
  for (int j = 3; j <= n - 1; ++j) {
    if (value[j] % 2 != 0) *out++ = kBreakMark;
    *out++ = word[j - 1];
  }
  *out++ = word[n - 1];
  *out = '\0';
  return gTables->result;
}
