// The line to the pointer.
#include "editor/ui/LinePuller.h"

#include "render/GDI.h"

LinePuller::LinePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 2) {}

void LinePuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  gdi.Line(xs[0], ys[0], xs[1], ys[1]);
}
