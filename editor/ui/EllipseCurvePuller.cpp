// The elliptic arc tracker.
#include "editor/ui/EllipseCurvePuller.h"

#include <cstdlib>

#include "base/Geometry.h"
#include "render/GDI.h"

namespace {

/// The angle of a point on the ellipse of radii rx, ry; 0 for a flat ellipse.
int EllipseAngle(int x, int y, int cx, int cy, int rx, int ry) {
  // A flat ellipse leaves early because the scaling would zero a component. Multiplying each
  // offset by the other axis's radius turns the ellipse into a circle: with rx 200 and ry 100,
  // offset (100, 50) becomes (10000, 10000), an exact diagonal.
  if (rx == 0 || ry == 0) return 0;
  return VectorAngle(static_cast<float>(x - cx) * static_cast<float>(ry),
                     static_cast<float>(y - cy) * static_cast<float>(rx));
}

}  // namespace

EllipseCurvePuller::EllipseCurvePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 4) {}

void EllipseCurvePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  const int cx = ToLogicalX(xs[0]), cy = ToLogicalY(ys[0]);
  const int rx = std::abs(ToLogicalX(xs[1]) - cx), ry = std::abs(ToLogicalY(ys[1]) - cy);
  const auto angleOf = [&](int i) {
    return EllipseAngle(ToLogicalX(xs[i]), ToLogicalY(ys[i]), cx, cy, rx, ry);
  };
  // The count checks keep xs[2] and xs[3] unread until those points exist; 0 is passed instead.
  DrawArcFeedback(gdi, n, cx, cy, rx, ry, n >= 3 ? angleOf(2) : 0, n >= 4 ? angleOf(3) : 0,
                  startAngle, endAngle);
}

void EllipseCurvePuller::GetAngles(int& start, int& end) const {
  start = startAngle;
  end = endAngle;
}
