// Repeating the last modification by a click, over a region, and the cell picks that copy and
// merge cell texts by their numbers, driven by real presses and right clicks.
#include <gtest/gtest.h>

#include <string>

#include "content/BaseTableHVLine.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"
#include "content/TableHLine.h"
#include "content/TableVLine.h"
#include "editor/ui/tests/MouseDrive.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace editor_test {
namespace {

// Sets up a repeat record or a cell-pick mode in the view, drives it with presses, drags and right
// clicks, and reads the resulting rulings, fills, diagonals and word sizes back from the tables.
// Each test lays a grid with its top-left corner at the shown point (px, py); the cells are 200
// units a side, so px + 100, px + 300 and px + 500 are the middles of the first three columns.
// Helpers find cells by page point, not by index, so a test names the same place for the mouse and
// for the check.
class QelEditViewRepeatTest : public MouseDriveTest {
 protected:
  void SetUp() override {
    MouseDriveTest::SetUp();
    OpenAtShownPoint();
  }

  // Writes into the view's own record. Resetting it first keeps a value2 or colour from an earlier
  // record out of the repeat.
  void SetRecord(int command, int value1 = 0) {
    RepeatRecord& record = view->GetRepeatRecord();
    record = RepeatRecord{};
    record.command = command;
    record.value1 = value1;
  }
  /// The cell of the table at the page point, made on its rulings when an empty one was
  /// taken away.
  TableFrame* CellAt(int x, int y) {
    CellHit hit;
    EXPECT_TRUE(Tables().FindCellAt(x, y, hit));
    // A hit with no cell still carries the bounds of the empty space, so a mere lookup can add a
    // cell to the table.
    return hit.cell != nullptr ? hit.cell
                               : hit.table->AddCell(hit.left, hit.top, hit.right, hit.bottom);
  }
  /// Types the text into the cell at the page point through the caret.
  void Type(int x, int y, const char* text) {
    // A failed assertion here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(view->StartCellText(CellAt(x, y), false));
    view->InsertTextAtCaret(text);
    view->EndTextEditing();
  }
  std::string TextAt(int x, int y) {
    FrameText* text = CellAt(x, y)->GetText();
    if (text == nullptr) return "";
    char buffer[64] = {};
    // The end index is inclusive: for "ACB" the range is 0 to 2.
    text->GetText(buffer, sizeof buffer, false, 0, text->GetCount() - 1, true);
    return buffer;
  }
};

TEST_F(QelEditViewRepeatTest, ASingleRepeatOfALineWidthSetsTheClickedRulingOnly) {
  Table* table = PutGrid(px, py, 2, 1);
  SetRecord(1812, 30);
  // The status line is built from these two menu texts, so they must be in place before SetMode.
  host.menuTexts[1903] = B5("單一重復");
  host.menuTexts[1812] = B5("改變線粗");
  view->SetMode(1903);
  EXPECT_EQ(host.statusTexts[2], B5("單一重復：改變線粗"));
  // The middle ruling stands at px + 200; a press 4 units to its left still picks it.
  Click(px + 196, py + 100);
  std::vector<BaseTableHVLine*> columns = table->GridOrder(false);
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[1]->GetWidth(), 30);
  EXPECT_EQ(columns[0]->GetWidth(), 5);
  EXPECT_EQ(columns[2]->GetWidth(), 5);
  EXPECT_TRUE(view->IsModified());
}

TEST_F(QelEditViewRepeatTest, ASingleRepeatOfASizeSetsTheWholeTextOfTheClickedCell) {
  PutGrid(px, py, 2, 1);
  Type(px + 100, py + 100, "abc");
  Type(px + 300, py + 100, "xy");
  SetRecord(1543, 120);
  view->SetMode(1903);
  Click(px + 100, py + 100);
  FrameText* changed = CellAt(px + 100, py + 100)->GetText();
  ASSERT_EQ(changed->GetCount(), 3);
  // Nothing was selected before the click, so the size has to reach all three words, and no
  // selection may be left behind.
  for (std::int32_t i = 0; i < changed->GetCount(); ++i)
    EXPECT_EQ(changed->GetWord(i)->GetSize(), 120) << i;
  EXPECT_FALSE(changed->HasSelection());
  FrameText* other = CellAt(px + 300, py + 100)->GetText();
  EXPECT_NE(other->GetWord(0)->GetSize(), 120);
}

TEST_F(QelEditViewRepeatTest, FillsRepeatOnTheClickedCellAndOnTheCellsOfARegion) {
  PutGrid(px, py, 3, 1);
  RepeatRecord& record = view->GetRepeatRecord();
  record = RepeatRecord{};
  // Filled in by hand because SetRecord takes only one value, while a fill needs pattern, mode and
  // colour.
  record.command = 1830;
  record.value1 = 3;
  record.value2 = 2;
  record.colour = 0xff;
  view->SetMode(1903);
  Click(px + 100, py + 100);
  // The region spans px + 390 to px + 610: the third cell (400 to 600) lies wholly inside, the
  // second only by its last 10 units, which must not get it filled.
  view->RepeatInRegion(px + 390, py - 10, px + 610, py + 210);
  struct Case {
    int x;
    bool filled;
  };
  for (const Case& c : {Case{100, true}, Case{300, false}, Case{500, true}}) {
    int pattern = 0, mode = 0;
    std::int32_t colour = 0;
    CellAt(px + c.x, py + 100)->GetFill(pattern, mode, colour);
    EXPECT_EQ(pattern, c.filled ? 3 : 0) << c.x;
    EXPECT_EQ(mode, c.filled ? 2 : 0) << c.x;
    EXPECT_EQ(colour == 0xff, c.filled) << c.x;
  }
}

