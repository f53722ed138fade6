// The fixed page rectangle.
#include "editor/ui/FixedBoxPuller.h"

#include "render/GDI.h"

FixedBoxPuller::FixedBoxPuller(PrintWindow* view, int left, int top, int right, int bottom)
    : Puller(view, 0, 0, 2), box{left, top, right, bottom} {}

void FixedBoxPuller::DrawShape(GDI& gdi, int /*n*/, const int* /*xs*/, const int* /*ys*/) {
  // The box stays in page units and is converted at each draw, so no stored pixel position can go
  // stale.
  gdi.FrameRect(ToDeviceX(box.left), ToDeviceY(box.top), ToDeviceX(box.right),
                ToDeviceY(box.bottom));
}
