// The rectangle moved within its bounds.
#include "editor/ui/BoundMoveBoxPuller.h"

#include "editor/TrackerGeometry.h"
#include "render/GDI.h"

// Shows a box while it is dragged. GetDragOffset turns the two device points into a page-unit
// shift cut to the bounds, and DrawShape frames the box at that shift, so the outline agrees with
// the offset a caller reads.
BoundMoveBoxPuller::BoundMoveBoxPuller(PrintWindow* view, int left, int top, int right, int bottom,
                                       int boundsLeft, int boundsTop, int boundsRight,
                                       int boundsBottom, int x, int y)
    : Puller(view, x, y, 2),
      box{left, top, right, bottom},
      bounds{boundsLeft, boundsTop, boundsRight, boundsBottom} {}

void BoundMoveBoxPuller::GetDragOffset(int& dx, int& dy) const {
  // Set first, so a tracker without points reports no shift.
  dx = dy = 0;
  if (!HasPoints()) return;
  dx = ToLogicalX(PointX(1)) - ToLogicalX(PointX(0));
  dy = ToLogicalY(PointY(1)) - ToLogicalY(PointY(0));
  KeepDragInBounds(box, bounds, dx, dy);
}

void BoundMoveBoxPuller::DrawShape(GDI& gdi, int /*n*/, const int* /*xs*/, const int* /*ys*/) {
  int dx, dy;
  GetDragOffset(dx, dy);
  gdi.FrameRect(ToDeviceX(box.left + dx), ToDeviceY(box.top + dy), ToDeviceX(box.right + dx),
                ToDeviceY(box.bottom + dy));
}
