// The moved rectangle, shifted by the drag in pixels.
#include "editor/ui/MoveBoxPuller.h"

#include "render/GDI.h"

// The box stays in page units and is converted on each draw; the drag is added after that, in
// pixels, so it is not scaled by the zoom.
MoveBoxPuller::MoveBoxPuller(PrintWindow* view, int left, int top, int right, int bottom, int x,
                             int y)
    : Puller(view, x, y, 2), box{left, top, right, bottom} {}

void MoveBoxPuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  const int dx = xs[1] - xs[0];
  const int dy = ys[1] - ys[0];
  gdi.FrameRect(ToDeviceX(box.left) + dx, ToDeviceY(box.top) + dy, ToDeviceX(box.right) + dx,
                ToDeviceY(box.bottom) + dy);
}
