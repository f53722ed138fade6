// The scaled rectangle and the handle it is dragged by.
#include "editor/ui/ScaleBoxPuller.h"

#include "editor/TrackerGeometry.h"
#include "editor/ui/PrintWindow.h"
#include "platform/ui/WindowCursor.h"
#include "render/GDI.h"

ScaleBoxPuller::ScaleBoxPuller(PrintWindow* view, int left, int top, int right, int bottom, int x,
                               int y)
    : Puller(view, x, y, 2), box{left, top, right, bottom} {
  edges = NearestBoxHandle(box, ToLogicalX(x), ToLogicalY(y));
  const int hx = (edges & kLeftEdge)    ? ToDeviceX(left)
                 : (edges & kRightEdge) ? ToDeviceX(right)
                                        : x;
  const int hy = (edges & kTopEdge)      ? ToDeviceY(top)
                 : (edges & kBottomEdge) ? ToDeviceY(bottom)
                                         : y;
  int areaX, areaY, width, height;
  view->GetClientArea(areaX, areaY, width, height);
  platform::SetPointerPosition(view->ClientToScreen({areaX + hx, areaY + hy}));
}

void ScaleBoxPuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  const ViewRect r = MoveBoxEdges(box, edges, ToLogicalX(xs[1]), ToLogicalY(ys[1]), false);
  gdi.FrameRect(ToDeviceX(r.left), ToDeviceY(r.top), ToDeviceX(r.right), ToDeviceY(r.bottom));
}

void ScaleBoxPuller::GetBoxEdges(int& left, int& top, int& right, int& bottom) const {
  ViewRect r = box;
  if (HasPoints()) r = MoveBoxEdges(box, edges, ToLogicalX(PointX(1)), ToLogicalY(PointY(1)), true);
  left = r.left;
  top = r.top;
  right = r.right;
  bottom = r.bottom;
}
