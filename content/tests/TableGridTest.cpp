// Grid editing of tables: text dumps after each kind of operation, and a brute-force check of
// the cells against the areas that the rulings enclose after random sequences of operations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/tests/TableTestSupport.h"
#include "testsupport/Big5Print.h"

namespace table_grid_test {

struct Grid {
  std::unique_ptr<Table> table;
  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  explicit Grid(int x1 = 0, int y1 = 0, int x2 = 100, int y2 = 100)
      : table(Table::Create(x1, y1, x2, y2, 2, 0, 0)) {
    table->GetBorderLines(l, t, r, b);
  }
  TableHLine* H(int i) { return static_cast<TableHLine*>(table->GetHLines().At(i)); }
  TableVLine* V(int i) { return static_cast<TableVLine*>(table->GetVLines().At(i)); }
  std::string Dump() { return DumpTable(*table).text; }
};

TEST(TableGridTest, SplitRectPlacesRulingsByIntegerDivisionAndRebuildFillsEachAreaOnce) {
  Grid g;
  ASSERT_TRUE(g.table->SplitRect(g.l, g.t, g.r, g.b, 3, 2, 1, 0, 0, nullptr));
  EXPECT_EQ(g.Dump(),
            "H0 @0 V0-V1 w2 s0 c000000 f0\nH1 @100 V0-V1 w2 s0 c000000 f0\n"
            "H2 @33 V0-V1 w1 s0 c000000 f0\nH3 @66 V0-V1 w1 s0 c000000 f0\n"
            "V0 @0 H0-H1 w2 s0 c000000 f0\nV1 @100 H0-H1 w2 s0 c000000 f0\n"
            "V2 @50 H0-H1 w1 s0 c000000 f0\n");
  ASSERT_TRUE(g.table->RebuildCells());
  EXPECT_EQ(g.table->GetCells().GetCount(), 6);
  ASSERT_TRUE(g.table->RebuildCells());
  EXPECT_EQ(g.table->GetCells().GetCount(), 6);
  // Refusals: a ruling twice, or two rulings at one position.
  EXPECT_FALSE(g.table->SplitRect(g.l, g.t, g.l, g.b, 2, 2, 1, 0, 0, nullptr));
  EXPECT_FALSE(g.table->CanSplit(g.l, g.t, g.r, g.t));
  EXPECT_TRUE(g.table->SplitRect(g.l, g.t, g.r, g.b, 1, 1, 1, 0, 0, nullptr));
}

TEST(TableGridTest, DeletingARulingTakesTheRulingsEndingOnItAndTheirDiagonals) {
  Grid g;
  ASSERT_TRUE(g.table->AddHLine(50, g.l, g.r, 1, 0, 0, nullptr));
  TableHLine* h = g.H(2);
  ASSERT_TRUE(g.table->AddVLine(40, h, g.b, 1, 0, 0, nullptr));
  ASSERT_TRUE(g.table->AddDLine(g.V(2), h, g.r, g.b, 1, 0, 0));
  ASSERT_TRUE(g.table->AddDLine(g.l, g.t, g.r, g.b, 1, 0, 0));
  // The same diagonal again, in either direction, adds nothing.
  ASSERT_TRUE(g.table->AddDLine(g.r, g.b, g.l, g.t, 1, 0, 0));
  EXPECT_EQ(g.table->GetDLines().GetCount(), 2);
  EXPECT_FALSE(g.table->AddDLine(g.l, g.t, g.l, g.b, 1, 0, 0));
  g.table->MarkLineDeleted(g.t);  // a border stays
  g.table->MarkHLineDeleted(h);
  g.table->FinishDelete(nullptr);
  EXPECT_EQ(g.Dump(),
            "H0 @0 V0-V1 w2 s0 c000000 f0\nH1 @100 V0-V1 w2 s0 c000000 f0\n"
            "V0 @0 H0-H1 w2 s0 c000000 f0\nV1 @100 H0-H1 w2 s0 c000000 f0\n"
            "D0 V0H0-V1H1 w1 s0 c000000 f0 side1=0/0/FFFFFF side2=0/0/FFFFFF\n");
}

TEST(TableGridTest, AChainOfRulingsEachEndingOnTheLastIsDeletedWhole) {
  Grid g(0, 0, 4000, 4000);
  ASSERT_TRUE(g.table->AddHLine(1, g.l, g.r, 1, 0, 0, nullptr));
  for (int i = 1; i < 1500; ++i) {
    TableHLine* h = static_cast<TableHLine*>(g.table->GetHLines().Last());
    ASSERT_TRUE(g.table->AddVLine(i, h, g.b, 1, 0, 0, nullptr));
    auto* v = static_cast<TableVLine*>(g.table->GetVLines().Last());
    ASSERT_TRUE(g.table->AddHLine(i + 1, v, g.r, 1, 0, 0, nullptr));
  }
  g.table->MarkHLineDeleted(g.H(2));
  g.table->FinishDelete(nullptr);
  EXPECT_EQ(g.table->GetHLines().GetCount(), 2);
  EXPECT_EQ(g.table->GetVLines().GetCount(), 2);
}

TEST(TableGridTest, DeletingTheMiddleRulingKeepsOneCellOnTheOuterRulings) {
  Grid g;
  ASSERT_TRUE(g.table->AddHLine(50, g.l, g.r, 1, 0, 0, nullptr));
  ASSERT_TRUE(g.table->RebuildCells());
  ASSERT_EQ(g.table->GetCells().GetCount(), 2);
  static_cast<TableFrame*>(g.table->GetCells().At(0))->SetFieldNumber(7);
  static_cast<TableFrame*>(g.table->GetCells().At(1))->SetFieldNumber(8);
  g.table->MarkHLineDeleted(g.H(2));
  g.table->FinishDelete(nullptr);
  ASSERT_EQ(g.table->GetCells().GetCount(), 1);
  const std::string dump = g.Dump();
  EXPECT_NE(dump.find("C0 V0 H0 V1 H1 fill=0/0/FFFFFF field=7"), std::string::npos) << dump;
}

TEST(TableGridTest, ErasingTheMiddlePieceSplitsTheRulingAndPrunesWhatEndedOnIt) {
  Grid g;
  ASSERT_TRUE(g.table->AddHLine(50, g.l, g.r, 1, 0, 0, nullptr));
  ASSERT_TRUE(g.table->AddVLine(30, g.t, g.b, 1, 0, 0, nullptr));
  ASSERT_TRUE(g.table->AddVLine(60, g.t, g.b, 1, 0, 0, nullptr));
  ASSERT_TRUE(g.table->AddVLine(45, g.H(2), g.b, 1, 0, 0, nullptr));
  ASSERT_TRUE(g.table->AddVLine(80, g.H(2), g.b, 1, 0, 0, nullptr));
  ASSERT_TRUE(g.table->EraseHSegment(g.H(2), g.V(2), g.V(3), nullptr));
  EXPECT_EQ(g.Dump(),
            "H0 @0 V0-V1 w2 s0 c000000 f0\nH1 @100 V0-V1 w2 s0 c000000 f0\n"
            "H2 @50 V0-V2 w1 s0 c000000 f0\nH3 @50 V3-V1 w1 s0 c000000 f0\n"
            "V0 @0 H0-H1 w2 s0 c000000 f0\nV1 @100 H0-H1 w2 s0 c000000 f0\n"
            "V2 @30 H0-H1 w1 s0 c000000 f0\nV3 @60 H0-H1 w1 s0 c000000 f0\n"
            "V4 @80 H3-H1 w1 s0 c000000 f0\n");
  // Erasing at a point finds the rulings across; a border refuses.
  EXPECT_TRUE(g.table->EraseHSegmentAt(g.H(3), 70, nullptr));
  EXPECT_FALSE(g.table->EraseHSegmentAt(g.t, 70, nullptr));
  EXPECT_NE(g.Dump().find("H3 @50 V4-V1"), std::string::npos) << g.Dump();
}

TEST(TableGridTest, SplittingACellGivesTheNewPartNoCellUntilTheRebuild) {
  Grid g;
  ASSERT_TRUE(g.table->RebuildCells());
  ASSERT_TRUE(g.table->AddHLine(40, g.l, g.r, 1, 0, 0, nullptr));
  EXPECT_NE(g.Dump().find("C0 V0 H0 V1 H2"), std::string::npos) << g.Dump();
  ASSERT_TRUE(g.table->RebuildCells());
  EXPECT_NE(g.Dump().find("C1 V0 H2 V1 H1"), std::string::npos) << g.Dump();
}

// A ruling added across a cell leaves the cell on the side that holds its text: the first
// part (above, left) unless no laid-out word up to the last fitting one lies before the ruling.
TEST(TableGridTest, ASplitCellKeepsThePartHoldingItsText) {
  enum class Text { kNone, kEmpty, kWord };
  struct Case {
    const char* what;
    Text text;
    int left, top;  // margins that push the words right or down
    bool horizontal;
    const char* kept;
  };
  const Case cases[] = {
      {"no text, across", Text::kNone, 0, 0, true, "C0 V0 H0 V1 H2"},
      {"a word at the top", Text::kWord, 0, 0, true, "C0 V0 H0 V1 H2"},
      {"the words below the ruling", Text::kWord, 0, 150, true, "C0 V0 H2 V1 H1"},
      {"a text without words", Text::kEmpty, 0, 0, true, "C0 V0 H2 V1 H1"},
      {"no text, down", Text::kNone, 0, 0, false, "C0 V0 H0 V2 H1"},
      {"a word at the left", Text::kWord, 0, 0, false, "C0 V0 H0 V2 H1"},
      {"the words right of the ruling", Text::kWord, 150, 0, false, "C0 V2 H0 V1 H1"},
      {"a text without words, down", Text::kEmpty, 0, 0, false, "C0 V2 H0 V1 H1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grid g(0, 0, 200, 200);
    ASSERT_TRUE(g.table->RebuildCells());
    auto* cell = static_cast<TableFrame*>(g.table->GetCells().First());
    cell->SetMargins(c.left, 0, c.top, 0);
    if (c.text != Text::kNone) {
      auto* text = new FrameText;
      text->SetShrinkToFit(false);
      if (c.text == Text::kWord) {
        ASSERT_TRUE(text->InsertText("王", 0, false, 0, 0, 0, 0xFFFFFF));
      }
      cell->SetText(text);
    }
    cell->Layout(nullptr, true);
    if (c.text == Text::kWord) {
      ASSERT_EQ(cell->GetLastFitIndex(), 0);
    }
    if (c.horizontal)
      ASSERT_TRUE(g.table->AddHLine(100, g.l, g.r, 1, 0, 0, nullptr));
    else
      ASSERT_TRUE(g.table->AddVLine(100, g.t, g.b, 1, 0, 0, nullptr));
    const std::string dump = g.Dump();
    EXPECT_NE(dump.find(c.kept), std::string::npos) << dump;
    // The part given up gets its own cell from the rebuild.
    ASSERT_TRUE(g.table->RebuildCells());
    EXPECT_EQ(g.table->GetCells().GetCount(), 2);
  }
}

// Dragging the end of a ruling onto another crossing ruling: the end moves there, what ended
// on the part given up is pruned and the cells the ruling now crosses are split; dropped on
// its own anchor, or where nothing crosses, the ruling is deleted with what ended on it.
TEST(TableGridTest, AReattachedEndMovesPrunesAndSplitsOrDeletes) {
  Grid g;
  ASSERT_TRUE(g.table->AddVLine(30, g.t, g.b, 1, 0, 0, nullptr));     // V2
  ASSERT_TRUE(g.table->AddVLine(60, g.t, g.b, 1, 0, 0, nullptr));     // V3
  ASSERT_TRUE(g.table->AddHLine(50, g.l, g.V(2), 1, 0, 0, nullptr));  // H2, left of 30
  ASSERT_TRUE(g.table->AddVLine(20, g.H(2), g.b, 1, 0, 0, nullptr));  // V4, hangs on H2
  TableFrame* middle = g.table->AddCell(g.V(2), g.t, g.V(3), g.b);
  ASSERT_NE(middle, nullptr);
  middle->SetFieldNumber(7);  // a cell that is not empty survives the repair
  // The left end goes from the border to the ruling at 60, anchored at 30.
  g.table->ReattachHLineEnd(g.H(2), g.V(2), 57, nullptr);
  EXPECT_EQ(g.Dump(),
            "H0 @0 V0-V1 w2 s0 c000000 f0\nH1 @100 V0-V1 w2 s0 c000000 f0\n"
            "H2 @50 V2-V3 w1 s0 c000000 f0\n"
            "V0 @0 H0-H1 w2 s0 c000000 f0\nV1 @100 H0-H1 w2 s0 c000000 f0\n"
            "V2 @30 H0-H1 w1 s0 c000000 f0\nV3 @60 H0-H1 w1 s0 c000000 f0\n"
            "C0 V2 H0 V3 H2 fill=0/0/FFFFFF field=7 order=0 name=\"\" note=\"\" text=none\n");
  // Dropped back on its anchor's side: the nearest ruling is the anchor itself.
  ASSERT_TRUE(g.table->AddHLine(80, g.V(2), g.V(3), 1, 0, 0, nullptr));  // H3
  ASSERT_TRUE(g.table->AddVLine(45, g.H(2), g.H(3), 1, 0, 0, nullptr));  // V4, hangs on H2
  g.table->ReattachHLineEnd(g.H(2), g.V(3), 58, nullptr);
  EXPECT_EQ(g.table->GetHLines().GetCount(), 3);
  EXPECT_EQ(g.table->GetVLines().GetCount(), 4);
  // A vertical ruling's end likewise, onto the horizontal ruling nearest to y.
  g.table->ReattachVLineEnd(g.V(2), g.t, 78, nullptr);
  EXPECT_NE(g.Dump().find("V2 @30 H0-H2"), std::string::npos) << g.Dump();
}

TEST(TableGridTest, CopyFromRebuildsTheSameDump) {
  Grid g;
  ASSERT_TRUE(g.table->SplitRect(g.l, g.t, g.r, g.b, 2, 3, 1, 0, 0x123456, nullptr));
  ASSERT_TRUE(g.table->AddDLine(g.l, g.t, g.V(2), g.H(2), 1, 0, 0));
  ASSERT_TRUE(g.table->RebuildCells());
  Grid copy(5, 5, 6, 6);
  ASSERT_TRUE(copy.table->AddHLine(6, copy.l, copy.r, 1, 0, 0, nullptr));
  ASSERT_TRUE(copy.table->CopyFrom(*g.table, nullptr));
  EXPECT_EQ(copy.Dump(), g.Dump());
}

// --- hit tests: the end to drag, the crossing to start at, the first cell ---

/// A 100 x 100 table with a vertical ruling at 60 and a horizontal one at 50 from the left
/// border to it: V2 and H2.
Grid EndsGrid() {
  Grid g;
  EXPECT_TRUE(g.table->AddVLine(60, g.t, g.b, 1, 0, 0, nullptr));
  EXPECT_TRUE(g.table->AddHLine(50, g.l, g.V(2), 1, 0, 0, nullptr));
  return g;
}

TEST(TableGridTest, TheNearestEndAndItsAnchor) {
  struct Case {
    int x, y;
    const char* line;  // the ruling found, then its anchor, by list name
    const char* anchor;
    int distance;
  };
  const Case cases[] = {
      {62, 52, "H2", "V0", 2},  // the right end of H2; the left border stays
      {-4, 49, "H2", "V2", 4},  // its left end; the ruling at 60 stays
      {58, 97, "V2", "H0", 3},
      {5, 3, "H0", "V1", 5},  // a tie of the corner: nearer to the horizontal line
      {3, 5, "V0", "H1", 5},  // and nearer to the vertical one
      {5, 5, "V0", "H1", 7},  // a full tie goes to the vertical ruling
  };
  Grid g = EndsGrid();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int distance = 0;
    BaseTableHVLine* anchor = nullptr;
    BaseTableHVLine* line = g.table->FindNearestLineEnd(c.x, c.y, distance, anchor);
    ASSERT_NE(line, nullptr);
    const auto name = [&g](BaseTableHVLine* ruling) {
      return ruling->IsHorizontal() ? table_test::NameOf(g.table->GetHLines(), ruling, 'H')
                                    : table_test::NameOf(g.table->GetVLines(), ruling, 'V');
    };
    EXPECT_EQ(name(line), c.line);
    EXPECT_EQ(name(anchor), c.anchor);
    EXPECT_EQ(distance, c.distance);
  }
}

TEST(TableGridTest, TheNearestCrossingFromWhichBothRulingsGoOnTowardTheReference) {
  struct Case {
    const char* what;
    int x, y, refX, refY;
    int h, v;  // list indices
    int distance;
  };
  constexpr int kNone = Table::kNone;
  const Case cases[] = {
      {"no reference", 58, 48, kNone, kNone, 2, 2, 2},
      {"to the right: H2 ends at the crossing", 58, 48, 90, 48, 0, 2, 48},
      {"to the left", 58, 48, 10, 48, 2, 2, 2},
      {"below", 58, 52, 58, 90, 2, 2, 2},
      {"above: the ruling at 60 starts at the top", 58, 2, 58, -50, 2, 2, 48},
      {"the corner, to the lower right", 3, 2, 50, 50, 0, 0, 3},
      {"every crossing on the top or the left border, to the upper left", 3, 2, -50, -50, 2, 2, 74},
  };
  Grid g = EndsGrid();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableHLine* h = nullptr;
    TableVLine* v = nullptr;
    int distance = 0;
    ASSERT_TRUE(g.table->FindNearestCrossing(c.x, c.y, c.refX, c.refY, h, v, distance));
    EXPECT_EQ(g.table->GetHLines().IndexOf(h), c.h);
    EXPECT_EQ(g.table->GetVLines().IndexOf(v), c.v);
    EXPECT_EQ(distance, c.distance);
  }
}

