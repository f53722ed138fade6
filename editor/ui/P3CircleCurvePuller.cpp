// The arc from the first point through the third to the second; a line when they lie on one.
#include "editor/ui/P3CircleCurvePuller.h"

#include "base/Geometry.h"
#include "render/GDI.h"

P3CircleCurvePuller::P3CircleCurvePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 3) {}

void P3CircleCurvePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  if (n < 3) {
    gdi.Line(xs[0], ys[0], xs[1], ys[1]);
    return;
  }
  int cx, cy, r, start, end;
  if (!CircleFromThreePoints(ToLogicalX(xs[0]), ToLogicalY(ys[0]), ToLogicalX(xs[1]),
                             ToLogicalY(ys[1]), ToLogicalX(xs[2]), ToLogicalY(ys[2]), cx, cy, r,
                             start, end)) {
    gdi.Line(xs[0], ys[0], xs[1], ys[1]);
    return;
  }
  DrawArc(gdi, cx, cy, r, r, start, end, 0);
}
