// The moved table's outline.
#include "editor/ui/MoveTablePuller.h"

#include "content/Table.h"
#include "render/GDI.h"

// Draws the table's outline shifted by the drag; both points are converted to page units before
// subtracting, and the corner radius is read anew on each draw.
MoveTablePuller::MoveTablePuller(PrintWindow* view, Table* table, int x, int y)
    : FixedTablePuller(view, table, x, y) {}

void MoveTablePuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  const int dx = gdi.ToLogicalX(xs[1]) - gdi.ToLogicalX(xs[0]);
  const int dy = gdi.ToLogicalY(ys[1]) - gdi.ToLogicalY(ys[0]);
  DrawTable(gdi, dx, dy, GetTable()->GetCornerRadius());
}
