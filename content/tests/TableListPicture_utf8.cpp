// A page of two tables drawn by the table list on the raster device, compared with a golden
// picture (content/tests/data, written afresh when ZV_UPDATE_GOLDEN is set: look at it before
// committing). The second table is opaque and lies partly over the first, so the picture also
// shows the order in which the list draws.
#include <gtest/gtest.h>

#include <string>

#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "platform/draw/RasterDevice.h"
#include "platform/draw/tests/GoldenPicture.h"
#include "render/GDI.h"

namespace {

/// A table split into rows x columns by rulings of width 3, with a cell in every area.
Table* SplitTable(TableList& list, int x1, int y1, int x2, int y2, int rows, int columns,
                  int border) {
  Table* table = Table::Create(x1, y1, x2, y2, border, 0, 0);
  EXPECT_TRUE(list.Append(table));
  TableVLine *l = nullptr, *r = nullptr;
  TableHLine *t = nullptr, *b = nullptr;
  table->GetBorderLines(l, t, r, b);
  EXPECT_TRUE(table->SplitRect(l, t, r, b, rows, columns, 3, 0, 0x404040, nullptr));
  EXPECT_TRUE(table->RebuildCells());
  return table;
}

TableFrame* Cell(Table& table, int index) {
  return static_cast<TableFrame*>(table.GetCells().At(index));
}

TEST(TableListPicture, APageOfTwoTables) {
  TableList list;
  // Double border with two rounded corners, a black cell, a hatched cell and a filled
  // diagonal.
  Table* first = SplitTable(list, 20, 20, 260, 200, 2, 2, 3);  // 9 when double
  first->SetBorderStyle(Table::kDouble);
  first->SetCornerFlags(Table::kTopLeft | Table::kBottomRight);
  first->SetCornerRadius(60);
  Cell(*first, 0)->SetFill(0, 1, 0);
  Cell(*first, 3)->SetFill(4, 2, 0xC00000);
  TableVLine *l = nullptr, *r = nullptr;
  TableHLine *t = nullptr, *b = nullptr;
  first->GetBorderLines(l, t, r, b);
  TableVLine* middle = static_cast<TableVLine*>(first->GetVLines().At(2));
  TableHLine* row = static_cast<TableHLine*>(first->GetHLines().At(2));
  ASSERT_TRUE(first->AddDLine(middle, t, r, row, 2, 0, 0x0000C0));
  static_cast<TableDLine*>(first->GetDLines().First())->SetFill(1, 0, 2, 0x80FF80);
  // Thick-thin border, opaque, over the first table's corner; one inner ruling hidden, one
  // dashed and red.
  Table* second = SplitTable(list, 200, 140, 380, 250, 1, 3, 2);  // 10 when thick-thin
  second->SetBorderStyle(Table::kThickThin);
  second->SetOpaque(true);
  static_cast<BaseTableLine*>(second->GetVLines().At(2))->SetHidden(true);
  second->SetLineAttributes(static_cast<BaseTableLine*>(second->GetVLines().At(3)), 3, 2, 0x0000FF);
  Cell(*second, 2)->SetFill(0, 2, 0xFFC0C0);

  platform::RasterDevice device(400, 270);
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 400, 270);
  list.Draw(gdi, 0, 5);
  platform::test::ExpectGoldenPicture(device, ZV_TEST_DATA, "table_list.png");
}

}  // namespace
