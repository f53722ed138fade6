// Mouse events sent to a document view at page points, as the desktop delivers them, and a
// small ruled table to work on; for the tests of the modes that act on the page's tables.
#pragma once

#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableList.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/PageMouse.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace editor_test {

class MouseDriveTest : public EditViewTest, public PageMouse {
 protected:
  PrintWindow& MouseTarget() override { return *view; }

  /// The sample letter opened, and (px, py) a shown point that a pixel stands for exactly,
  /// so that presses land where they are meant.
  void OpenAtShownPoint() {
    OpenView(SampleLetterRequest());
    TakeShownPoint();
  }

  TableList& Tables() {
    return view->GetDocument().GetOrAddPageGraphics(view->GetCurrentPage())->GetTables();
  }
  /// A table of `columns` by `rows` cells of 200 units from the page point, on the current
  /// page, its rulings 5 units wide.
  Table* PutGrid(int x, int y, int columns, int rows) {
    return PutGridInto(Tables(), x, y, columns, rows);
  }
};

}  // namespace editor_test