TEST(TableGridTest, TheTopLeftCellOrWhatEnclosesItsCorner) {
  Grid g = EndsGrid();
  TableFrame* cell = nullptr;
  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  ASSERT_TRUE(g.table->FindTopLeftCell(cell, l, t, r, b));  // no cell yet: the rulings
  EXPECT_EQ(cell, nullptr);
  EXPECT_EQ((std::vector<const void*>{l, t, r, b}),
            (std::vector<const void*>{g.l, g.t, g.V(2), g.H(2)}));
  ASSERT_TRUE(g.table->RebuildCells());
  ASSERT_TRUE(g.table->FindTopLeftCell(cell, l, t, r, b));
  ASSERT_NE(cell, nullptr);
  cell->GetBoundLines(l, t, r, b);
  EXPECT_EQ((std::vector<const void*>{l, t, r, b}),
            (std::vector<const void*>{g.l, g.t, g.V(2), g.H(2)}));
  // No width: the first cell, or the borders without one.
  Grid flat(10, 10, 10, 50);
  ASSERT_TRUE(flat.table->FindTopLeftCell(cell, l, t, r, b));
  EXPECT_EQ(cell, nullptr);
  EXPECT_EQ((std::vector<const void*>{l, t, r, b}),
            (std::vector<const void*>{flat.l, flat.t, flat.r, flat.b}));
  TableFrame* only = flat.table->AddCell(flat.l, flat.t, flat.r, flat.b);
  ASSERT_TRUE(flat.table->FindTopLeftCell(cell, l, t, r, b));
  EXPECT_EQ(cell, only);
}

