// The curve as far as its points are fixed.
#include "editor/ui/BezierCurvePuller.h"

#include "render/GDI.h"

// Shows the curve while its four points are set: two give a straight line, and with three the last
// is passed twice, as third and fourth point.
BezierCurvePuller::BezierCurvePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 4) {}

void BezierCurvePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  if (n < 3) {
    gdi.Line(xs[0], ys[0], xs[1], ys[1]);
  } else if (n == 3) {
    gdi.BezierCurve(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[2], ys[2]);
  } else {
    gdi.BezierCurve(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
  }
}
