// A line being bent into an arc through the pointer.
#include "editor/ui/LineToCirclePuller.h"

#include "base/Geometry.h"
#include "render/GDI.h"

LineToCirclePuller::LineToCirclePuller(PrintWindow* view, int x1, int y1, int x2, int y2, int x,
                                       int y)
    : Puller(view, x, y, 2), ends{x1, y1, x2, y2} {}

void LineToCirclePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  // The last point is the pointer, converted to page units to match the stored ends.
  const int mx = ToLogicalX(xs[n - 1]), my = ToLogicalY(ys[n - 1]);
  int cx, cy, r, start, end;
  // When no circle results, as with three points in one line, the unbent line is drawn and the
  // circle's outputs stay unused.
  if (!CircleFromThreePoints(ends[0], ends[1], ends[2], ends[3], mx, my, cx, cy, r, start, end)) {
    gdi.Line(ToDeviceX(ends[0]), ToDeviceY(ends[1]), ToDeviceX(ends[2]), ToDeviceY(ends[3]));
    return;
  }
  DrawArc(gdi, cx, cy, r, r, start, end, 0);
}