// --- rulings: hiding, widths around rounded corners, limits ---

TEST(TableGridTest, RoundedCornersKeepTheirBordersAndCarryWidths) {
  Grid g;
  g.table->SetCornerFlags(Table::kTopLeft | Table::kTopRight);
  g.table->ToggleHidden(g.t);
  EXPECT_FALSE(g.t->IsHidden());
  g.table->ToggleHidden(g.b);
  EXPECT_TRUE(g.b->IsHidden());
  g.table->SetLineWidth(g.l, 9);
  EXPECT_EQ(g.t->GetWidth(), 9);
  EXPECT_EQ(g.r->GetWidth(), 9);
  EXPECT_EQ(g.b->GetWidth(), 2);
  ASSERT_TRUE(g.table->AddHLine(50, g.l, g.r, 0, 0, 0, nullptr));
  g.table->ToggleHidden(g.H(2));
  EXPECT_EQ(g.H(2)->GetWidth(), 3);
  EXPECT_FALSE(g.H(2)->IsHidden());
}

TEST(TableGridTest, LineLimitsOfBordersAndInnerRulings) {
  Grid g;
  ASSERT_TRUE(g.table->AddHLine(30, g.l, g.r, 1, 0, 0, nullptr));
  ASSERT_TRUE(g.table->AddHLine(70, g.l, g.r, 1, 0, 0, nullptr));
  int low = 0, high = 0;
  g.table->GetLineLimits(g.t, low, high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 30);
  g.table->GetLineLimits(g.H(2), low, high);  // an inner ruling may pass the other
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 100);
  g.table->GetHLineLimits(g.H(2), low, high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 70);
  g.table->MoveLine(g.t, -50, nullptr);
  EXPECT_EQ(g.t->GetPosition(), 0);
  g.table->MoveLine(g.t, 50, nullptr);
  EXPECT_EQ(g.t->GetPosition(), 30);
  TableHLine* lower = g.H(3);
  g.table->Scale(2.0, 0.5, nullptr);
  EXPECT_EQ(g.r->GetPosition(), 200);
  EXPECT_EQ(lower->GetPosition(), 50);  // 0.5 x (70 - 30) + 30 + 0.5, truncated
  // A ruling may not pass one that ends on a ruling ending on it: that one would end on nothing.
  Grid h;
  ASSERT_TRUE(h.table->AddVLine(50, h.t, h.b, 1, 0, 0, nullptr));
  ASSERT_TRUE(h.table->AddHLine(40, h.V(2), h.r, 1, 0, 0, nullptr));
  ASSERT_TRUE(h.table->AddVLine(70, h.H(2), h.b, 1, 0, 0, nullptr));
  h.table->MoveLine(h.V(2), 90, nullptr);
  EXPECT_EQ(h.V(2)->GetPosition(), 70);
}

