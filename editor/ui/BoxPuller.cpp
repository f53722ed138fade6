// The box between the pressed point and the pointer.
#include "editor/ui/BoxPuller.h"

#include "render/GDI.h"

BoxPuller::BoxPuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 2) {}

void BoxPuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  gdi.FrameRect(xs[0], ys[0], xs[1], ys[1]);
}
