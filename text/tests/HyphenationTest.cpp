// The hyphenator against a plain reading of the same patterns, the shipped table against the
// program that makes it, and tables that are missing or damaged.
#include "text/Hyphenation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Error.h"
#include "platform/StateReset.h"
#include "testsupport/NothrowFailure.h"
#include "testsupport/TempDir.h"
#include "text/tools/HyphenTableMaker.h"

namespace hyphenation_test {

using platform::test::TempDir;

// ZV_SOURCE_DIR has to be a string literal set by the build, because the path is made by joining
// adjacent literals.
const std::string kDataDir = ZV_SOURCE_DIR "/data";
const std::string kPatternFile = ZV_SOURCE_DIR "/text/tools/hyphen.tex";
const char* const kWordList = "/usr/share/dict/american-english";

// Binary mode keeps every byte, as the table comparisons need. A file that cannot be opened gives
// an empty string, not a failure.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and a load
// right after it sees all the bytes.
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Liang's method read straight from the pattern list: every substring of ".word." that is a
// pattern's letters gives its digits to the gaps it spans, the highest digit wins, an odd one
// allows a break; two letters stay on each side.
class PlainHyphenator {
 public:
  // Takes one pattern per line, starting on the line after "\patterns{" and ending at the first
  // line with a closing brace. Text without "\patterns{" makes substr throw.
  explicit PlainHyphenator(const std::string& tex) {
    std::istringstream lines(tex.substr(tex.find("\\patterns{")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.find('}') == std::string::npos) {
      std::string letters;
      // digits holds one entry more than letters: entry k is the gap before letter k, the last the
      // gap after the final letter. ".ach4" gives the letters ".ach" and the digits 0 0 0 0 4.
      std::vector<int> digits(1, 0);
      for (char c : line.substr(0, line.find('%'))) {
        if (c >= '0' && c <= '9') {
          digits.back() = c - '0';
        } else if (c != ' ') {
          letters += c;
          digits.push_back(0);
        }
      }
      if (!letters.empty()) patterns_[letters] = digits;
    }
  }

  std::size_t size() const { return patterns_.size(); }

  std::string Hyphenate(const std::string& word) const {
    std::string framed = "." + word + ".";
    // Setting bit 0x20 lowers ASCII letters and leaves the framing dots alone, since 0x2E already
    // has it. Other characters could change, so callers pass words of ASCII letters only.
    std::transform(framed.begin(), framed.end(), framed.begin(),
                   [](char c) { return static_cast<char>(c | 0x20); });
    std::vector<int> gap(framed.size() + 1, 0);  // gap[i]: before framed[i]
    for (std::size_t i = 0; i < framed.size(); ++i) {
      for (std::size_t len = 1; i + len <= framed.size(); ++len) {
        const auto found = patterns_.find(framed.substr(i, len));
        if (found == patterns_.end()) continue;
        // A match at i puts digit k on the gap before framed[i + k]. A match that reaches the end
        // also writes the gap after the last character, hence the extra element in gap.
        for (std::size_t k = 0; k < found->second.size(); ++k) {
          gap[i + k] = std::max(gap[i + k], found->second[k]);
        }
      }
    }
    std::string out;
    for (std::size_t j = 0; j < word.size(); ++j) {
      // word[j] is framed[j + 1], so its gap is j + 1. In a word of five letters only j = 2 and j
      // = 3 can take a break.
      if (j >= 2 && j + 2 <= word.size() && gap[j + 1] % 2 == 1) out += '\1';
      out += word[j];
    }
    return out;
  }

 private:
  std::unordered_map<std::string, std::vector<int>> patterns_;
};

// Plain ranges keep the locale out of it, and bytes above 0x7F count as no letters.
bool AllAsciiLetters(const std::string& word) {
  return std::all_of(word.begin(), word.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Returns a copy, so the text outlives the next HyphenateWord call, which reuses its buffer.
std::string Marked(const char* hyphenated) {
  std::string out = hyphenated;
  std::replace(out.begin(), out.end(), '\1', '-');
  return out;
}

TEST(HyphenationTest, ShippedTableIsWhatTheProgramMakesFromThePatterns) {
  std::string table;
  std::vector<std::string> refused;
  ASSERT_TRUE(MakeHyphenTable(ReadAll(kPatternFile), table, refused));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(refused.empty()) << refused.front();
  EXPECT_EQ(table, ReadAll(kDataDir + "/ZVHYPHEN.TAB"));
}

TEST(HyphenationTest, MarksEveryDictionaryWordAsThePlainMethodDoes) {
  std::ifstream words(kWordList);
  if (!words) GTEST_SKIP() << kWordList << " is missing (package wamerican)";
  const PlainHyphenator plain(ReadAll(kPatternFile));
  // Shows that the plain reader took in the whole list; otherwise both sides could not be compared
  // fairly.
  ASSERT_EQ(plain.size(), 4447u);
  ASSERT_TRUE(LoadHyphenTable(kDataDir.c_str()));
  // The first extra word has 40 letters, the longest the filter below lets through; the second
  // checks that case is kept.
  std::vector<std::string> list = {"abcdefghijklmnopqrstuvwxyzabcdefghijklmn", "MiXeDcAsE"};
  for (std::string word; std::getline(words, word);) list.push_back(word);
  int checked = 0;
  int differing = 0;
  for (const std::string& word : list) {
    if (word.size() < 5 || word.size() > 40) continue;
    const char* got = HyphenateWord(word.c_str());
    if (!AllAsciiLetters(word)) {
      // Both sides are char pointers, so this compares addresses: a word with any other character
      // must come back as the caller's own pointer.
      EXPECT_EQ(got, word.c_str()) << word;
      continue;
    }
    ++checked;
    const std::string want = plain.Hyphenate(word);
    // Here the text is compared, as want is a std::string. Only the first 20 differences are
    // printed, but all are counted for the check after the loop.
    if (got != want && ++differing <= 20) {
      ADD_FAILURE() << word << ": " << Marked(got) << ", plain " << Marked(want.c_str());
    }
  }
  EXPECT_EQ(differing, 0);
  // Keeps a short or nearly empty word list from passing unnoticed.
  EXPECT_GT(checked, 50000);
}

TEST(HyphenationTest, KnownWordsAndWordsLeftAlone) {
  ASSERT_TRUE(LoadHyphenTable(kDataDir.c_str()));
  struct Case {
    const char* word;
    const char* marked;  // nullptr: the same text comes back
  };
  // The null cases are a word of four letters, a digit, an apostrophe, a byte outside ASCII, an
  // empty word and one of 41 letters. "table" is long enough but has no break, so its text is
  // compared instead.
  const Case cases[] = {
      {"hyphenation", "hy-phen-ation"},
      {"HYPHENATION", "HY-PHEN-ATION"},
      {"HyPhEnAtIoN", "Hy-PhEn-AtIoN"},
      {"table", "table"},
      {"Table", "Table"},
      {"word", nullptr},
      {"hyph3nation", nullptr},
      {"don't-care", nullptr},
      {"caf\xe9s", nullptr},
      {"", nullptr},
      {"abcdefghijklmnopqrstuvwxyzabcdefghijklmno", nullptr},
  };
  for (const Case& c : cases) {
    const char* got = HyphenateWord(c.word);
    if (c.marked == nullptr) {
      EXPECT_EQ(got, c.word) << c.word;
    } else {
      EXPECT_EQ(Marked(got), c.marked) << c.word;
    }
  }
}

// Equal addresses mean that the second result replaces the first, so a caller must copy a result
// it wants to keep.
TEST(HyphenationTest, ResultLivesInOneSharedBuffer) {
  ASSERT_TRUE(LoadHyphenTable(kDataDir.c_str()));
  const char* first = HyphenateWord("hyphenation");
  const char* second = HyphenateWord("dictionary");
  EXPECT_EQ(first, second);
}

// A failed first load settles the matter: the later call returns true for the good directory, yet
// words still come back whole. A missing table posts no error.
TEST(HyphenationTest, OnlyTheFirstLoadCounts) {
  TempDir empty;
  EXPECT_FALSE(LoadHyphenTable(empty.path().c_str()));
  EXPECT_FALSE(HasError());
  EXPECT_TRUE(LoadHyphenTable(kDataDir.c_str()));
  const char* word = "hyphenation";
  EXPECT_EQ(HyphenateWord(word), word);
}

TEST(HyphenationTest, NoMemoryPostsTheErrorAndLeavesWordsWhole) {
  ClearError();
  {
    // The inner block limits the failure to the load; the checks after it run with normal
    // allocation.
    NothrowFailure failure;
    EXPECT_FALSE(LoadHyphenTable(kDataDir.c_str()));
  }
  const std::string posted = GetErrorText();
  EXPECT_EQ(posted, ErrorMessage(ERR_NO_MEMORY));
  const char* word = "hyphenation";
  EXPECT_EQ(HyphenateWord(word), word);
}

// Takes the table by value, so each case damages its own copy of the good one. The low byte goes
// first, and at + 1 must lie inside the table.
std::string WithLittle16(std::string table, std::size_t at, int value) {
  table[at] = static_cast<char>(value & 0xFF);
  table[at + 1] = static_cast<char>(value >> 8 & 0xFF);
  return table;
}

// A table that would make the scan read or write outside its arrays is no table at all.
TEST(HyphenationTest, DamagedTablesCountAsMissing) {
  const std::string good = ReadAll(kDataDir + "/ZVHYPHEN.TAB");
  ASSERT_EQ(good.size(), 28142u);
  // 730 offsets of two bytes fill 1460 bytes; 4447 patterns of six bytes add 26682, which makes
  // the 28142 checked above.
  const std::size_t patterns = 1460;
  // Pattern 0 is ".ach4" (pair ".a", letters c h, a value at position 4: past it is 5).
  const std::size_t valueWord = patterns + 4;
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Offset 4448 is one more than the 4447 patterns, while 4000 is in range but lower than the
  // offset before it.
  const Case cases[] = {
      {"empty", ""},
      {"short by one byte", good.substr(0, good.size() - 1)},
      {"offsets only", good.substr(0, patterns)},
      {"first offset negative", WithLittle16(good, 0, 0xFFFF)},
      {"offset past the patterns", WithLittle16(good, 2 * 100, 4448)},
      {"last offset past the patterns", WithLittle16(good, 2 * 729, 4448)},
      {"offset going backward", WithLittle16(good, 2 * 729, 4000)},
      {"value past its pattern", WithLittle16(good, valueWord, (5 * 6 + 4) << 6)},
      {"value far past its pattern", WithLittle16(good, valueWord, 63)},
  };
  for (const Case& c : cases) {
    // Only the first load counts, so without this reset the first case would decide all the later
    // ones.
    platform::ResetAllState();
    TempDir dir;
    WriteAll(dir / "ZVHYPHEN.TAB", c.bytes);
    EXPECT_FALSE(LoadHyphenTable(dir.path().c_str())) << c.what;
    EXPECT_FALSE(HasError()) << c.what;
    const char* word = "hyphenation";
    EXPECT_EQ(HyphenateWord(word), word) << c.what;
  }
  // The undamaged bytes, written the same way, must load; this shows that the refusals above come
  // from the damage and not from how the files are written.
  platform::ResetAllState();
  TempDir dir;
  WriteAll(dir / "ZVHYPHEN.TAB", good);
  EXPECT_TRUE(LoadHyphenTable(dir.path().c_str()));
  EXPECT_STREQ(Marked(HyphenateWord("hyphenation")).c_str(), "hy-phen-ation");
}

}  // namespace hyphenation_test
