// The curve with its control point used twice.
#include "editor/ui/ZavonCurvePuller.h"

#include "render/GDI.h"

ZavonCurvePuller::ZavonCurvePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 3) {}

void ZavonCurvePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  if (n < 3) {
    gdi.Line(xs[0], ys[0], xs[1], ys[1]);
  } else {
    gdi.QuadCurve(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
  }
}
