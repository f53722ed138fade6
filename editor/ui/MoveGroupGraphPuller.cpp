// The moved figure's outline.
#include "editor/ui/MoveGroupGraphPuller.h"

#include "content/GroupGraph.h"
#include "render/GDI.h"

// Passes the drag to the figure's outline as an offset; converting each point before subtracting
// gives a shift in page units, whatever the view's origin.
MoveGroupGraphPuller::MoveGroupGraphPuller(PrintWindow* view, GroupGraph* moved, int x, int y)
    : Puller(view, x, y, 2), figure(moved) {}

void MoveGroupGraphPuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  figure->DrawOutline(gdi, ToLogicalX(xs[1]) - ToLogicalX(xs[0]),
                      ToLogicalY(ys[1]) - ToLogicalY(ys[0]));
}
