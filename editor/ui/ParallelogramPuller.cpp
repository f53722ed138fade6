// The box and the parallelogram it becomes.
#include "editor/ui/ParallelogramPuller.h"

#include "editor/TrackerGeometry.h"
#include "editor/ui/PrintWindow.h"
#include "render/GDI.h"

// Frames a plain box while there are two points; with the third, ParallelogramCorners works out
// four pixel corners from all three points and the view.
ParallelogramPuller::ParallelogramPuller(PrintWindow* view, int x, int y) : Puller(view, x, y, 3) {}

void ParallelogramPuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  if (n < 3) {
    gdi.FrameRect(xs[0], ys[0], xs[1], ys[1]);
    return;
  }
  PixelPoint corners[4];
  ParallelogramCorners(*GetView(), xs, ys, corners);
  for (int i = 0; i < 4; ++i) {
    const PixelPoint& a = corners[i];
    // The modulo joins corner 3 back to corner 0 and closes the outline.
    const PixelPoint& b = corners[(i + 1) % 4];
    gdi.Line(a.x, a.y, b.x, b.y);
  }
}
