// The slice's radii over the arc.
#include "editor/ui/PieChartPuller.h"

#include "base/Geometry.h"
#include "render/GDI.h"

// Adds two radii to the base class's arc once the fourth point is there. Circle gives the centre
// and radius in page units, EllipsePoint finds each arc end, and both are converted to pixels for
// the line.
PieChartPuller::PieChartPuller(PrintWindow* view, int x, int y) : CircleCurvePuller(view, x, y) {}

void PieChartPuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  CircleCurvePuller::DrawShape(gdi, n, xs, ys);
  if (n < 4) return;
  int cx, cy, r;
  Circle(xs, ys, cx, cy, r);
  for (const int angle : {startAngle, endAngle}) {
    int x, y;
    EllipsePoint(cx, cy, r, r, 0, angle, x, y);
    gdi.Line(ToDeviceX(cx), ToDeviceY(cy), ToDeviceX(x), ToDeviceY(y));
  }
}
