// The moved ruling, kept within its limits.
#include "editor/ui/MoveTableHLinePuller.h"

#include <algorithm>

#include "content/BaseTableHVLine.h"
#include "render/GDI.h"

// Draws the ruling at its dragged height with its x ends unchanged. The larger limit becomes high
// because std::clamp needs low <= high.
MoveTableHLinePuller::MoveTableHLinePuller(PrintWindow* view, BaseTableHVLine* moved, int lowest,
                                           int highest, int x, int y)
    : Puller(view, x, y, 2), ruling(moved), low(lowest), high(std::max(lowest, highest)) {}

void MoveTableHLinePuller::DrawShape(GDI& gdi, int /*n*/, const int* /*xs*/, const int* ys) {
  int x1, y1, x2, y2;
  ruling->GetSegment(x1, y1, x2, y2);
  // With y1 at 500, a drag of +80 and limits 300 to 550, 580 is held at 550.
  const int y = std::clamp(y1 + gdi.ToLogicalY(ys[1]) - gdi.ToLogicalY(ys[0]), low, high);
  gdi.Line(gdi.ToDeviceX(x1), gdi.ToDeviceY(y), gdi.ToDeviceX(x2), gdi.ToDeviceY(y));
}
