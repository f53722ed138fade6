// Find and replace in text streams: cases of the search rules, a search text cut after a
// lead byte, every flag combination against a plain search over the texts' Unicode form
// (glibc iconv), and replacement in the format of the replaced words.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "render/FontTables.h"
#include "testsupport/UnicodeOracle.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"
#include "text/tests/TextTestSupport.h"

namespace {

void Fill(BaseTextStream& stream, const std::string& text) {
  ASSERT_TRUE(
      stream.InsertText(text.c_str(), stream.GetCount(), false, 0, 0, 0, BaseWord::kNoShadeColor));
}

std::optional<std::pair<int, int>> Found(BaseTextStream& stream, const char* text, bool backward,
                                         bool matchCase, int start, int limit) {
  std::int32_t first = -9;
  std::int32_t last = -9;
  if (!stream.Find(text, first, last, backward, matchCase, start, limit)) return std::nullopt;
  return std::make_pair(first, last);
}

TEST(BaseTextStreamSearchTest, FindCases) {
  struct Case {
    const char* stream;
    const char* text;
    bool backward, matchCase;
    int start, limit;
    std::optional<std::pair<int, int>> found;
  };
  const Case cases[] = {
      {"xABab", "ab", false, true, 0, 99, std::make_pair(3, 4)},
      {"xABab", "ab", false, false, 0, 99, std::make_pair(1, 2)},
      {"xABab", "ab", false, false, 2, 99, std::make_pair(3, 4)},
      // Backward a match ends at the start position at the latest.
      {"xABab", "ab", true, false, 4, 0, std::make_pair(3, 4)},
      {"xABab", "ab", true, false, 3, 0, std::make_pair(1, 2)},
      {"xABab", "ab", true, false, 1, 0, std::nullopt},
      // Forward it ends at the limit at the latest.
      {"abab", "ba", false, true, 0, 1, std::nullopt},
      {"abab", "ba", false, true, 0, 2, std::make_pair(1, 2)},
      {"中文a中文", "中文", false, true, 1, 99, std::make_pair(3, 4)},
      {"中文a中文", "文A", false, false, 0, 99, std::make_pair(1, 2)},
      // Only ASCII letters fold; a line feed matches a line end.
      {"Ａa", "ａA", false, false, 0, 99, std::nullopt},
      {"a\r\nb", "a\nB", false, false, 0, 99, std::make_pair(0, 2)},
      // Positions are clamped to the words.
      {"abc", "c", false, true, -5, 99, std::make_pair(2, 2)},
      {"abc", "a", true, true, 99, -5, std::make_pair(0, 0)},
      {"abc", "", false, true, 2, 0, std::make_pair(2, 1)},
      {"", "a", false, true, 0, 0, std::nullopt},
      {"", "", false, true, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    BaseTextStream stream;
    Fill(stream, c.stream);
    EXPECT_EQ(Found(stream, c.text, c.backward, c.matchCase, c.start, c.limit), c.found)
        << c.stream << " / " << c.text << " backward " << c.backward << " start " << c.start;
  }
}

// One walk for several texts tells, for each, what a forward Find tells: a match lies between
// start and limit, overlapping matches and partial matches at a chunk's end included.
TEST(BaseTextStreamSearchTest, FindEachAgreesWithFind) {
  BaseTextStream stream;
  std::string text;
  for (int i = 0; i < 700; ++i) text += i % 7 == 0 ? "中文" : "ab";
  text += "aab中x";
  Fill(stream, text);
  const int end = stream.GetCount() - 1;
  struct Case {
    bool matchCase;
    int start, limit;
  };
  const Case cases[] = {{true, 0, 99999},         {false, 0, 99999}, {true, end - 4, end},
                        {true, end - 3, end - 1}, {true, -5, 3},     {false, 2, 1},
                        {true, 400, 900}};
  for (const Case& c : cases) {
    const std::vector<bool> each = stream.FindEach({"aab", "中x", "AB", "文a", "", "x中", "b中x"},
                                                   c.matchCase, c.start, c.limit);
    const char* const texts[] = {"aab", "中x", "AB", "文a", "", "x中", "b中x"};
    for (std::size_t k = 0; k < each.size(); ++k) {
      EXPECT_EQ(each[k], Found(stream, texts[k], false, c.matchCase, c.start, c.limit).has_value())
          << texts[k] << " start " << c.start << " limit " << c.limit << " case " << c.matchCase;
    }
  }
  BaseTextStream empty;
  EXPECT_EQ(empty.FindEach({"a", ""}, true, 0, 0), (std::vector<bool>{false, false}));
}

// A lead byte right before the terminating zero starts no character: the search stops at the
// zero instead of reading the zero and what follows it as one more character.
TEST(BaseTextStreamSearchTest, ALeadByteBeforeTheEndIsDropped) {
  BaseTextStream stream;
  Fill(stream, "ab");
  ASSERT_TRUE(stream.InsertWord(2, new BaseWord(0xA400, 0, 0, 40, 100, 0, 0, 0, nullptr), nullptr));
  Fill(stream, "XY");
  // Exactly as long as the text: a read past the zero is a heap overflow.
  const char bytes[] = {'a', 'b', '\xA4', '\0'};
  auto text = std::make_unique<char[]>(sizeof bytes);
  std::copy(bytes, bytes + sizeof bytes, text.get());
  EXPECT_EQ(Found(stream, text.get(), false, true, 0, 99), std::make_pair(0, 1));
  std::int32_t position = 0, end = 0;
  EXPECT_FALSE(stream.FindWithFlags("\xA4", 0, position, end));
}

TEST(BaseTextStreamSearchTest, FlagsPickTheRangeTheStartAndTheCase) {
  BaseTextStream stream;
  Fill(stream, "abxABxab");
  struct Case {
    std::uint32_t flags;
    int position;
    int selFirst, selLast;  // -1: no selection
    std::optional<std::pair<int, int>> found;
  };
  const Case cases[] = {
      {SEARCH_BACKWARD | SEARCH_IGNORE_CASE, 4, -1, -1, std::make_pair(3, 4)},
      {SEARCH_BACKWARD, 5, -1, -1, std::make_pair(0, 1)},
      {0, 1, -1, -1, std::make_pair(6, 7)},
      {SEARCH_FROM_START, 5, -1, -1, std::make_pair(0, 1)},
      {SEARCH_FROM_START | SEARCH_BACKWARD, 0, -1, -1, std::make_pair(6, 7)},
      {SEARCH_IN_BLOCK, 0, -1, -1, std::nullopt},
      {SEARCH_IN_BLOCK | SEARCH_IGNORE_CASE, 0, 2, 6, std::make_pair(3, 4)},
      {SEARCH_IN_BLOCK, 0, 2, 6, std::nullopt},
      {SEARCH_IN_BLOCK | SEARCH_FROM_START | SEARCH_BACKWARD, 0, 0, 6, std::make_pair(0, 1)},
  };
  for (const Case& c : cases) {
    if (c.selFirst < 0) {
      stream.ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
    } else {
      stream.Select(c.selFirst, c.selLast, nullptr, 0, BaseTextStream::kAllVisible);
    }
    std::int32_t position = c.position;
    std::int32_t end = -9;
    const bool found = stream.FindWithFlags("ab", c.flags, position, end);
    EXPECT_EQ(found ? std::optional(std::make_pair(position, end)) : std::nullopt, c.found)
        << "flags " << c.flags << " position " << c.position;
  }
  std::int32_t position = 0, end = 0;
  EXPECT_FALSE(stream.FindWithFlags("", 0, position, end));
  EXPECT_FALSE(stream.FindWithFlags(nullptr, 0, position, end));
}

// --- against a plain search over the Unicode form -------------------------------------------

std::u32string Folded(std::u32string text, bool ignoreCase) {
  if (ignoreCase)
    for (char32_t& c : text)
      if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
  return text;
}

/// The match the flags ask for, by a plain scan over the characters.
std::optional<std::pair<int, int>> Expected(const std::u32string& text, const std::u32string& word,
                                            std::uint32_t flags, int position,
                                            std::optional<std::pair<int, int>> selection) {
  const bool ignoreCase = (flags & SEARCH_IGNORE_CASE) != 0;
  const std::u32string hay = Folded(text, ignoreCase);
  const std::u32string needle = Folded(word, ignoreCase);
  const int n = static_cast<int>(needle.size());
  int low = 0;
  int high = static_cast<int>(text.size()) - 1;
  if ((flags & SEARCH_IN_BLOCK) != 0) {
    if (!selection) return std::nullopt;
    low = selection->first;
    high = selection->second;
  }
  const bool backward = (flags & SEARCH_BACKWARD) != 0;
  int start = std::clamp(position, low, high);
  if ((flags & SEARCH_FROM_START) != 0) start = backward ? high : low;
  const auto matches = [&](int i) { return hay.compare(i, n, needle) == 0; };
  if (backward) {
    for (int i = start - n + 1; i >= low; --i)
      if (matches(i)) return std::make_pair(i, i + n - 1);
  } else {
    for (int i = start; i + n - 1 <= high; ++i)
      if (matches(i)) return std::make_pair(i, i + n - 1);
  }
  return std::nullopt;
}

TEST(BaseTextStreamSearchTest, EveryFlagCombinationAgreesWithAPlainSearchOfTheUnicodeText) {
  // Letters in both cases, a line feed, and double-byte characters whose trail byte is a
  // letter or one of '@', '\\', '|', '~', so that a search that lost the character
  // boundaries would find a letter inside them.
  std::vector<std::string> alphabet = {"a", "A", "b", "B", "\n"};
  for (int code : {0xA441, 0xA461, 0xA442, 0xA440, 0xA45C, 0xA47C, 0xA47E, 0xA4A4}) {
    ASSERT_TRUE(testsupport::Cp950CodePoint(static_cast<std::uint16_t>(code)))
        << "glibc has no code page 950?";
    alphabet.push_back({static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)});
  }
  std::mt19937 random(2103);
  const auto randomText = [&](int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    return text;
  };
  for (int round = 0; round < 60; ++round) {
    const std::string text = randomText(1 + static_cast<int>(random() % 40));
    const std::u32string text32 = testsupport::DecodeCp950(text).text;
    BaseTextStream stream;
    Fill(stream, text);
    ASSERT_EQ(stream.GetCount(), static_cast<std::int32_t>(text32.size()));
    const int count = stream.GetCount();
    std::optional<std::pair<int, int>> selection;
    if (random() % 3 != 0) {
      const int a = static_cast<int>(random() % count);
      const int b = static_cast<int>(random() % count);
      selection = std::minmax(a, b);
      stream.Select(a, b, nullptr, 0, BaseTextStream::kAllVisible);
    }
    for (int search = 0; search < 4; ++search) {
      const std::string word = randomText(1 + static_cast<int>(random() % 3));
      const std::u32string word32 = testsupport::DecodeCp950(word).text;
      const int position = static_cast<int>(random() % (count + 4)) - 2;
      for (std::uint32_t flags = 0; flags < 16; ++flags) {
        std::int32_t at = position;
        std::int32_t end = -9;
        const bool found = stream.FindWithFlags(word.c_str(), flags, at, end);
        EXPECT_EQ(found ? std::optional(std::make_pair(at, end)) : std::nullopt,
                  Expected(text32, word32, flags, position, selection))
            << "round " << round << " flags " << flags << " position " << position;
      }
    }
  }
}

TEST(BaseTextStreamSearchTest, ForwardSearchWalksAcrossChunks) {
  // Several chunks of 'a' and 'b' with a rare 'c': matches straddle chunk boundaries, and
  // searches start and stop inside later chunks.
  std::mt19937 random(77);
  std::string text;
  for (int i = 0; i < 3 * BaseTextStream::kChunkLimit + 17; ++i)
    text += random() % 97 == 0 ? 'c' : random() % 2 == 0 ? 'a' : 'b';
  BaseTextStream stream;
  Fill(stream, text);
  ASSERT_EQ(stream.GetCount(), static_cast<std::int32_t>(text.size()));
  const int size = static_cast<int>(text.size());
  for (const char* word : {"c", "cab", "bcb", "abba", "ccc"}) {
    for (int round = 0; round < 40; ++round) {
      const int start = static_cast<int>(random() % size);
      const int limit = start + static_cast<int>(random() % (size - start));
      // A plain search: the match starts at or after start and ends at limit at the latest.
      const std::size_t at = text.find(word, static_cast<std::size_t>(start));
      const int length = static_cast<int>(std::strlen(word));
      std::optional<std::pair<int, int>> expected;
      if (at != std::string::npos && static_cast<int>(at) + length - 1 <= limit)
        expected = std::make_pair(static_cast<int>(at), static_cast<int>(at) + length - 1);
      EXPECT_EQ(Found(stream, word, false, true, start, limit), expected)
          << word << " from " << start << " to " << limit;
    }
  }
}

// --- replacement -----------------------------------------------------------------------------

TEST(BaseTextStreamSearchTest, ReplacedWordsGiveTheirFormatToTheNewOnes) {
  BaseTextStream stream;
  Fill(stream, "a中bc");
  stream.SetDefaultFormat(2, 9, 30, 90, 0x0100, 0, 0x111111);
  stream.GetWord(1)->SetFont(7);
  BaseWord& lastReplaced = *stream.GetWord(2);
  lastReplaced.SetSize(60);
  lastReplaced.SetScale(80);
  lastReplaced.SetStyle(0x0203);
  lastReplaced.SetDirection(0x0800);
  lastReplaced.SetColor(0x00FF00);
  lastReplaced.SetBlockAttr(BaseWord::kInverse);
  lastReplaced.SetShade(3, 0x0000FF);

  std::int32_t first = 1;
  std::int32_t last = 2;
  ASSERT_TRUE(stream.ReplaceText(first, last, "x文y"));
  EXPECT_EQ(Codes(stream), (std::vector<int>{'a', 'x', Big5Code("文"), 'y', 'c'}));
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(1, 3));
  for (int i = 1; i <= 3; ++i) {
    const BaseWord& word = *stream.GetWord(i);
    EXPECT_EQ(word.GetFont(), i == 2 ? 7 : GetDefaultEnglishFont()) << i;
    EXPECT_EQ(
        (std::vector<int>{word.GetSize(), word.GetScale(), word.GetStyle(), word.GetDirection(),
                          static_cast<int>(word.GetColor()), word.GetBlockAttr(), word.GetShade(),
                          static_cast<int>(word.GetShadeColor())}),
        (std::vector<int>{60, 80, 0x0203, 0x0800, 0x00FF00, BaseWord::kInverse, 3, 0xFF}))
        << i;
  }
  // The stream's own defaults are back (the English one as the system default).
  int chinese = 0, english = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t color = 0, back = 0;
  stream.GetDefaultFormat(chinese, english, size, scale, style, direction, color, back);
  EXPECT_EQ(
      (std::vector<int>{chinese, english, size, scale, style, direction, static_cast<int>(color)}),
      (std::vector<int>{2, GetDefaultEnglishFont(), 30, 90, 0x0100, 0, 0x111111}));

