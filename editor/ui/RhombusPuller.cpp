// The rhombus in the box.
#include "editor/ui/RhombusPuller.h"

#include "render/GDI.h"

// Joins the midpoints of the dragged box's four sides into a rhombus; corners (0, 0) and (10, 20)
// put the middle at (5, 10).
RhombusPuller::RhombusPuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 2) {}

void RhombusPuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  const int mx = (xs[0] + xs[1]) / 2;
  const int my = (ys[0] + ys[1]) / 2;
  gdi.Line(mx, ys[0], xs[1], my);
  gdi.Line(xs[1], my, mx, ys[1]);
  gdi.Line(mx, ys[1], xs[0], my);
  gdi.Line(xs[0], my, mx, ys[0]);
}
