// The right triangle and its corner.
#include "editor/ui/RightanglePuller.h"

#include "editor/TrackerGeometry.h"
#include "render/GDI.h"

// Draws a right triangle on the dragged hypotenuse, with GetCorner choosing the side for the right
// angle.
RightanglePuller::RightanglePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 3) {}

void RightanglePuller::GetCorner(int x0, int y0, int x1, int y1, int gx, int gy, int& cx, int& cy) {
  RightangleCorner(x0, y0, x1, y1, gx, gy, cx, cy);
}

void RightanglePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  // Until a third point exists the guide is (xs[0], ys[1]), itself a candidate corner, so
  // GetCorner picks it.
  const int gx = n >= 3 ? xs[2] : xs[0];
  const int gy = n >= 3 ? ys[2] : ys[1];
  int cx, cy;
  GetCorner(xs[0], ys[0], xs[1], ys[1], gx, gy, cx, cy);
  gdi.Line(xs[0], ys[0], xs[1], ys[1]);
  gdi.Line(xs[1], ys[1], cx, cy);
  gdi.Line(cx, cy, xs[0], ys[0]);
}
