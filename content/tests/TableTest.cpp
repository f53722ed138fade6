// The table model: borders, the worked numbers of the border style, corner radius and inner
// rectangle, the rulings' ends and diagonal sides, and the named-cell cursor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Error.h"
#include "content/tests/TableTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/NothrowFailure.h"

namespace {

// Exercises the table model through small tables built with Table::Create, most of them checked
// through the border rulings the table itself hands out. BordersOf fetches those four rulings as
// borrowed pointers, which the tests use as ends, corners and cell bounds and never free. Rulings
// and diagonals under test sit on the stack after their table, so they are destroyed before it.
// Cells go the other way: AddCell allocates them and passes them to the table's own list.
struct Borders {
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
};

Borders BordersOf(Table& table) {
  Borders b;
  table.GetBorderLines(b.left, b.top, b.right, b.bottom);
  return b;
}

// Appends directly to the cell list, so several cells may share the same four borders. A failed
// append is recorded as a test failure, but the cell is still returned.
TableFrame* AddCell(Table& table, TableVLine* l, TableHLine* t, TableVLine* r, TableHLine* b) {
  auto* cell = new TableFrame(&table, l, t, r, b);
  EXPECT_TRUE(table.GetCells().Append(cell));
  return cell;
}

// The corners are passed in reverse, (300, 90) before (20, 10), so V0 at 20 and H0 at 10 show that
// creation sorts them.
TEST(TableTest, CreateOrdersTheBordersAndJoinsThem) {
  std::unique_ptr<Table> table(Table::Create(300, 90, 20, 10, 4, 1, 0x00FF00));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(DumpTable(*table), TableDump{"H0 @10 V0-V1 w4 s1 c00FF00 f0\n"
                                         "H1 @90 V0-V1 w4 s1 c00FF00 f0\n"
                                         "V0 @20 H0-H1 w4 s1 c00FF00 f0\n"
                                         "V1 @300 H0-H1 w4 s1 c00FF00 f0\n"});
  const Borders b = BordersOf(*table);
  EXPECT_TRUE(table->IsBorderLine(b.bottom));
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  table->GetRect(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{20, 10, 300, 90}));
  b.top->GetSegment(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{20, 10, 300, 10}));
  EXPECT_EQ(table->GetCornerRadius(), 100);
  // Equal edges count as inside. Moving the left bound to 21 leaves the table's edge at 20
  // uncovered, so the second call is false.
  EXPECT_TRUE(table->IsInsideRect(20, 10, 300, 90));
  EXPECT_FALSE(table->IsInsideRect(21, 10, 300, 90));
  // Touching is not outside: the right border is at 300, so a rectangle starting there fails and
  // one starting at 301 passes.
  EXPECT_TRUE(table->IsOutsideRect(301, 0, 400, 100));
  EXPECT_FALSE(table->IsOutsideRect(300, 0, 400, 100));
}

// A table that cannot be made whole is not made at all.
TEST(TableTest, FailedCreationLeavesNoTable) {
  for (int allowed = 0; allowed < 5; ++allowed) {
    SCOPED_TRACE(allowed);
    // Clears the slot so that the message checked below comes from this pass and not an earlier
    // one.
    ClearError();
    Table* table = nullptr;
    {
      // The inner scope ends the simulated failure before the checks, which may allocate
      // themselves.
      NothrowFailure failure(allowed);
      table = Table::Create(0, 0, 100, 100, 1, 0, 0);
    }
    // Both outcomes are accepted, but a returned table must have both pairs of borders; otherwise
    // the out-of-memory error must be posted.
    if (table != nullptr) {
      EXPECT_EQ(table->GetHLines().GetCount(), 2);
      EXPECT_EQ(table->GetVLines().GetCount(), 2);
      delete table;
      continue;
    }
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_NO_MEMORY)));
  }
}

