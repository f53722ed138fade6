// A line being bent into a curve with the pointer as its control point.
#include "editor/ui/LineToCurvePuller.h"

#include "render/GDI.h"

LineToCurvePuller::LineToCurvePuller(PrintWindow* view, int x1, int y1, int x2, int y2, int x,
                                     int y)
    : Puller(view, x, y, 2), ends{x1, y1, x2, y2} {}

void LineToCurvePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  gdi.QuadCurve(ends[0], ends[1], ends[2], ends[3], xs[n - 1], ys[n - 1]);
}
