// The ellipse about the pressed point.
#include "editor/ui/EllipsePuller.h"

#include <cstdlib>

#include "render/GDI.h"

EllipsePuller::EllipsePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 2) {}

void EllipsePuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  // Radii are absolute distances, so the drag may run in any direction: centre (100, 100) and
  // pointer (40, 130) give rx 60, ry 30.
  const int cx = ToLogicalX(xs[0]), cy = ToLogicalY(ys[0]);
  const int rx = std::abs(ToLogicalX(xs[1]) - cx), ry = std::abs(ToLogicalY(ys[1]) - cy);
  DrawArc(gdi, cx, cy, rx, ry, 0, 360, 0);
}
