// The caret kept out of generated words, as tables over two small streams: a background-edit
// stream of three fields (one empty) and a host field with two embedded fields (one empty).
#include "editor/GeneratedTextSkip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// One letter a word: g generated, r generated line end, m marker, t typed, n typed line end;
/// a capital letter starts a laid-out line.
std::vector<CaretWord> Words(const char* letters) {
  std::vector<CaretWord> words;
  for (const char* p = letters; *p != '\0'; ++p) {
    if (*p == ' ') continue;
    const char c = static_cast<char>(*p | 0x20);
    CaretWord word;
    word.generated = c == 'g' || c == 'r' || c == 'm';
    word.marker = c == 'm';
    word.lineBreak = c == 'r' || c == 'n';
    word.lineStart = *p != c;
    words.push_back(word);
  }
  return words;
}

struct Case {
  const char* what;
  std::int32_t caret;
  std::int32_t previous;
  CaretMoveKind kind;
  std::int32_t expected;
};

void Check(const std::vector<CaretWord>& words, CaretStreamShape shape,
           std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SkipGeneratedText(words, {c.caret, c.previous, c.kind, shape}), c.expected);
  }
}

constexpr auto kNone = CaretMoveKind::kNone;
constexpr std::int32_t kNoPrevious = CaretSkip::kNoPrevious;

TEST(GeneratedTextSkip, BackgroundEditKeepsTheCaretOffHeadings) {
  // [A]\r xy \r  [B]\r z \r  [C]\r \r
  //  0-3   4-5 6  7-10 11 12  13-16 17
  const auto words = Words("gggr tt r gggr t r gggr r");
  Check(words, CaretStreamShape::kBackgroundEdit,
        {
            {"forward onto B's name ends past the whole name", 7, 6, kNone, 11},
            {"forward onto B's heading end", 10, 9, kNone, 11},
            {"back onto B's heading ends at A's end", 10, 11, kNone, 6},
            {"back into the middle of B's name", 9, 11, kNone, 6},
            {"A's closing line end is A's end, coming forward", 6, 5, kNone, 6},
            {"A's closing line end, coming back", 6, 11, kNone, 6},
            {"back off the first heading returns to A's start", 3, 4, kNone, 4},
            {"forward into the empty field C", 13, 12, kNone, 17},
            {"back out of the empty field C", 16, 17, kNone, 12},
            {"the stream's end stands on the last closing line end", 18, 17, kNone, 17},
            {"no previous place counts as forward", 0, kNoPrevious, kNone, 4},
            {"no previous place on a heading", 14, kNoPrevious, kNone, 17},
            {"a caret that did not move is left alone", 9, 9, kNone, 9},
            {"beyond the end is held to it", 40, 3, kNone, 17},
            {"below the start is held to it", -5, 3, kNone, 4},
            {"typed words are left alone", 5, 11, kNone, 5},
        });
}

TEST(GeneratedTextSkip, HostFieldKeepsTheCaretOnTypedWordsAndMarkers) {
  // template, field 1 "tt" and its marker, template over a line start, empty field 2's
  // marker, template.
  //  0 1  2 3  4  5  6 7  8  9
  const auto words = Words("G g  t t  m  g  G g  m  g");
  Check(words, CaretStreamShape::kHost,
        {
            {"the stream's end goes back to the last marker", 10, 9, kNone, 8},
            {"so does the end without a previous place", 10, kNoPrevious, kNone, 8},
            {"forward over template text reaches the empty field", 5, 4, kNone, 8},
            {"back over template text reaches field 1's end", 7, 8, kNone, 4},
            {"back off the first template text returns to field 1", 1, 2, kNone, 2},
            {"typed words stay", 3, 2, kNone, 3},
            {"markers stay", 4, 3, kNone, 4},
            {"a jump to the line end goes there first", 1, 0, CaretMoveKind::kLineEnd, 8},
            {"the same move without the jump", 1, 0, kNone, 2},
            {"a jump to the line start, then on in the direction", 7, 4, CaretMoveKind::kLineStart,
             8},
            {"a jump back to the line start", 6, 8, CaretMoveKind::kLineStart, 4},
        });
}

TEST(GeneratedTextSkip, PlainFieldsAndEmptyStreamsAreOnlyHeld) {
  const auto words = Words("gggr tt r");
  Check(words, CaretStreamShape::kPlain,
        {
            {"a generated word is no matter in a plain field", 1, 4, kNone, 1},
            {"beyond the end", 40, 3, kNone, 7},
        });
  Check({}, CaretStreamShape::kBackgroundEdit, {{"nothing to stand on", 3, 0, kNone, 0}});
}

}  // namespace
