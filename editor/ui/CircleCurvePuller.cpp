// The arc tracker: its circle, the start mark and the end that follows the pointer.
#include "editor/ui/CircleCurvePuller.h"

#include "base/Geometry.h"
#include "render/GDI.h"

// Tracks an arc through four points: Circle makes centre and radius from the first two, and the
// third and fourth give the angles DrawShape passes on with the two angle fields that GetAngles
// reads.
CircleCurvePuller::CircleCurvePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 4) {}

void CircleCurvePuller::Circle(const int* xs, const int* ys, int& cx, int& cy, int& r) const {
  const int x0 = ToLogicalX(xs[0]), y0 = ToLogicalY(ys[0]);
  const int x1 = ToLogicalX(xs[1]), y1 = ToLogicalY(ys[1]);
  cx = (x0 + x1) / 2;
  cy = (y0 + y1) / 2;
  // Ends (0, 0) and (60, 80) give centre (30, 40) and radius 50.
  r = static_cast<int>(VectorLength(static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)) / 2);
}

void CircleCurvePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  int cx, cy, r;
  Circle(xs, ys, cx, cy, r);
  const auto angleOf = [&](int i) {
    return VectorAngle(static_cast<float>(ToLogicalX(xs[i]) - cx),
                       static_cast<float>(ToLogicalY(ys[i]) - cy));
  };
  // Points 2 and 3 are read only once n covers them.
  DrawArcFeedback(gdi, n, cx, cy, r, r, n >= 3 ? angleOf(2) : 0, n >= 4 ? angleOf(3) : 0,
                  startAngle, endAngle);
}

void CircleCurvePuller::GetAngles(int& start, int& end) const {
  start = startAngle;
  end = endAngle;
}
