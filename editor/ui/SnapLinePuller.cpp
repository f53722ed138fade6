// A line being folded at the pointer
#include "editor/ui/SnapLinePuller.h"

#include "render/GDI.h"

SnapLinePuller::SnapLinePuller(PrintWindow* view, int x1, int y1, int x2, int y2, int x, int y)
    : Puller(view, x, y, 2), ends{x1, y1, x2, y2} {}

void SnapLinePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  gdi.Line(ends[0], ends[1], xs[n - 1], ys[n - 1]);
  gdi.Line(ends[2], ends[3], xs[n - 1], ys[n - 1]);
}
