// Tests of the Big5 character view: how characters are formed, stepping both ways, boundaries
// and cuts, and every code of code page 950 against glibc iconv's reading.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/Big5View.h"
#include "platform/Big5.h"
#include "platform/tests/IconvSplit.h"

namespace {

using platform::test::IconvChar;
using platform::test::IconvSplit;

// The characters of a text as (offset, length, broken), walking forward.
std::vector<IconvChar> Forward(std::string_view text) {
  std::vector<IconvChar> out;
  for (const Big5Char c : Big5View(text)) out.push_back({c.offset, c.length, c.broken});
  return out;
}

// The same, walking backward from the end, put back in reading order.
std::vector<IconvChar> Backward(std::string_view text) {
  std::vector<IconvChar> out;
  const Big5View view(text);
  for (auto it = view.end(); it != view.begin();) {
    --it;
    const Big5Char c = *it;
    out.insert(out.begin(), {c.offset, c.length, c.broken});
  }
  return out;
}

// Where each character starts and how long it is, without the broken/refused flags (iconv
// also refuses single bytes such as 0xFF that the view takes as characters of their own).
std::vector<std::pair<std::size_t, std::size_t>> Spans(const std::vector<IconvChar>& chars) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (const IconvChar& c : chars) out.emplace_back(c.offset, c.length);
  return out;
}

struct SplitCase {
  const char* name;
  std::string text;
  std::vector<IconvChar> chars;
};

TEST(Big5ViewTest, SplitsIntoCharactersBothWays) {
  const std::vector<SplitCase> cases = {
      {"empty", "", {}},
      {"ascii", "ab", {{0, 1, false}, {1, 1, false}}},
      {"pair then ascii", "中a", {{0, 2, false}, {2, 1, false}}},
      {"trail looks like backslash", "許\\", {{0, 2, false}, {2, 1, false}}},
      {"lone lead at the end", "a\xA4", {{0, 1, false}, {1, 1, true}}},
      {"lead before a zero",
       std::string("\xA4\0b", 3),
       {{0, 1, true}, {1, 1, false}, {2, 1, false}}},
      {"lead before a non-trail byte", "\xA4/", {{0, 1, true}, {1, 1, false}}},
      {"lead before 0x80", "\xA4\x80", {{0, 1, true}, {1, 1, false}}},
      {"lead before a lead that pairs", "\xA4\x81\x40", {{0, 1, true}, {1, 2, false}}},
      {"run of lead bytes", "\xA4\xA4\xA4\xA4\xA4", {{0, 2, false}, {2, 2, false}, {4, 1, true}}},
      {"0xFF alone",
       "\xFF"
       "a",
       {{0, 1, false}, {1, 1, false}}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(Forward(c.text), c.chars) << c.name;
    EXPECT_EQ(Backward(c.text), c.chars) << c.name;
    EXPECT_EQ(Big5View(c.text).CharCount(), c.chars.size()) << c.name;
  }
}

TEST(Big5ViewTest, ZeroTerminatedTextEndsAtTheZero) {
  EXPECT_EQ(Big5View(static_cast<const char*>(nullptr)).Size(), 0u);
  EXPECT_EQ(Big5View("中\xA4").Size(), 3u);
  EXPECT_EQ(Big5View::CharLength("中"), 2u);
  EXPECT_EQ(Big5View::CharLength("\xA4"), 1u);  // reads the zero, never past it
  EXPECT_EQ(Big5View::CharLength(""), 1u);
}

TEST(Big5ViewTest, CharacterCodes) {
  const Big5View view("A中\xF9\xFE");
  std::vector<std::uint16_t> codes;
  for (const Big5Char c : view) codes.push_back(c.code);
  EXPECT_EQ(codes, (std::vector<std::uint16_t>{'A', 0xA4A4, 0xF9FE}));
}

TEST(Big5ViewTest, BoundariesCutsAndCharacterStarts) {
  // a 中 \ 許 b, with 許's trail byte 0x5C looking like a backslash
  const std::string text = "a\xA4\xA4\\\xB3\\b";
  const Big5View view(text);
  const bool boundaries[] = {true, true, false, true, true, false, true, true};
  for (std::size_t i = 0; i <= text.size(); ++i) {
    EXPECT_EQ(view.IsBoundary(i), boundaries[i]) << i;
  }
  EXPECT_FALSE(view.IsBoundary(text.size() + 1));
  const std::size_t cuts[] = {0, 1, 1, 3, 4, 4, 6, 7, 7, 7};
  for (std::size_t max = 0; max < std::size(cuts); ++max)
    EXPECT_EQ(view.CutLength(max), cuts[max]) << max;
  EXPECT_EQ(view.CharStart(2), 1u);
  EXPECT_EQ(view.CharStart(5), 4u);
  EXPECT_EQ(view.CharStart(99), text.size());
  EXPECT_EQ(view.Previous(6), 4u);
  EXPECT_EQ(view.Previous(0), 0u);
}

TEST(Big5ViewTest, FindsSingleByteCharactersOnly) {
  const Big5View view("許\\a\\b|");  // 許 = B3 5C
  EXPECT_EQ(view.FindFirstOf("\\"), 2u);
  EXPECT_EQ(view.FindFirstOf("\\", 3), 4u);
  EXPECT_EQ(view.FindLastOf("\\|"), 6u);
  EXPECT_EQ(Big5View("許").FindFirstOf("\\"), Big5View::npos);
  EXPECT_EQ(Big5View("許").FindLastOf("\\"), Big5View::npos);
}

// Every two-byte code: iconv reads each code it maps as one two-byte character, and so does
// the view. Codes iconv refuses although lead and trail byte are well formed are the
// user-defined areas (which our conversions map to the private-use area) and unassigned
// codes; the view takes those as two-byte characters too.
TEST(Big5ViewTest, EveryCodeReadsAsIconvReadsIt) {
  ASSERT_FALSE(IconvSplit("a").empty()) << "glibc has no CP950 converter";
  int mapped = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0; trail <= 0xFF; ++trail) {
      const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::vector<IconvChar> glibc = IconvSplit(pair);
      const std::vector<IconvChar> ours = Forward(pair);
      if (!Big5View::IsTrailByte(static_cast<unsigned char>(trail))) {
        // A broken form: the lead byte alone, then the other byte on its own.
        ASSERT_EQ(ours[0], (IconvChar{0, 1, true})) << lead << " " << trail;
        ASSERT_EQ(glibc[0], (IconvChar{0, 1, true})) << lead << " " << trail;
        ASSERT_EQ(Spans(ours), Spans(glibc)) << lead << " " << trail;
      } else if (!glibc[0].refused) {
        ++mapped;
        ASSERT_EQ(glibc, (std::vector<IconvChar>{{0, 2, false}})) << lead << " " << trail;
        ASSERT_EQ(ours, glibc) << lead << " " << trail;
      } else {
        ASSERT_EQ(ours, (std::vector<IconvChar>{{0, 2, false}}));
      }
    }
    const std::string alone(1, static_cast<char>(lead));
    ASSERT_EQ(Forward(alone), IconvSplit(alone));  // one broken character
  }
  EXPECT_GT(mapped, 13000);
}

