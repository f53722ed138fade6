// The piece's outline.
#include "editor/ui/FixedGraphLinePuller.h"

#include "content/BaseGraph.h"
#include "render/GDI.h"

// Only the pointer is kept and this class never deletes it, so the piece must outlive the drawing.
FixedGraphLinePuller::FixedGraphLinePuller(PrintWindow* view, BaseGraph* shown)
    : Puller(view, 0, 0, 2), piece(shown) {}

void FixedGraphLinePuller::DrawShape(GDI& gdi, int /*n*/, const int* /*xs*/, const int* /*ys*/) {
  piece->DrawOutline(gdi, 0, 0);
}