TEST(TableTest, BorderStyleRescalesTheBorderWidths) {
  struct Case {
    int from;
    int to;
    int width;
    int expected;
  };
  // The old style's factor divides first, then the new one multiplies, in whole numbers: 7 / 3
  // gives 2, and 9 / 3 * 5 gives 15. An unchanged style leaves the width alone.
  const Case cases[] = {
      {1, 0, 7, 2},                  // double to single divides by 3
      {0, 1, 7, 21},                 // and back multiplies by 3
      {0, 2, 4, 20},                 // single to a thick-and-thin style multiplies by 5
      {3, 0, 20, 4}, {1, 3, 9, 15},  // double to thick-and-thin: 9 / 3 * 5
      {2, 2, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    std::unique_ptr<Table> table(Table::Create(0, 0, 100, 100, c.width, 0, 0));
    table->SetBorderStyle(c.from);
    const Borders b = BordersOf(*table);
    // Choosing the starting style can itself rescale the borders, so each is set back to the
    // case's width before the change under test. The casts give the list one element type.
    for (BaseTableLine* border :
         {static_cast<BaseTableLine*>(b.left), static_cast<BaseTableLine*>(b.top),
          static_cast<BaseTableLine*>(b.right), static_cast<BaseTableLine*>(b.bottom)})
      border->SetWidth(c.width);
    table->SetBorderStyle(c.to);
    EXPECT_EQ(b.left->GetWidth(), c.expected);
    EXPECT_EQ(b.bottom->GetWidth(), c.expected);
    EXPECT_EQ(table->GetBorderStyle(), c.to);
  }
}

TEST(TableTest, EffectiveCornerRadius) {
  struct Case {
    int width;
    int height;
    int corners;
    int radius;
    int expected;
  };
  // Two rounded corners on one side must share it, so 150 wide allows 75 each; a single corner
  // keeps its 100. With no corners flagged, 300 is still cut to the smaller dimension.
  const Case cases[] = {
      {150, 200, Table::kTopLeft | Table::kTopRight, 100, 75},  // half the width
      {150, 200, Table::kTopLeft, 100, 100},
      {150, 120, Table::kTopLeft | Table::kBottomLeft, 100, 60},  // half the height
      {150, 200, Table::kBottomLeft | Table::kBottomRight, 100, 75},
      {150, 200, 0, 300, 150},  // never more than the width or the height
      {400, 50, 0, 300, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.corners);
    std::unique_ptr<Table> table(Table::Create(10, 10, 10 + c.width, 10 + c.height, 1, 0, 0));
    table->SetCornerFlags(c.corners);
    table->SetCornerRadius(c.radius);
    EXPECT_EQ(table->GetEffectiveCornerRadius(), c.expected);
  }
}

TEST(TableTest, EndsAreReportedInPositionOrder) {
  std::unique_ptr<Table> table(Table::Create(0, 0, 100, 100, 1, 0, 0));
  const Borders b = BordersOf(*table);
  TableHLine line(table.get(), 50);
  // The right border (100) is held first and the left (0) second, so GetEnds has to swap them.
  line.SetEnds(b.right, b.left);
  BaseTableHVLine* lower = nullptr;
  BaseTableHVLine* higher = nullptr;
  line.GetEnds(lower, higher);
  EXPECT_EQ(lower, b.left);
  EXPECT_EQ(higher, b.right);
  // On equal positions the held order stands.
  TableVLine a(table.get(), 40);
  TableVLine c(table.get(), 40);
  line.SetEnds(&c, &a);
  line.GetEnds(lower, higher);
  EXPECT_EQ(lower, &c);
  EXPECT_EQ(higher, &a);
  TableHLine copy(table.get());
  line.SetHidden(true);
  line.SetWidth(7);
  ASSERT_TRUE(copy.CopyFrom(&line));
  EXPECT_EQ(copy.GetPosition(), 50);
  EXPECT_TRUE(copy.IsHidden());
  EXPECT_EQ(copy.GetWidth(), 7);
  EXPECT_FALSE(copy.CopyFrom(nullptr));
  // A rectangle of no height still contains the top border, since bounds are inclusive. Starting
  // at x = 1 cuts off its left end.
  EXPECT_TRUE(b.top->LiesInRect(0, 0, 100, 0));
  EXPECT_FALSE(b.top->LiesInRect(1, 0, 100, 0));
}

TEST(TableTest, DiagonalSegmentCornersAndSides) {
  std::unique_ptr<Table> table(Table::Create(0, 0, 200, 100, 1, 0, 0));
  const Borders b = BordersOf(*table);
  TableDLine line(table.get());
  // Held from the lower right to the upper left: the segment and the corners start left.
  line.SetCorners(b.right, b.bottom, b.left, b.top);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  line.GetSegment(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{0, 0, 200, 100}));
  TableVLine* v1 = nullptr;
  TableHLine* h1 = nullptr;
  TableVLine* v2 = nullptr;
  TableHLine* h2 = nullptr;
  line.GetCorners(v1, h1, v2, h2);
  EXPECT_EQ(v1, b.left);
  EXPECT_EQ(h1, b.top);
  // Side 2 is the triangle toward the upper right corner.
  struct Point {
    int x;
    int y;
    bool second;
  };
  // The diagonal runs from (0, 0) to (200, 100), so it is at y = 50 when x = 100. With y growing
  // downward, 40 lies above it on side 2 and 60 below it on side 1.
  for (const Point& p :
       {Point{190, 10, true}, Point{10, 90, false}, Point{100, 40, true}, Point{100, 60, false}}) {
    EXPECT_EQ(line.IsOnSecondSide(p.x, p.y), p.second) << p.x << "," << p.y;
  }
  // The point chooses the side: (190, 10) is on side 2, so reading side 2 by number finds this
  // fill, while side 1 still has its defaults.
  line.SetFillAt(190, 10, 4, 2, 0xFF);
  int pattern = 0, mode = 0;
  std::int32_t colour = 0;
  line.GetFill(2, pattern, mode, colour);
  EXPECT_EQ((std::vector<int>{pattern, mode, colour}), (std::vector<int>{4, 2, 0xFF}));
  line.GetFillAt(10, 90, pattern, mode, colour);
  EXPECT_EQ((std::vector<int>{pattern, mode, colour}), (std::vector<int>{0, 0, 0xFFFFFF}));
  // A side set to solid black reports and keeps the pattern mode.
  line.SetFill(1, 0, 1, 0);
  line.GetFill(1, pattern, mode, colour);
  EXPECT_EQ(mode, 2);
  TableDLine copy(table.get());
  line.SetHidden(true);
  ASSERT_TRUE(copy.CopyFrom(&line));
  copy.GetFill(2, pattern, mode, colour);
  EXPECT_EQ((std::vector<int>{pattern, mode, colour}), (std::vector<int>{4, 2, 0xFF}));
  EXPECT_TRUE(copy.IsHidden());
  EXPECT_TRUE(copy.IsDiagonal());
}

