// The pending block marked at the caret and forgotten again, as a table of steps.
#include "editor/PendingBlock.h"

#include <gtest/gtest.h>

#include <vector>

namespace pending_block_test {

// Stand-ins for a text and a cell: the block only keeps and compares their addresses.
char textBytes[2];
// Two bytes give two distinct addresses, so a mix-up of element 0 and element 1 fails the
// comparison. Nothing may read through these pointers.
char cellBytes[2];
BaseTextStream* Text(int n) { return reinterpret_cast<BaseTextStream*>(&textBytes[n]); }
TableFrame* Cell(int n) { return reinterpret_cast<TableFrame*>(&cellBytes[n]); }

// The index is the same filler in each place, since no check below looks at it.
CaretPlace Place(int text, int kind, TableFrame* cell) {
  CaretPlace place;
  place.text = Text(text);
  place.kind = kind;
  place.index = 7;
  place.cell = cell;
  return place;
}

enum class Step { kMark, kForget };
constexpr int kCell = CaretPlace::kCellStream;
constexpr int kLine = CaretPlace::kLineStream;

// The caret goes to every kMark step; text, kind and cell are what the block must hold once all
// steps have run.
struct Case {
  const char* what;
  std::vector<Step> steps;
  CaretPlace caret;
  bool taken;  ///< set before the steps
  BaseTextStream* text;
  int kind;
  TableFrame* cell;
};

TEST(PendingBlock, MarkTakesTheCaretsTextAndForgetDropsItButNotTaken) {
  const CaretPlace inCell = Place(0, kCell, Cell(1));
  const CaretPlace inLine = Place(1, kLine, nullptr);
  const Case cases[] = {
      {"marked in a cell", {Step::kMark}, inCell, false, Text(0), kCell, Cell(1)},
      {"marked along a figure", {Step::kMark}, inLine, false, Text(1), kLine, nullptr},
      {"marked then forgotten", {Step::kMark, Step::kForget}, inCell, false, nullptr, 0, nullptr},
      {"forgotten after a take", {Step::kMark, Step::kForget}, inCell, true, nullptr, 0, nullptr},
      {"forgotten when none waits", {Step::kForget}, inLine, false, nullptr, 0, nullptr},
  };
  // Each case gets a fresh block, so nothing marked by an earlier case can leak into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PendingBlock block;
    block.taken = c.taken;
    for (Step step : c.steps) {
      if (step == Step::kMark)
        block.MarkAt(c.caret);
      else
        block.Forget();
    }
    EXPECT_EQ(block.text, c.text);
    EXPECT_EQ(block.kind, c.kind);
    EXPECT_EQ(block.cell, c.cell);
    // Compared with the value set before the steps: a block already taken must still read as taken
    // after being marked and forgotten.
    EXPECT_EQ(block.taken, c.taken);
  }
}

}  // namespace pending_block_test
