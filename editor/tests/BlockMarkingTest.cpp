// The editable run and the block mark's two habits, as tables over one small stream.
#include "editor/BlockMarking.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// One letter a word: g generated, t typed.
std::vector<bool> Flags(const char* letters) {
  std::vector<bool> generated;
  for (const char* p = letters; *p != '\0'; ++p) generated.push_back(*p == 'g');
  return generated;
}

// Words 2 to 4 and 6 to 7 are typed, the rest generated. An index stands before its word, so on
// the generated word 5 the run that ends at 4 is still the one found. An empty run is expected as
// last = first - 1, such as 9 and 8.
TEST(BlockMarkingTest, EditableRunStopsAtTheGeneratedWordsAroundTheIndex) {
  //                                     0123456789
  const std::vector<bool> words = Flags("ggtttgttgg");
  struct Case {
    const char* what;
    std::int32_t at;
    std::int32_t first, last;
  };
  const Case cases[] = {
      {"inside the first run", 3, 2, 4},
      {"on the run's first word", 2, 2, 4},
      {"on the run's last word", 4, 2, 4},
      {"on the generated word after a run: the run before it", 5, 2, 4},
      {"inside the second run", 6, 6, 7},
      {"between two generated words: empty", 9, 9, 8},
      {"at the very start, on a generated word", 0, 0, -1},
      {"past the end", 10, 10, 9},
      {"beyond the word count is held to it", 99, 10, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WordRange run = EditableRun(words, c.at);
    EXPECT_EQ(run.first, c.first);
    EXPECT_EQ(run.last, c.last);
  }
  // Without generated words the run reaches from the first word to the last.
  const WordRange whole = EditableRun(Flags("tttt"), 2);
  EXPECT_EQ(whole.first, 0);
  EXPECT_EQ(whole.last, 3);
  EXPECT_TRUE(EditableRun({}, 0).Empty());
}

// One state serves all the presses, so an anchor left over from an earlier one would show up in
// the next.
TEST(BlockMarkingTest, WithoutPersistenceEveryMarkStartsAtTheCaret) {
  BlockMarkState state;
  const WordRange run{2, 8};
  struct Press {
    std::int32_t caret;
    bool mark;
    std::int32_t from, to;
  };
  // Each press marks only the word at the caret, wherever the one before was; a caret on the
  // generated word after its run marks nothing.
  for (const Press& p : {Press{3, true, 3, 3}, Press{6, true, 6, 6}, Press{9, false, 9, 8}}) {
    SCOPED_TRACE(p.caret);
    const BlockMarkStep step = NextBlockMark(state, p.caret, run, run, false);
    EXPECT_EQ(step.mark, p.mark);
    // For the press that marks nothing, from and to are not compared.
    if (p.mark) {
      EXPECT_EQ(step.from, p.from);
      EXPECT_EQ(step.to, p.to);
    }
    EXPECT_TRUE(state.restart);
  }
}

// Each row starts from a fresh state and presses twice. The first press at 4 sets the anchor and
// clears restart; the second moves only the far end, so going backward gives from 4 to 3, with
// from the larger.
TEST(BlockMarkingTest, WithPersistenceTheSecondMarkExtendsFromTheAnchorInsideItsRun) {
  const WordRange anchorRun{2, 8};
  struct Case {
    const char* what;
    std::int32_t caret;
    std::int32_t to;
  };
  const Case cases[] = {
      {"forward", 6, 6},
      {"backward", 3, 3},
      {"past the run's end: held at it", 12, 8},
      {"before the run's start: held at it", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlockMarkState state;
    const BlockMarkStep first = NextBlockMark(state, 4, anchorRun, anchorRun, true);
    EXPECT_TRUE(first.mark);
    EXPECT_EQ(first.from, 4);
    EXPECT_EQ(first.to, 4);
    EXPECT_FALSE(state.restart);
    // The caret's own run is left at its default here, so the limits 2 and 8 can come only from
    // the anchor's run: 12 is held to 8, and 0 to 2.
    const BlockMarkStep second = NextBlockMark(state, c.caret, WordRange{}, anchorRun, true);
    EXPECT_TRUE(second.mark);
    EXPECT_EQ(second.from, 4);
    EXPECT_EQ(second.to, c.to);
    // It keeps extending from the same anchor.
    EXPECT_EQ(state.anchor, 4);
  }
  // A mark already under way, anchored at 5, whose run 5 to 4 has become empty: there is nothing
  // to extend over, so no mark is made.
  BlockMarkState emptyRun{false, 5};
  EXPECT_FALSE(NextBlockMark(emptyRun, 6, WordRange{}, WordRange{5, 4}, true).mark);
}

}  // namespace