TEST(TableTest, VerticalDiagonalRunsDownAndReversesItsCorners) {
  std::unique_ptr<Table> table(Table::Create(0, 0, 200, 100, 1, 0, 0));
  const Borders b = BordersOf(*table);
  TableDLine line(table.get());
  // Both corners lie on the left ruling, so x cannot order them and y decides: the top at 0 comes
  // before the bottom at 100.
  line.SetCorners(b.left, b.bottom, b.left, b.top);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  line.GetSegment(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{0, 0, 0, 100}));
  TableVLine* v1 = nullptr;
  TableHLine* h1 = nullptr;
  TableVLine* v2 = nullptr;
  TableHLine* h2 = nullptr;
  line.GetCorners(v1, h1, v2, h2);
  EXPECT_EQ(h1, b.top);
  EXPECT_EQ(h2, b.bottom);
}

TEST(TableTest, NamedCellCursorAndFindByName) {
  std::unique_ptr<Table> table(Table::Create(0, 0, 300, 100, 1, 0, 0));
  const Borders b = BordersOf(*table);
  TableFrame* first = AddCell(*table, b.left, b.top, b.right, b.bottom);
  TableFrame* unnamed = AddCell(*table, b.left, b.top, b.right, b.bottom);
  TableFrame* second = AddCell(*table, b.left, b.top, b.right, b.bottom);
  first->SetName("日期 12");
  second->SetName("日期");
  unnamed->SetFieldNumber(3);
  TableFrame* cell = nullptr;
  // The cell argument is the cursor: each call moves it to the cell whose name is returned. The
  // unnamed cell in between is skipped, and at the end both name and cursor are null.
  EXPECT_EQ(Big5(table->FirstNamedCell(cell)), Big5("日期 12"));
  EXPECT_EQ(cell, first);
  EXPECT_EQ(Big5(table->NextNamedCell(cell)), Big5("日期"));
  EXPECT_EQ(cell, second);
  EXPECT_EQ(table->NextNamedCell(cell), nullptr);
  EXPECT_EQ(cell, nullptr);
  // An exact search passes over the first cell and finds the second. The looser one accepts "日期
  // 12" for "日期", yet finds nothing for "日", so it is not a plain prefix match.
  EXPECT_EQ(table->FindCellByName("日期", true), second);
  EXPECT_EQ(table->FindCellByName("日期", false), first);
  EXPECT_EQ(table->FindCellByName("日", false), nullptr);
  // A field number is enough to keep a nameless cell. Once it is 0, only being passed as the
  // argument spares the cell, and the last call with null removes it.
  table->RemoveEmptyCells(nullptr);
  EXPECT_EQ(table->GetCells().GetCount(), 3);
  unnamed->SetFieldNumber(0);
  table->RemoveEmptyCells(unnamed);
  EXPECT_EQ(table->GetCells().GetCount(), 3);
  table->RemoveEmptyCells(nullptr);
  EXPECT_EQ(table->GetCells().GetCount(), 2);
}

}  // namespace