// A long text of mapped codes, ASCII and broken forms in random order splits exactly as iconv
// splits it, forward and backward, and every offset's boundary answer agrees.
TEST(Big5ViewTest, LongMixedTextSplitsAsIconvSplitsIt) {
  std::vector<std::string> pieces;
  for (int lead = 0xA1; lead <= 0xF9; lead += 3) {
    for (int trail : {0x40, 0x5C, 0x7C, 0x7E, 0xA1, 0xFE}) {
      const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
      if (!IconvSplit(pair)[0].refused) pieces.push_back(pair);
    }
  }
  for (const char* other : {"a", "\\", " ", "\n", "\x80", "\xA4/", "\xA4\x7F", "\xFF"}) {
    pieces.emplace_back(other);
  }
  pieces.emplace_back(std::string("\xA4\0", 2));
  std::mt19937 random(1995);
  std::string text;
  for (int i = 0; i < 4000; ++i) text += pieces[random() % pieces.size()];
  text += "\xA4";  // a lone lead byte at the very end

  const std::vector<IconvChar> glibc = IconvSplit(text);
  EXPECT_EQ(Spans(Forward(text)), Spans(glibc));
  EXPECT_EQ(Spans(Backward(text)), Spans(glibc));
  const Big5View view(text);
  std::vector<bool> starts(text.size() + 1, false);
  for (const IconvChar& c : glibc) starts[c.offset] = true;
  starts[text.size()] = true;
  for (std::size_t i = 0; i <= text.size(); ++i) ASSERT_EQ(view.IsBoundary(i), starts[i]) << i;
}

}  // namespace
