// Hit tests across the tables of a page: a small table lying on a large one, a table beside
// them with a diagonal, the ties between tables and the categories of the first cell of a
// rectangle.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/TableList.h"
#include "content/tests/TableTestSupport.h"

namespace {

constexpr int kNone = Table::kNone;

// A 3 x 2 table (0, 0)-(300, 200) ruled at x 100, 200 and y 100, a small table (120, 20)-
// (180, 80) lying on its upper middle cell, and a table (400, 50)-(500, 150) beside them with
// a diagonal from corner to corner and no cell.
class TablesOnTables : public ::testing::Test {
 protected:
  void SetUp() override {
    big = Add(0, 0, 300, 200);
    TableVLine *l = nullptr, *r = nullptr;
    TableHLine *t = nullptr, *b = nullptr;
    big->GetBorderLines(l, t, r, b);
    ASSERT_TRUE(big->SplitRect(l, t, r, b, 2, 3, 1, 0, 0, nullptr));
    ASSERT_TRUE(big->RebuildCells());
    small = Add(120, 20, 180, 80);
    ASSERT_TRUE(small->RebuildCells());
    beside = Add(400, 50, 500, 150);
    beside->GetBorderLines(l, t, r, b);
    ASSERT_TRUE(beside->AddDLine(l, t, r, b, 1, 0, 0));
  }
  Table* Add(int x1, int y1, int x2, int y2) {
    Table* table = Table::Create(x1, y1, x2, y2, 2, 0, 0);
    EXPECT_TRUE(list.Append(table));
    return table;
  }
  /// The table of a ruling or cell, by name.
  std::string NameOf(const Table* table) const {
    return table == big ? "big" : table == small ? "small" : table == beside ? "beside" : "none";
  }
  /// The table, the kind and the position of a ruling: "big H100".
  std::string Where(BaseTableLine* line) const {
    if (line == nullptr) return "none";
    std::ostringstream out;
    out << NameOf(line->GetTable()) << " "
        << (line->IsHorizontal() ? "H"
            : line->IsVertical() ? "V"
                                 : "D");
    if (!line->IsDiagonal()) out << static_cast<BaseTableHVLine*>(line)->GetPosition();
    return out.str();
  }
  TableList list;
  Table* big = nullptr;
  Table* small = nullptr;
  Table* beside = nullptr;
};

TEST_F(TablesOnTables, TheNearestTableAndRulings) {
  struct Case {
    int x, y;
    const char* table;
    int tableDistance;
    const char* ruling;  // FindNearestRuling
    const char* hv;      // FindNearestHVLine
  };
  const Case cases[] = {
      {450, 300, "beside", 150, "beside H150", "beside H150"},  // the diagonal's end is farther
      {150, 50, "small", 30, "small H20", "small H20"},         // the later table strictly nearer
      {105, 50, "big", 5, "big V100", "big V100"},
      // As near to both tables: the first table, but the shorter ruling.
      {350, 100, "big", 50, "beside V400", "beside V400"},
      {460, 100, "beside", 7, "beside D", "beside V500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int distance = 0;
    EXPECT_EQ(NameOf(list.FindNearestTable(c.x, c.y, distance)), c.table);
    EXPECT_EQ(distance, c.tableDistance);
    TableHLine* h = nullptr;
    TableVLine* v = nullptr;
    TableDLine* d = nullptr;
    ASSERT_TRUE(list.FindNearestRuling(c.x, c.y, h, v, d, distance));
    EXPECT_EQ((h != nullptr) + (v != nullptr) + (d != nullptr), 1);
    BaseTableLine* found = h != nullptr   ? static_cast<BaseTableLine*>(h)
                           : v != nullptr ? static_cast<BaseTableLine*>(v)
                                          : d;
    EXPECT_EQ(Where(found), c.ruling);
    EXPECT_EQ(Where(list.FindNearestHVLine(c.x, c.y, distance)), c.hv);
  }
  TableList empty;
  int distance = 0;
  EXPECT_EQ(empty.FindNearestTable(1, 1, distance), nullptr);
  EXPECT_EQ(distance, kNone);
  TableHLine* h = nullptr;
  TableVLine* v = nullptr;
  TableDLine* d = nullptr;
  EXPECT_FALSE(empty.FindNearestRuling(1, 1, h, v, d, distance));
}

TEST_F(TablesOnTables, TheNearestEndAndCrossingAcrossTables) {
  struct Case {
    int x, y;
    const char* end;
    const char* anchor;
    const char* crossingH;
    const char* crossingV;
  };
  const Case cases[] = {
      {305, 100, "big H100", "big V0", "big H100", "big V300"},
      {178, 84, "small V180", "small H20", "small H80", "small V180"},
      {195, 95, "small V180", "small H20", "big H100", "big V200"},
      {505, 140, "beside V500", "beside H50", "beside H150", "beside V500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    BaseTableHVLine* line = nullptr;
    BaseTableHVLine* anchor = nullptr;
    int distance = 0;
    ASSERT_TRUE(list.FindNearestLineEnd(c.x, c.y, line, anchor, distance));
    EXPECT_EQ(Where(line), c.end);
    EXPECT_EQ(Where(anchor), c.anchor);
    TableHLine* h = nullptr;
    TableVLine* v = nullptr;
    ASSERT_TRUE(list.FindNearestCrossing(c.x, c.y, h, v, distance));
    EXPECT_EQ(Where(h), c.crossingH);
    EXPECT_EQ(Where(v), c.crossingV);
  }
}

TEST_F(TablesOnTables, TheCellAtAPointIsTheSmallestAcrossTables) {
  struct Case {
    int x, y;
    const char* table;
    bool cell;  // else the enclosing rulings
    int size;
  };
  const Case cases[] = {
      {150, 50, "small", true, 60},  // the small table on top of the big one
      {110, 50, "big", true, 100},   // beside it, the big table's cell
      {50, 150, "big", true, 100},
      {450, 100, "beside", false, 100},  // no cell: the rulings around
      {350, 100, "none", false, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Table* table = nullptr;
    TableFrame* cell = nullptr;
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    int size = 0;
    const bool found = list.FindCellAt(c.x, c.y, table, cell, l, t, r, b, size);
    EXPECT_EQ(found, table != nullptr);
    EXPECT_EQ(NameOf(table), c.table);
    EXPECT_EQ(cell != nullptr, c.cell);
    EXPECT_EQ(l != nullptr, table != nullptr && !c.cell);
    EXPECT_EQ(size, c.size);
  }
}

// Inside the rectangle beats overlapping it, which beats lying elsewhere, whatever the corner
// sums; within a category the smallest left + top, the first of equal sums.
TEST_F(TablesOnTables, TheFirstCellOfARectangleByCategoryThenCorner) {
  struct Case {
    int x1, y1, x2, y2;
    const char* table;
    int left, top;
  };
  const Case cases[] = {
      {90, -10, 310, 110, "big", 100, 0},     // inside; big's first cell only overlaps
      {310, 110, 90, -10, "big", 100, 0},     // corners in either order
      {130, 30, 170, 70, "big", 100, 0},      // none inside: the smaller sum of the overlapping
      {450, 60, 460, 70, "beside", 400, 50},  // the cell the search gave the table
      {600, 600, 700, 700, "big", 0, 0},      // elsewhere: the smallest sum
      {0, 100, 100, 200, "big", 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1);
    list.DeleteAll();
    SetUp();  // a fresh page: the search removes the empty cells it does not return
    TableFrame* cell = nullptr;
    Table* table = nullptr;
    ASSERT_TRUE(list.FindFirstCellInRect(c.x1, c.y1, c.x2, c.y2, cell, table));
    EXPECT_EQ(NameOf(table), c.table);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cell->GetRect(x1, y1, x2, y2);
    EXPECT_EQ(x1, c.left);
    EXPECT_EQ(y1, c.top);
    EXPECT_EQ(cell->GetTable(), table);
    // Every other empty cell is gone again.
    EXPECT_EQ(
        big->GetCells().GetCount() + small->GetCells().GetCount() + beside->GetCells().GetCount(),
        1);
  }
}

TEST(TableListFindTest, ACellAtTheFarCornerNeverWins) {
  TableList list;
  // Left + top of 0x7ffe or more is the search's own "none".
  ASSERT_TRUE(list.Append(Table::Create(16383, 16383, 16400, 16400, 1, 0, 0)));
  TableFrame* cell = nullptr;
  Table* table = nullptr;
  EXPECT_FALSE(list.FindFirstCellInRect(0, 0, 30000, 30000, cell, table));
  EXPECT_EQ(cell, nullptr);
  ASSERT_TRUE(list.Append(Table::Create(16382, 16383, 16400, 16400, 1, 0, 0)));
  EXPECT_TRUE(list.FindFirstCellInRect(0, 0, 30000, 30000, cell, table));
  EXPECT_EQ(table, list.At(1));
}

}  // namespace
