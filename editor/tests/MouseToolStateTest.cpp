// The mouse tools' state as tables: how picks start and end (a cell pick before a ruling
// pick, the picked elements forgotten only with a pick that ran) and the stretch of 1224.
#include "editor/MouseToolState.h"

#include <gtest/gtest.h>

namespace {

using Pick = MouseToolState::Pick;

// Stand-ins for the page's elements: the state only keeps their addresses.
TableFrame* const kCell = reinterpret_cast<TableFrame*>(0x10);
TableHLine* const kHLine = reinterpret_cast<TableHLine*>(0x20);
TableVLine* const kVLine = reinterpret_cast<TableVLine*>(0x30);
BaseTableHVLine* const kRuling = reinterpret_cast<BaseTableHVLine*>(0x40);
BaseTableHVLine* const kAnchor = reinterpret_cast<BaseTableHVLine*>(0x50);

TEST(MouseToolStateTest, APickStartsWithItsFirstElementAndNumber) {
  MouseToolState state(1501);
  EXPECT_EQ(state.mode, 1501);
  EXPECT_FALSE(state.IsPicking());

  state.StartCellPick(kCell, 2);
  EXPECT_TRUE(state.cellPickActive);
  EXPECT_TRUE(state.IsPicking());
  EXPECT_EQ(state.firstPickedCell, kCell);
  EXPECT_EQ(state.lastPickedCell, kCell);
  EXPECT_EQ(state.nextMarkNumber, 2);

  struct Case {
    const char* name;
    TableHLine* h;
    TableVLine* v;
    TableHLine* firstH;
    TableVLine* firstV;
  };
  // A crossing counts as its horizontal ruling.
  const Case cases[] = {
      {"horizontal", kHLine, nullptr, kHLine, nullptr},
      {"vertical", nullptr, kVLine, nullptr, kVLine},
      {"both", kHLine, kVLine, kHLine, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MouseToolState rulings(1220);
    rulings.StartRulingPick(c.h, c.v, 2);
    EXPECT_TRUE(rulings.linePickActive);
    EXPECT_TRUE(rulings.IsPicking());
    EXPECT_EQ(rulings.firstPickedHLine, c.firstH);
    EXPECT_EQ(rulings.firstPickedVLine, c.firstV);
    EXPECT_EQ(rulings.nextMarkNumber, 2);
  }
}

TEST(MouseToolStateTest, EndPickEndsOnePickAndForgetsWhatItPicked) {
  struct Case {
    const char* name;
    bool cells, rulings;
    Pick ended;
    bool cellsAfter, rulingsAfter, forgotten;
  };
  const Case cases[] = {
      {"no pick keeps everything", false, false, Pick::kNone, false, false, false},
      {"a cell pick", true, false, Pick::kCells, false, false, true},
      {"a ruling pick", false, true, Pick::kRulings, false, false, true},
      {"the cell pick ends first", true, true, Pick::kCells, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MouseToolState state(1912);
    state.cellPickActive = c.cells;
    state.linePickActive = c.rulings;
    state.firstPickedCell = kCell;
    state.lastPickedCell = kCell;
    state.firstPickedHLine = kHLine;
    state.firstPickedVLine = kVLine;
    state.nextMarkNumber = 5;
    EXPECT_EQ(state.EndPick(), c.ended);
    EXPECT_EQ(state.cellPickActive, c.cellsAfter);
    EXPECT_EQ(state.linePickActive, c.rulingsAfter);
    EXPECT_EQ(state.firstPickedCell, c.forgotten ? nullptr : kCell);
    EXPECT_EQ(state.lastPickedCell, c.forgotten ? nullptr : kCell);
    EXPECT_EQ(state.firstPickedHLine, c.forgotten ? nullptr : kHLine);
    EXPECT_EQ(state.firstPickedVLine, c.forgotten ? nullptr : kVLine);
    EXPECT_EQ(state.nextMarkNumber, 5);  // the next pick sets its own
    EXPECT_EQ(state.mode, 1912);
  }
}

TEST(MouseToolStateTest, AStretchHoldsItsRulingAndAnchorUntilItEnds) {
  MouseToolState state(1224);
  state.pairSecond = kAnchor;
  state.StartStretch(kRuling, kAnchor);
  EXPECT_EQ(state.pairFirst, kRuling);
  EXPECT_EQ(state.stretchAnchor, kAnchor);
  state.EndStretch();
  EXPECT_EQ(state.pairFirst, nullptr);
  EXPECT_EQ(state.stretchAnchor, nullptr);
  EXPECT_EQ(state.pairSecond, kAnchor);  // the distance modes' second ruling is not the stretch's
}

}  // namespace