  // An empty range takes the defaults; an empty text only deletes.
  first = 0;
  last = -1;
  ASSERT_TRUE(stream.ReplaceText(first, last, "z"));
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(0, 0));
  EXPECT_EQ(stream.GetWord(0)->GetSize(), 30);
  EXPECT_EQ(stream.GetWord(0)->GetShadeColor(), BaseWord::kNoShadeColor);
  first = 2;
  last = 4;
  ASSERT_TRUE(stream.ReplaceText(first, last, ""));
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(2, 1));
  EXPECT_EQ(Codes(stream), (std::vector<int>{'z', 'a', 'c'}));
}

// Refuses the second word it is given.
class SecondWordRefusingStream : public BaseTextStream {
 public:
  bool InsertWord(std::int32_t index, BaseWord* word, FontData* fonts) override {
    if (++offered == 2) return false;
    return BaseTextStream::InsertWord(index, word, fonts);
  }
  int offered = 0;
};

TEST(BaseTextStreamSearchTest, AFailedReplacementKeepsTheOldWords) {
  SecondWordRefusingStream stream;
  stream.offered = -10;
  Fill(stream, "abc");
  stream.offered = 0;
  std::int32_t first = 0;
  std::int32_t last = 1;
  EXPECT_FALSE(stream.ReplaceText(first, last, "xyz"));
  EXPECT_EQ(Codes(stream), (std::vector<int>{'a', 'b', 'c'}));
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(0, 1));
}

}  // namespace
