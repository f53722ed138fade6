// Mouse events sent to a page view at page points, as the desktop delivers them, and a small
// ruled table to put on a page: what the tests of the document view and of the form view
// drive their pages with.
#pragma once

#include <gtest/gtest.h>

#include "content/Table.h"
#include "content/TableHLine.h"
#include "content/TableList.h"
#include "editor/ui/PrintWindow.h"
#include "editor/ui/tests/AreaMouseEvent.h"

namespace editor_test {

class PageMouse {
 public:
  virtual ~PageMouse() = default;

 protected:
  /// The view the events go to.
  virtual PrintWindow& MouseTarget() = 0;

  /// A mouse event at a page point (0.1 mm) of the view's page.
  void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons) {
    AtPixel(type, MouseTarget().ToDeviceX(x), MouseTarget().ToDeviceY(y), button, buttons);
  }
  void AtPixel(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons) {
    SendAreaMouse(MouseTarget(), type, x, y, button, buttons);
  }
  void Press(int x, int y) {
    Mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
  }
  void Release(int x, int y) {
    Mouse(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
  }
  void Move(int x, int y) { Mouse(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
  /// The pointer passing over the page with no button held.
  void Hover(int x, int y) { Mouse(QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton); }
  /// Press, a move half way and one to the end, release.
  void DragFromTo(int x0, int y0, int x1, int y1) {
    Press(x0, y0);
    Move((x0 + x1) / 2, (y0 + y1) / 2);
    Move(x1, y1);
    Release(x1, y1);
  }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  void RightClick(int x, int y) {
    Mouse(QEvent::MouseButtonPress, x, y, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, x, y, Qt::RightButton, Qt::NoButton);
  }
  /// Both buttons held during a drag: the drag is cancelled.
  void CancelWithBothButtons(int x, int y) {
    Mouse(QEvent::MouseButtonPress, x, y, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  }

  /// The page point a third of the way into what the view shows.
  void ShownPoint(int& x, int& y) {
    int x0, y0, x1, y1;
    MouseTarget().GetVisibleArea(x0, y0, x1, y1);
    x = (x0 * 2 + x1) / 3;
    y = (y0 * 2 + y1) / 3;
  }
  /// The page point the pixel nearest to it stands for.
  int AtX(int x) { return MouseTarget().ToLogicalX(MouseTarget().ToDeviceX(x)); }
  int AtY(int y) { return MouseTarget().ToLogicalY(MouseTarget().ToDeviceY(y)); }
  /// (px, py) becomes a shown point that a pixel stands for exactly, so that presses land
  /// where they are meant.
  void TakeShownPoint() {
    ShownPoint(px, py);
    px = AtX(px);
    py = AtY(py);
  }

  /// The horizontal ruling at y whose extent holds x; null when none.
  static TableHLine* HLineAt(Table* table, int x, int y) {
    for (Object* o = table->GetHLines().First(); o != nullptr; o = table->GetHLines().Next(o)) {
      auto* line = static_cast<TableHLine*>(o);
      int low = 0, high = 0;
      line->GetExtent(low, high);
      if (line->GetPosition() == y && low <= x && x <= high) return line;
    }
    return nullptr;
  }

  /// A table of `columns` by `rows` cells of 200 units from the page point, appended to the
  /// tables, its rulings 5 units wide.
  static Table* PutGridInto(TableList& tables, int x, int y, int columns, int rows) {
    Table* table = Table::Create(x, y, x + 200 * columns, y + 200 * rows, 5, Table::kSingle, 0);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    table->GetBorderLines(l, t, r, b);
    EXPECT_TRUE(table->SplitRect(l, t, r, b, rows, columns, 5, 0, 0, nullptr));
    EXPECT_TRUE(table->RebuildCells());
    EXPECT_TRUE(tables.Append(table));
    return table;
  }

  int px = 0;
  int py = 0;
};

}  // namespace editor_test
