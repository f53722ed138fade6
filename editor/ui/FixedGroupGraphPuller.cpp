// The figure's outline.
#include "editor/ui/FixedGroupGraphPuller.h"

#include "content/GroupGraph.h"
#include "render/GDI.h"

// The figure is neither copied nor deleted by this class, so it must stay alive while the outline
// is drawn.
FixedGroupGraphPuller::FixedGroupGraphPuller(PrintWindow* view, GroupGraph* shown)
    : Puller(view, 0, 0, 2), figure(shown) {}

void FixedGroupGraphPuller::DrawShape(GDI& gdi, int /*n*/, const int* /*xs*/, const int* /*ys*/) {
  figure->DrawOutline(gdi, 0, 0);
}
