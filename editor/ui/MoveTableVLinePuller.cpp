// The moved ruling, kept within its limits.
#include "editor/ui/MoveTableVLinePuller.h"

#include <algorithm>

#include "content/BaseTableHVLine.h"
#include "render/GDI.h"

// Draws the ruling at its dragged x with its y ends unchanged. Crossed limits, say 400 and 300,
// become 400 and 400, so the ruling stays at 400 and std::clamp keeps its precondition.
MoveTableVLinePuller::MoveTableVLinePuller(PrintWindow* view, BaseTableHVLine* moved, int lowest,
                                           int highest, int x, int y)
    : Puller(view, x, y, 2), ruling(moved), low(lowest), high(std::max(lowest, highest)) {}

void MoveTableVLinePuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* /*ys*/) {
  int x1, y1, x2, y2;
  ruling->GetSegment(x1, y1, x2, y2);
  const int x = std::clamp(x1 + gdi.ToLogicalX(xs[1]) - gdi.ToLogicalX(xs[0]), low, high);
  gdi.Line(gdi.ToDeviceX(x), gdi.ToDeviceY(y1), gdi.ToDeviceX(x), gdi.ToDeviceY(y2));
}