// --- brute-force check of cells against the areas the rulings enclose ---

/// The problems of the table's cells against the areas of its rulings, empty when none.
std::string CheckCells(Table& table) {
  std::set<int> xs, ys;
  for (Object* o = table.GetVLines().First(); o; o = table.GetVLines().Next(o))
    xs.insert(static_cast<BaseTableHVLine*>(o)->GetPosition());
  for (Object* o = table.GetHLines().First(); o; o = table.GetHLines().Next(o))
    ys.insert(static_cast<BaseTableHVLine*>(o)->GetPosition());
  const std::vector<int> X(xs.begin(), xs.end()), Y(ys.begin(), ys.end());
  const int nx = static_cast<int>(X.size()) - 1, ny = static_cast<int>(Y.size()) - 1;
  if (nx < 1 || ny < 1) return "";
  // Unit walls: vertical wall right of column i in row j, horizontal wall below row j.
  std::vector<char> vwall((nx + 1) * ny, 0), hwall(nx * (ny + 1), 0);
  for (Object* o = table.GetVLines().First(); o; o = table.GetVLines().Next(o)) {
    auto* v = static_cast<BaseTableHVLine*>(o);
    int a = 0, e = 0;
    v->GetExtent(a, e);
    const int i =
        static_cast<int>(std::lower_bound(X.begin(), X.end(), v->GetPosition()) - X.begin());
    for (int j = 0; j < ny; ++j)
      if (Y[j] >= a && Y[j + 1] <= e) vwall[j * (nx + 1) + i] = 1;
  }
  for (Object* o = table.GetHLines().First(); o; o = table.GetHLines().Next(o)) {
    auto* h = static_cast<BaseTableHVLine*>(o);
    int a = 0, e = 0;
    h->GetExtent(a, e);
    const int j =
        static_cast<int>(std::lower_bound(Y.begin(), Y.end(), h->GetPosition()) - Y.begin());
    for (int i = 0; i < nx; ++i)
      if (X[i] >= a && X[i + 1] <= e) hwall[j * nx + i] = 1;
  }
  std::vector<int> area(nx * ny, -1);
  std::ostringstream problems;
  int areas = 0;
  for (int start = 0; start < nx * ny; ++start) {
    if (area[start] >= 0) continue;
    std::vector<int> stack{start}, members;
    area[start] = areas;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      members.push_back(at);
      const int i = at % nx, j = at / nx;
      const auto go = [&](int to, bool open) {
        if (open && area[to] < 0) {
          area[to] = areas;
          stack.push_back(to);
        }
      };
      if (i > 0) go(at - 1, !vwall[j * (nx + 1) + i]);
      if (i < nx - 1) go(at + 1, !vwall[j * (nx + 1) + i + 1]);
      if (j > 0) go(at - nx, !hwall[j * nx + i]);
      if (j < ny - 1) go(at + nx, !hwall[(j + 1) * nx + i]);
    }
    int i0 = nx, i1 = 0, j0 = ny, j1 = 0;
    for (int m : members) {
      i0 = std::min(i0, m % nx), i1 = std::max(i1, m % nx + 1);
      j0 = std::min(j0, m / nx), j1 = std::max(j1, m / nx + 1);
    }
    ++areas;
    if (static_cast<int>(members.size()) != (i1 - i0) * (j1 - j0)) continue;
    bool found = false;
    for (Object* o = table.GetCells().First(); o && !found; o = table.GetCells().Next(o)) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      static_cast<TableFrame*>(o)->GetRect(x1, y1, x2, y2);
      found = x1 == X[i0] && x2 == X[i1] && y1 == Y[j0] && y2 == Y[j1];
    }
    if (!found)
      problems << "no cell for " << X[i0] << "," << Y[j0] << "-" << X[i1] << "," << Y[j1] << "\n";
  }
  std::set<std::vector<const void*>> seen;
  for (Object* o = table.GetCells().First(); o; o = table.GetCells().Next(o)) {
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    static_cast<TableFrame*>(o)->GetBoundLines(l, t, r, b);
    if (!seen.insert({l, t, r, b}).second) problems << "two cells on the same rulings\n";
    if (table.GetVLines().IndexOf(l) < 0 || table.GetVLines().IndexOf(r) < 0 ||
        table.GetHLines().IndexOf(t) < 0 || table.GetHLines().IndexOf(b) < 0) {
      problems << "a cell on a ruling not in the table\n";
      continue;
    }
    int a = 0, e = 0;
    for (BaseTableHVLine* v :
         {static_cast<BaseTableHVLine*>(l), static_cast<BaseTableHVLine*>(r)}) {
      v->GetExtent(a, e);
      if (a > t->GetPosition() || e < b->GetPosition()) problems << "a side not reached\n";
    }
    for (BaseTableHVLine* h :
         {static_cast<BaseTableHVLine*>(t), static_cast<BaseTableHVLine*>(b)}) {
      h->GetExtent(a, e);
      if (a > l->GetPosition() || e < r->GetPosition()) problems << "a side not reached\n";
    }
  }
  return problems.str();
}

