// Mouse events sent to a document view at page points, as the desktop delivers them, and a
// small ruled table to work on; for the tests of the modes that act on the page's tables.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>

#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableList.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace editor_test {

class MouseDriveTest : public EditViewTest {
 protected:
  /// A mouse event at a page point (0.1 mm) of the current page.
  void Mouse(QEvent::Type type, int px, int py, Qt::MouseButton button,
             Qt::MouseButtons buttons) {
    AtPixel(type, view->ToDeviceX(px), view->ToDeviceY(py), button, buttons);
  }
  void AtPixel(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons) {
    int ax, ay, w, h;
    view->GetClientArea(ax, ay, w, h);
    QWidget* client = platform::test::ClientWidget(*view);
    const QPoint at(ax + x, ay + y);
    QMouseEvent event(type, QPointF(at), QPointF(client->mapToGlobal(at)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(client, &event);
  }
  void Press(int px, int py) {
    Mouse(QEvent::MouseButtonPress, px, py, Qt::LeftButton, Qt::LeftButton);
  }
  void Release(int px, int py) {
    Mouse(QEvent::MouseButtonRelease, px, py, Qt::LeftButton, Qt::NoButton);
  }
  void Move(int px, int py) { Mouse(QEvent::MouseMove, px, py, Qt::NoButton, Qt::LeftButton); }
  /// Press, a move half way and one to the end, release.
  void DragFromTo(int x0, int y0, int x1, int y1) {
    Press(x0, y0);
    Move((x0 + x1) / 2, (y0 + y1) / 2);
    Move(x1, y1);
    Release(x1, y1);
  }
  void Click(int px, int py) {
    Press(px, py);
    Release(px, py);
  }
  void RightClick(int px, int py) {
    Mouse(QEvent::MouseButtonPress, px, py, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, px, py, Qt::RightButton, Qt::NoButton);
  }
  /// Both buttons held during a drag: the drag is cancelled.
  void CancelWithBothButtons(int px, int py) {
    Mouse(QEvent::MouseButtonPress, px, py, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  }

  /// The page point a third of the way into what the view shows.
  void ShownPoint(int& px, int& py) const {
    int x0, y0, x1, y1;
    view->GetVisibleArea(x0, y0, x1, y1);
    px = (x0 * 2 + x1) / 3;
    py = (y0 * 2 + y1) / 3;
  }

  TableList& Tables() {
    return view->GetDocument().GetOrAddPageGraphics(view->GetCurrentPage())->GetTables();
  }
  /// A table of `columns` by `rows` cells of 200 units from the page point, on the current
  /// page, its rulings 5 units wide.
  Table* PutGrid(int px, int py, int columns, int rows) {
    Table* table =
        Table::Create(px, py, px + 200 * columns, py + 200 * rows, 5, Table::kSingle, 0);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    table->GetBorderLines(l, t, r, b);
    EXPECT_TRUE(table->SplitRect(l, t, r, b, rows, columns, 5, 0, 0, nullptr));
    EXPECT_TRUE(table->RebuildCells());
    EXPECT_TRUE(Tables().Append(table));
    return table;
  }
};

}  // namespace editor_test
