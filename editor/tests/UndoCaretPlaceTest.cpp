// The caret's place noted before an undo or redo: a cell is found again only on all four of
// its rulings in the noted table, and a place outside a table matches no cell.
#include "editor/UndoCaretPlace.h"

#include <gtest/gtest.h>

namespace {

// The place compares identities only; stand-in addresses serve as the table and rulings.
struct Grid {
  alignas(8) char bytes[8] = {};
  Table* table() { return reinterpret_cast<Table*>(&bytes[0]); }
  TableVLine* v(int i) { return reinterpret_cast<TableVLine*>(&bytes[1 + i]); }
  TableHLine* h(int i) { return reinterpret_cast<TableHLine*>(&bytes[4 + i]); }
};

constexpr int kCell = 2401;
constexpr int kField = 2400;

TEST(UndoCaretPlaceTest, ACellIsTheCaretsOnlyOnAllFourRulings) {
  Grid g;
  UndoCaretPlace place;
  place.NoteCell(kCell, g.table(), g.v(0), g.h(0), g.v(1), g.h(1));
  struct Case {
    const char* what;
    TableVLine* left;
    TableHLine* top;
    TableVLine* right;
    TableHLine* bottom;
    bool on;
  };
  const Case cases[] = {
      {"the same rulings", g.v(0), g.h(0), g.v(1), g.h(1), true},
      {"another left", g.v(2), g.h(0), g.v(1), g.h(1), false},
      {"another top", g.v(0), g.h(2), g.v(1), g.h(1), false},
      {"another right (merged)", g.v(0), g.h(0), g.v(2), g.h(1), false},
      {"another bottom (merged)", g.v(0), g.h(0), g.v(1), g.h(2), false},
      {"left and right swapped", g.v(1), g.h(0), g.v(0), g.h(1), false},
      {"no rulings", nullptr, nullptr, nullptr, nullptr, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(place.IsOnRulings(c.left, c.top, c.right, c.bottom), c.on) << c.what;
  EXPECT_EQ(place.GetKind(), kCell);
  EXPECT_EQ(place.GetTable(), g.table());
}

TEST(UndoCaretPlaceTest, APlaceOutsideATableMatchesNoCellAndClearingForgetsTheCaret) {
  Grid g;
  UndoCaretPlace place;
  place.NoteCell(kCell, g.table(), g.v(0), g.h(0), g.v(1), g.h(1));
  place.NoteText(kField);
  EXPECT_EQ(place.GetKind(), kField);
  EXPECT_EQ(place.GetTable(), nullptr);
  EXPECT_FALSE(place.IsOnRulings(nullptr, nullptr, nullptr, nullptr));
  EXPECT_FALSE(place.IsOnRulings(g.v(0), g.h(0), g.v(1), g.h(1))) << "the old cell is forgotten";
  place.NoteCell(kCell, g.table(), g.v(0), g.h(0), g.v(1), g.h(1));
  place.Clear();
  EXPECT_EQ(place.GetKind(), 0);
  EXPECT_FALSE(place.IsOnRulings(g.v(0), g.h(0), g.v(1), g.h(1)));
}

}  // namespace