/// One random operation; appends what it did to the log.
void RandomStep(Table& table, std::mt19937& rng, std::string& log, bool moves) {
  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  table.GetBorderLines(l, t, r, b);
  const auto pick = [&rng](LinkList& list) {
    return list.At(static_cast<std::int32_t>(rng() % list.GetCount()));
  };
  const int x =
      static_cast<int>(l->GetPosition() + rng() % (r->GetPosition() - l->GetPosition() + 1));
  const int y =
      static_cast<int>(t->GetPosition() + rng() % (b->GetPosition() - t->GetPosition() + 1));
  TableFrame* cell = nullptr;
  TableVLine *el = nullptr, *er = nullptr;
  TableHLine *et = nullptr, *eb = nullptr;
  int size = 0;
  switch (rng() % (moves ? 10 : 8)) {
    case 0:
    case 1:
      if (table.FindCellAt(x, y, cell, el, et, er, eb, size) && cell != nullptr)
        cell->GetBoundLines(el, et, er, eb);
      if (el != nullptr) {
        const int rows = static_cast<int>(1 + rng() % 3), cols = static_cast<int>(1 + rng() % 3);
        log += "split " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(rows) +
               "x" + std::to_string(cols) + "\n";
        static_cast<void>(table.SplitRect(el, et, er, eb, rows, cols, 1, 0, 0, nullptr));
      }
      break;
    case 2: {
      auto* line =
          static_cast<BaseTableLine*>(pick(rng() % 2 ? table.GetHLines() : table.GetVLines()));
      log += "delete @" + std::to_string(static_cast<BaseTableHVLine*>(line)->GetPosition()) + "\n";
      table.MarkLineDeleted(line);
      table.FinishDelete(nullptr);
      break;
    }
    case 3: {
      auto* line = static_cast<TableHLine*>(pick(table.GetHLines()));
      log += "erase H@" + std::to_string(line->GetPosition()) + " at " + std::to_string(x) + "\n";
      static_cast<void>(table.EraseHSegmentAt(line, x, nullptr));
      break;
    }
    case 4: {
      auto* line = static_cast<TableVLine*>(pick(table.GetVLines()));
      log += "erase V@" + std::to_string(line->GetPosition()) + " at " + std::to_string(y) + "\n";
      static_cast<void>(table.EraseVSegmentAt(line, y, nullptr));
      break;
    }
    case 5: {
      double sx = 0.5 + (rng() % 4) * 0.5;
      // Positions are 16-bit: the sequence keeps the table well inside their range.
      if (std::max(r->GetPosition(), b->GetPosition()) * sx > 16000) sx = 0.5;
      log += "scale " + std::to_string(sx) + "\n";
      table.Scale(sx, sx, nullptr);
      break;
    }
    case 6: {
      log += "move and round trip\n";
      table.Move(static_cast<int>(rng() % 20), static_cast<int>(rng() % 20), nullptr);
      std::unique_ptr<Table> copy = ReadTable(WriteTable(table));
      ASSERT_NE(copy, nullptr);
      ASSERT_TRUE(table.CopyFrom(*copy, nullptr));
      break;
    }
    case 8:
    case 9: {
      // A drag: the ruling moves or stretches the table, and the pieces lying on one another
      // are joined when the drag ends.
      const bool horizontal = rng() % 2 != 0;
      auto* line =
          static_cast<BaseTableHVLine*>(pick(horizontal ? table.GetHLines() : table.GetVLines()));
      const int at = line->GetPosition();
      const int to = horizontal ? y : x;
      if (rng() % 2 != 0) {
        log += "move " + std::string(horizontal ? "H@" : "V@") + std::to_string(at) + " to " +
               std::to_string(to) + "\n";
        table.MoveLine(line, to, nullptr);
      } else {
        // Stretching either way; positions are 16-bit, so the table stays well inside their range.
        const int far = horizontal ? b->GetPosition() : r->GetPosition();
        const int stretched = far + to - at > 16000 ? at : to;
        log += "stretch " + std::string(horizontal ? "H@" : "V@") + std::to_string(at) + " to " +
               std::to_string(stretched) + "\n";
        table.StretchAt(line, stretched, nullptr);
      }
      table.JoinCollinearPieces(nullptr);
      break;
    }
    default:
      log += "erase in rect around " + std::to_string(x) + "," + std::to_string(y) + "\n";
      static_cast<void>(table.EraseHSegmentsInRect(x - 20, y - 20, x + 20, y + 20, nullptr));
      break;
  }
}

