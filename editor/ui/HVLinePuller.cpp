// The line along the drag's longer direction.
#include "editor/ui/HVLinePuller.h"

#include <cstdlib>

#include "render/GDI.h"

HVLinePuller::HVLinePuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 2) {}

bool HVLinePuller::IsHorizontal() const {
  // Before any points exist the answer defaults to horizontal.
  if (!HasPoints()) return true;
  // Extents are compared in page units, as the axes may scale differently; a tie such as 30 by 30
  // counts as horizontal.
  const int across = std::abs(ToLogicalX(PointX(1)) - ToLogicalX(PointX(0)));
  const int down = std::abs(ToLogicalY(PointY(1)) - ToLogicalY(PointY(0)));
  return across >= down;
}

void HVLinePuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  if (IsHorizontal()) {
    gdi.Line(xs[0], ys[0], xs[1], ys[0]);
  } else {
    gdi.Line(xs[0], ys[0], xs[0], ys[1]);
  }
}
