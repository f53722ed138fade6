// The patterned box and its strips.
#include "editor/ui/PatternBoxPuller.h"

#include "editor/ui/PrintWindow.h"
#include "platform/ui/TClientDC.h"
#include "render/GDI.h"

namespace {

// Shows the box by inverting pixels, so painting an area twice restores it. DrawDelta paints just
// the strips between the last corner and the new one, then records that corner; drawn and
// lastCorner must therefore match what is on the screen.
constexpr int kNotXorPen = 10;
constexpr int kBoxPattern = 3;

}  // namespace

PatternBoxPuller::PatternBoxPuller(PrintWindow* view, int anchorX, int anchorY, int cornerX,
                                   int cornerY)
    : Puller(view, anchorX, anchorY, 2), anchor{anchorX, anchorY}, lastCorner{anchorX, anchorY} {
  Update(cornerX, cornerY);
}

PatternBoxPuller::~PatternBoxPuller() { Erase(); }

void PatternBoxPuller::DrawDelta(GDI& gdi, int cornerX, int cornerY) {
  gdi.SetROP2(kNotXorPen);
  gdi.SetColor(0);
  gdi.SetPattern(kBoxPattern);
  for (const ViewRect& strip : PatternBoxStrips(anchor, lastCorner, {cornerX, cornerY}, drawn)) {
    gdi.FillRectangle(strip.left, strip.top, strip.right, strip.bottom);
  }
  lastCorner = {cornerX, cornerY};
  drawn = true;
}

void PatternBoxPuller::Update(int cornerX, int cornerY) {
  platform::TClientDC dc(*GetView());
  GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
  GetView()->SetupScreenGdi(gdi, &dc.Device());
  DrawDelta(gdi, cornerX, cornerY);
}

// Drawing the whole box once more inverts it back.
void PatternBoxPuller::Erase() {
  if (!drawn) return;
  // With drawn down, the strips make up the whole box instead of a difference, which would be
  // empty for an unchanged corner. DrawDelta raises the flag again, hence the second reset.
  drawn = false;
  Update(lastCorner.x, lastCorner.y);
  drawn = false;
}

void PatternBoxPuller::Move(int x, int y) {
  const bool wasDrawn = drawn;
  // While the flag is down DrawShape returns at once, so the base class cannot invert the box
  // through it.
  drawn = false;
  Puller::Move(x, y);
  drawn = wasDrawn;
  if (IsInside(x, y)) {
    Update(x, y);
  } else {
    Erase();
  }
}

bool PatternBoxPuller::AddPoint(int x, int y) {
  Erase();
  return Puller::AddPoint(x, y);
}

void PatternBoxPuller::DrawShape(GDI& gdi, int /*n*/, const int* /*xs*/, const int* /*ys*/) {
  if (!drawn) return;
  drawn = false;
  DrawDelta(gdi, lastCorner.x, lastCorner.y);
}
