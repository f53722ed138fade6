// The circle over the diameter.
#include "editor/ui/CirclePuller.h"

#include "base/Geometry.h"
#include "render/GDI.h"

// Shows a circle whose diameter joins the two points: in page units, (0, 0) to (60, 80) gives
// centre (30, 40) and radius 50.
CirclePuller::CirclePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 2) {}

void CirclePuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  const int x0 = ToLogicalX(xs[0]), y0 = ToLogicalY(ys[0]);
  const int x1 = ToLogicalX(xs[1]), y1 = ToLogicalY(ys[1]);
  const int r =
      static_cast<int>(VectorLength(static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)) / 2);
  DrawArc(gdi, (x0 + x1) / 2, (y0 + y1) / 2, r, r, 0, 360, 0);
}
