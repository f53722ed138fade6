// The arc tracker: its circle, the start mark and the end that follows the pointer.
#include "editor/ui/CircleCurvePuller.h"

#include "base/Geometry.h"
#include "editor/TrackerGeometry.h"
#include "render/GDI.h"

CircleCurvePuller::CircleCurvePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 4) {}

void CircleCurvePuller::Circle(const int* xs, const int* ys, int& cx, int& cy, int& r) const {
  const int x0 = ToLogicalX(xs[0]), y0 = ToLogicalY(ys[0]);
  const int x1 = ToLogicalX(xs[1]), y1 = ToLogicalY(ys[1]);
  cx = (x0 + x1) / 2;
  cy = (y0 + y1) / 2;
  r = static_cast<int>(VectorLength(static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)) / 2);
}

void CircleCurvePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  int cx, cy, r;
  Circle(xs, ys, cx, cy, r);
  if (n >= 3) {
    startAngle = VectorAngle(static_cast<float>(ToLogicalX(xs[2]) - cx),
                             static_cast<float>(ToLogicalY(ys[2]) - cy));
    if (endAngle == kUnset) endAngle = startAngle;
    int mx, my;
    EllipsePoint(cx, cy, r, r, 0, startAngle, mx, my);
    const int x = ToDeviceX(mx), y = ToDeviceY(my);
    gdi.Line(x - 2, y - 2, x + 3, y + 3);
    gdi.Line(x - 2, y + 2, x + 3, y - 3);
  }
  if (n < 4) {
    DrawArc(gdi, cx, cy, r, r, 0, 360, 0);
    return;
  }
  const int pointer = VectorAngle(static_cast<float>(ToLogicalX(xs[3]) - cx),
                                  static_cast<float>(ToLogicalY(ys[3]) - cy));
  endAngle = ContinueArcAngle(startAngle, endAngle, pointer);
  DrawArc(gdi, cx, cy, r, r, startAngle, endAngle, 0);
}

void CircleCurvePuller::GetAngles(int& start, int& end) const {
  start = startAngle;
  end = endAngle;
}