TEST_F(QelEditViewRepeatTest, ARegionRepeatOfADiagonalCrossesEveryCellInsideOnly) {
  Table* inside = PutGrid(px, py, 2, 2);
  // The grid's cells are gone: the region repeat makes them from the rulings first.
  inside->RemoveEmptyCells(nullptr);
  Table* outside = PutGrid(px + 600, py, 1, 1);
  SetRecord(1217);
  view->SetMode(1904);
  // The drag covers the 2 by 2 grid with 10 units to spare and stops at px + 410, short of the
  // other table at px + 600.
  DragFromTo(px + 410, py + 410, px - 10, py - 10);  // corners in any order
  EXPECT_EQ(inside->GetDLines().GetCount(), 4);
  EXPECT_EQ(outside->GetDLines().GetCount(), 0);
  for (Object* o = inside->GetDLines().First(); o != nullptr; o = inside->GetDLines().Next(o)) {
    int x1, y1, x2, y2;
    static_cast<TableDLine*>(o)->GetSegment(x1, y1, x2, y2);
    // y grows down the page: in the top-left cell the line runs from (px, py + 200) to (px + 200,
    // py).
    EXPECT_EQ(x2 - x1, 200);
    EXPECT_EQ(y1 - y2, 200) << "rising from the bottom-left";
  }
  EXPECT_TRUE(view->IsModified());
}

TEST_F(QelEditViewRepeatTest, ARegionRepeatOfASizeFormatsEveryCellTextInside) {
  PutGrid(px, py, 2, 1);
  Type(px + 100, py + 100, "ab");
  Type(px + 300, py + 100, "cd");
  SetRecord(1543, 90);
  // No mode is set: the region repeat works from the record alone. The second cell is overlapped
  // by 10 units only and keeps its size.
  view->RepeatInRegion(px - 10, py - 10, px + 210, py + 210);
  EXPECT_EQ(CellAt(px + 100, py + 100)->GetText()->GetWord(1)->GetSize(), 90);
  EXPECT_NE(CellAt(px + 300, py + 100)->GetText()->GetWord(1)->GetSize(), 90);
}

TEST_F(QelEditViewRepeatTest, CellPicksMergeByNumberAndCopyTheFirstCell) {
  PutGrid(px, py, 3, 1);
  Type(px + 100, py + 100, "A");
  Type(px + 300, py + 100, "B");
  Type(px + 500, py + 100, "C");
  view->SetMode(1914);
  Click(px + 100, py + 100);
  EXPECT_TRUE(view->IsCellPickActive());
  EXPECT_EQ(host.statusTexts[2], B5("請在視窗內按下滑鼠右鍵，開始進行框內文字合併"));
  // Picked out of column order on purpose: first, third, second gives "ACB", where merging by
  // position would give "ABC".
  Click(px + 500, py + 100);
  Click(px + 300, py + 100);
  // The point is below the single row, which ends at py + 200; the right click carries out the
  // merge and ends the picking.
  RightClick(px + 300, py + 300);
  EXPECT_FALSE(view->IsCellPickActive());
  EXPECT_EQ(TextAt(px + 100, py + 100), "ACB");
  // The numbers are cleared afterwards, so the next round of picks starts afresh.
  EXPECT_EQ(CellAt(px + 300, py + 100)->GetOrderNumber(), 0);

  view->SetMode(1912);
  Click(px + 100, py + 100);
  Press(px + 300, py + 100);
  Move(px + 500, py + 100);  // dragged over: numbered too
  Release(px + 500, py + 100);
  RightClick(px + 300, py + 300);
  // The copy replaces what the target cells held; the first cell picked is the source.
  EXPECT_EQ(TextAt(px + 300, py + 100), "ACB");
  EXPECT_EQ(TextAt(px + 500, py + 100), "ACB");
}

TEST_F(QelEditViewRepeatTest, ACellContentCopyPlacesWhatLiesInTheFirstCellOnEachNumberedOne) {
  PutGrid(px, py, 2, 1);
  // Typed near the corner to stay clear of the inner table, which takes up 50 to 150 of the cell
  // both ways.
  Type(px + 20, py + 20, "A");
  Table* inner = Table::Create(px + 50, py + 50, px + 150, py + 150, 5, Table::kSingle, 0);
  ASSERT_TRUE(Tables().Append(inner));
  view->SetMode(1916);
  Click(px + 20, py + 20);
  EXPECT_EQ(host.statusTexts[2], B5("請在視窗內按下滑鼠右鍵，開始複製框內資料"));
  Click(px + 300, py + 100);
  RightClick(px + 300, py + 300);
  EXPECT_EQ(TextAt(px + 220, py + 20), "A");  // beside the copied table
  // The grid, the inner table and its copy.
  ASSERT_EQ(Tables().GetCount(), 3);
  int x1, y1, x2, y2;
  static_cast<Table*>(Tables().Last())->GetRect(x1, y1, x2, y2);
  // The copy keeps its offset within the cell: 50 from the left edge of the second cell, at px +
  // 200, gives px + 250, and y is unchanged in the same row.
  EXPECT_EQ(x1, px + 250);
  EXPECT_EQ(y1, py + 50);
  EXPECT_EQ(x2, px + 350);
  EXPECT_EQ(y2, py + 150);
}

}  // namespace
}  // namespace editor_test
