// The fixed segment.
#include "editor/ui/FixedLinePuller.h"

#include "render/GDI.h"

FixedLinePuller::FixedLinePuller(PrintWindow* view, int x1, int y1, int x2, int y2)
    : Puller(view, 0, 0, 2), line{x1, y1, x2, y2} {}

void FixedLinePuller::DrawShape(GDI& gdi, int /*n*/, const int* /*xs*/, const int* /*ys*/) {
  // Even elements are x and odd ones y, so each needs its own axis's conversion.
  gdi.Line(ToDeviceX(line[0]), ToDeviceY(line[1]), ToDeviceX(line[2]), ToDeviceY(line[3]));
}

// Gives back the constructor's page units, whatever the drag did.
void FixedLinePuller::GetLine(int& x1, int& y1, int& x2, int& y2) const {
  x1 = line[0];
  y1 = line[1];
  x2 = line[2];
  y2 = line[3];
}
