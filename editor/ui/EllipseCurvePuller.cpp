// The elliptic arc tracker.
#include "editor/ui/EllipseCurvePuller.h"

#include <cstdlib>

#include "base/Geometry.h"
#include "editor/TrackerGeometry.h"
#include "render/GDI.h"

namespace {

/// The angle of a point on the ellipse of radii rx, ry; 0 for a flat ellipse.
int EllipseAngle(int x, int y, int cx, int cy, int rx, int ry) {
  if (rx == 0 || ry == 0) return 0;
  return VectorAngle(static_cast<float>(x - cx) * static_cast<float>(ry),
                     static_cast<float>(y - cy) * static_cast<float>(rx));
}

}  // namespace

EllipseCurvePuller::EllipseCurvePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 4) {}

void EllipseCurvePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  const int cx = ToLogicalX(xs[0]), cy = ToLogicalY(ys[0]);
  const int rx = std::abs(ToLogicalX(xs[1]) - cx), ry = std::abs(ToLogicalY(ys[1]) - cy);
  if (n >= 3) {
    startAngle = EllipseAngle(ToLogicalX(xs[2]), ToLogicalY(ys[2]), cx, cy, rx, ry);
    if (endAngle == kUnset) endAngle = startAngle;
    int mx, my;
    EllipsePoint(cx, cy, rx, ry, 0, startAngle, mx, my);
    const int x = ToDeviceX(mx), y = ToDeviceY(my);
    gdi.Line(x - 2, y - 2, x + 3, y + 3);
    gdi.Line(x - 2, y + 2, x + 3, y - 3);
  }
  if (n < 4) {
    DrawArc(gdi, cx, cy, rx, ry, 0, 360, 0);
    return;
  }
  const int pointer = EllipseAngle(ToLogicalX(xs[3]), ToLogicalY(ys[3]), cx, cy, rx, ry);
  endAngle = ContinueArcAngle(startAngle, endAngle, pointer);
  DrawArc(gdi, cx, cy, rx, ry, startAngle, endAngle, 0);
}

void EllipseCurvePuller::GetAngles(int& start, int& end) const {
  start = startAngle;
  end = endAngle;
}
