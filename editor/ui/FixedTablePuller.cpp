// Table outlines: straight edges between quarter arcs at the rounded corners.
#include "editor/ui/FixedTablePuller.h"

#include "content/Table.h"
#include "editor/TrackerGeometry.h"
#include "render/GDI.h"

namespace {

constexpr int kArcStep = 10;

}  // namespace

FixedTablePuller::FixedTablePuller(PrintWindow* view, Table* shown, int x, int y)
    : Puller(view, x, y, 2), table(shown) {}

// Being static, it has no view to convert with and relies on the gdi's own mapping.
void FixedTablePuller::DrawOutline(GDI& gdi, int left, int top, int right, int bottom, int corners,
                                   int radius) {
  radius = OutlineRadius({left, top, right, bottom}, corners, radius);
  const int l = gdi.ToDeviceX(left);
  const int t = gdi.ToDeviceY(top);
  const int r = gdi.ToDeviceX(right);
  const int b = gdi.ToDeviceY(bottom);
  // The radius is converted once per axis, so the corners become elliptical where the two scales
  // differ.
  const int rx = gdi.ToDeviceWidth(radius);
  const int ry = gdi.ToDeviceHeight(radius);
  const bool topLeft = corners & kTopLeft;
  const bool topRight = corners & kTopRight;
  const bool bottomRight = corners & kBottomRight;
  const bool bottomLeft = corners & kBottomLeft;
  // Each arc's centre lies one radius inside its corner. With y growing downward, 180 is the left
  // and 270 the top, so this arc joins the left edge to the top edge.
  if (topLeft) gdi.ArcPolyline(l + rx, t + ry, rx, ry, 180, 270, 0, kArcStep);
  if (bottomLeft) gdi.ArcPolyline(l + rx, b - ry, rx, ry, 90, 180, 0, kArcStep);
  if (topRight) gdi.ArcPolyline(r - rx, t + ry, rx, ry, 270, 360, 0, kArcStep);
  if (bottomRight) gdi.ArcPolyline(r - rx, b - ry, rx, ry, 0, 90, 0, kArcStep);
  // An edge stops one radius short at a rounded end only. For a box from (0, 0) to (100, 60) with
  // radius 10 and just the top left rounded, the left edge runs from y 10 to 60.
  gdi.Line(l, topLeft ? t + ry : t, l, bottomLeft ? b - ry : b);
  gdi.Line(r, topRight ? t + ry : t, r, bottomRight ? b - ry : b);
  gdi.Line(topLeft ? l + rx : l, t, topRight ? r - rx : r, t);
  gdi.Line(bottomLeft ? l + rx : l, b, bottomRight ? r - rx : r, b);
}

// The radius is a parameter while the corner flags come from the table, so a caller can show
// another radius.
void FixedTablePuller::DrawTable(GDI& gdi, int dx, int dy, int radius) const {
  int left, top, right, bottom;
  table->GetRect(left, top, right, bottom);
  DrawOutline(gdi, left + dx, top + dy, right + dx, bottom + dy, table->GetCornerFlags(), radius);
}

void FixedTablePuller::DrawShape(GDI& gdi, int /*n*/, const int* /*xs*/, const int* /*ys*/) {
  DrawTable(gdi, 0, 0, table->GetCornerRadius());
}