/// Runs a random sequence from the seed, with or without moving and stretching rulings.
void CheckRandomOperations(unsigned seed, bool moves = false) {
  std::mt19937 rng(seed);
  std::unique_ptr<Table> table(Table::Create(0, 0, 600, 400, 2, 0, 0));
  std::string log;
  for (int step = 0; step < 25; ++step) {
    RandomStep(*table, rng, log, moves);
    ASSERT_TRUE(table->RebuildCells());
    const std::string problems = CheckCells(*table);
    ASSERT_EQ(problems, "") << "seed " << seed << " after:\n" << log << DumpTable(*table).text;
    const std::int32_t count = table->GetCells().GetCount();
    ASSERT_TRUE(table->RebuildCells());
    ASSERT_EQ(table->GetCells().GetCount(), count) << "seed " << seed << "\n" << log;
  }
}

// Stretching moves the far border with the dragged ruling but leaves the rulings before the
// ruling in place: the border stops at the lowest of them rather than leaving it outside.
TEST(TableGridTest, AStretchStopsTheBorderAtARulingThatStays) {
  Grid g;
  ASSERT_TRUE(g.table->AddVLine(50, g.t, g.b, 1, 0, 0, nullptr));
  ASSERT_TRUE(g.table->AddHLine(80, g.l, g.V(2), 1, 0, 0, nullptr));
  ASSERT_TRUE(g.table->AddHLine(90, g.V(2), g.r, 1, 0, 0, nullptr));
  TableHLine* left = g.H(2);
  g.table->StretchAt(g.H(3), 20, nullptr);
  EXPECT_EQ(g.b->GetPosition(), 80);
  EXPECT_EQ(left->GetPosition(), 80);
  g.table->JoinCollinearPieces(nullptr);
  ASSERT_TRUE(g.table->RebuildCells());
  EXPECT_EQ(CheckCells(*g.table), "") << g.Dump();
}

