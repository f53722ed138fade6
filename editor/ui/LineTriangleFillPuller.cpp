// The triangle on the pointer's side of the diagonal.
#include "editor/ui/LineTriangleFillPuller.h"

#include "content/TableDLine.h"
#include "render/GDI.h"

LineTriangleFillPuller::LineTriangleFillPuller(PrintWindow* view, TableDLine* line, int x, int y)
    : Puller(view, x, y, 2), diagonal(line) {}

void LineTriangleFillPuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  int x1, y1, x2, y2;
  diagonal->GetSegment(x1, y1, x2, y2);
  const int X1 = gdi.ToDeviceX(x1), Y1 = gdi.ToDeviceY(y1);
  const int X2 = gdi.ToDeviceX(x2), Y2 = gdi.ToDeviceY(y2);
  // The side is tested in page units, like the segment. For a diagonal from (0, 0) to (100, 50),
  // the second side puts the third corner at (100, 0) and the other side at (0, 50).
  const bool upper = diagonal->IsOnSecondSide(gdi.ToLogicalX(xs[1]), gdi.ToLogicalY(ys[1]));
  const int cx = upper ? X2 : X1;
  const int cy = upper ? Y1 : Y2;
  gdi.Line(X1, Y1, X2, Y2);
  gdi.Line(cx, cy, X2, Y2);
  gdi.Line(X1, Y1, cx, cy);
}