/// The sequence that leaves an area with a side of two collinear rulings (see below).
constexpr unsigned kSideOfTwoRulingsSeed = 39;

TEST(TableGridTest, CellsMatchTheEnclosedAreasAfterRandomOperations) {
  const char* many = std::getenv("TABLE_GRID_SEEDS");  // more seeds for a local run
  const unsigned seeds = many != nullptr ? static_cast<unsigned>(std::atoi(many)) : 40;
  for (unsigned seed = 1; seed <= seeds; ++seed) {
    if (seed == kSideOfTwoRulingsSeed) continue;
    CheckRandomOperations(seed);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(TableGridTest, CellsMatchTheEnclosedAreasAfterRandomMovesAndStretches) {
  const char* many = std::getenv("TABLE_GRID_SEEDS");  // more seeds for a local run
  const unsigned seeds = many != nullptr ? static_cast<unsigned>(std::atoi(many)) : 40;
  for (unsigned seed = 1; seed <= seeds; ++seed) {
    CheckRandomOperations(seed, true);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Erasing the left half of a ruling leaves the vertical ruling it ended on in two collinear
// pieces with no crossing on their left; the pieces are joined, so that the area to their
// left has a side of one ruling and a cell can bound it.
TEST(TableGridTest, AnAreaWithASideOfTwoCollinearRulingsGetsACell) {
  CheckRandomOperations(kSideOfTwoRulingsSeed);
}

// Collinear rulings become one where two would leave an area with a side of two rulings:
// pieces meeting where a crossing ruling was erased on one side, or one laid over another.
// Pieces meeting at a crossing that goes on to both sides stay apart. The earlier ruling takes
// the other's place and keeps its look.
TEST(TableGridTest, CollinearPiecesJoinWhereNoCrossingSeparatesThem) {
  struct Case {
    const char* what;
    void (*change)(Grid&);
    const char* rulings;  // the dump past the borders
  };
  const Case cases[] = {
      {"the crossing erased on the left",
       [](Grid& g) { ASSERT_TRUE(g.table->EraseHSegment(g.H(2), g.l, g.V(2), nullptr)); },
       "H2 @50 V2-V1 w1 s0 c000000 f0\n"
       "V0 @0 H0-H1 w2 s0 c000000 f0\nV1 @100 H0-H1 w2 s0 c000000 f0\n"
       "V2 @40 H0-H1 w1 s0 c000000 f0\n"},
      {"a crossing on both sides",
       [](Grid& g) { ASSERT_TRUE(g.table->AddHLine(70, g.l, g.r, 1, 0, 0, nullptr)); },
       "H2 @50 V0-V1 w1 s0 c000000 f0\nH3 @70 V0-V1 w1 s0 c000000 f0\n"
       "V0 @0 H0-H1 w2 s0 c000000 f0\nV1 @100 H0-H1 w2 s0 c000000 f0\n"
       "V2 @40 H0-H2 w1 s0 c000000 f0\nV3 @40 H2-H1 w1 s0 c000000 f0\n"},
      {"a ruling laid over both",
       [](Grid& g) { ASSERT_TRUE(g.table->AddVLine(40, g.t, g.b, 3, 0, 0, nullptr)); },
       "H2 @50 V0-V1 w1 s0 c000000 f0\n"
       "V0 @0 H0-H1 w2 s0 c000000 f0\nV1 @100 H0-H1 w2 s0 c000000 f0\n"
       "V2 @40 H0-H1 w1 s0 c000000 f0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grid g;
    ASSERT_TRUE(g.table->AddHLine(50, g.l, g.r, 1, 0, 0, nullptr));
    ASSERT_TRUE(g.table->AddVLine(40, g.t, g.H(2), 1, 0, 0, nullptr));
    ASSERT_TRUE(g.table->AddVLine(40, g.H(2), g.b, 1, 0, 0, nullptr));
    c.change(g);
    const std::string dump = g.Dump();
    EXPECT_EQ(dump.substr(dump.find("H2 ")), c.rulings);
    ASSERT_TRUE(g.table->RebuildCells());
    EXPECT_EQ(CheckCells(*g.table), "");
  }
  // The borders of a table without height lie on each other and stay two.
  Grid flat(0, 10, 100, 10);
  flat.table->Scale(2.0, 2.0, nullptr);
  EXPECT_EQ(flat.table->GetHLines().GetCount(), 2);
  EXPECT_EQ(flat.b->GetPosition(), 10);
}

}  // namespace table_grid_test
