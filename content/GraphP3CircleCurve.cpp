/*
 * Keeps three points as the master data and derives a circle from them, or falls back to the
 * straight line from start to end. UpdateArc is the one place where this is decided: it sets the
 * flag arc, the circle and the length together, and has to run after each change of a single
 * point. Drawing, walking, hit test and bounds then branch on the flag and use either the arc
 * helpers, with equal radii and no rotation, or the line helpers.
 */
#include "content/GraphP3CircleCurve.h"

#include "base/Geometry.h"
#include "content/GraphEllipseCurve.h"
#include "content/GraphLine.h"
#include "content/PiecePath.h"
#include "render/Bounds.h"
#include "render/GDI.h"
#include "render/LineDrawing.h"

GraphP3CircleCurve::GraphP3CircleCurve(int sx, int sy, int ex, int ey, int px, int py,
                                       ConnectGraph* owner, int width, int style,
                                       std::int32_t colour)
    : BaseGraph(kP3CircleCurve, owner, width, style, colour),
      sx(static_cast<std::int16_t>(sx)),
      sy(static_cast<std::int16_t>(sy)),
      ex(static_cast<std::int16_t>(ex)),
      ey(static_cast<std::int16_t>(ey)),
      px(static_cast<std::int16_t>(px)),
      py(static_cast<std::int16_t>(py)) {
  // The circle is computed from the 16-bit members, so these must be set first.
  UpdateArc();
}

void GraphP3CircleCurve::UpdateArc() {
  int x = 0, y = 0, r = 0, a0 = 0, a1 = 0;
  // The result says whether the points give an arc. For (0, 0), (100, 0) and the pass point (50,
  // 0) they lie on one line, so arc is false and the length becomes that of the line.
  arc = CircleFromThreePoints(sx, sy, ex, ey, px, py, x, y, r, a0, a1);
  cx = static_cast<std::int16_t>(x);
  cy = static_cast<std::int16_t>(y);
  radius = static_cast<std::int16_t>(r);
  start = static_cast<std::int16_t>(a0);
  end = static_cast<std::int16_t>(a1);
  // Comes last, because UpdateLength reads the flag and the circle stored above.
  UpdateLength();
}

void GraphP3CircleCurve::UpdateLength() {
  SetLength(arc ? ArcLength(cx, cy, radius, radius, start, end, 0) : PointDistance(sx, sy, ex, ey));
}

// Hands out the stored circle as it is; the values describe the piece only while IsArc is true.
void GraphP3CircleCurve::GetCircle(int& x, int& y, int& r, int& startAngle, int& endAngle) const {
  x = cx;
  y = cy;
  r = radius;
  startAngle = start;
  endAngle = end;
}

void GraphP3CircleCurve::Draw(GDI& gdi, int dx, int dy, int width, int style, std::int32_t colour,
                              int* dashIndex, int* dashRest) const {
  const auto c = static_cast<GDI::Colour>(colour);
  // The pass point plays no part in the straight case: the line runs directly from start to end.
  if (arc) {
    gdi.DrawArc(cx + dx, cy + dy, radius, radius, start, end, 0, width, style, c, dashIndex,
                dashRest);
  } else {
    gdi.DrawLine(sx + dx, sy + dy, ex + dx, ey + dy, width, style, c, dashIndex, dashRest);
  }
}

void GraphP3CircleCurve::DrawOutline(GDI& gdi, int dx, int dy) const {
  // The mark is drawn in both cases, so the pass point stays visible when the piece is a straight
  // line.
  DrawHandleMarkAt(gdi, px, py, dx, dy);
  if (arc) {
    int* xs = nullptr;
    int* ys = nullptr;
    const int count = ArcPoints(cx + dx, cy + dy, radius, radius, start, end, 0, 2, xs, ys);
    DrawDevicePolyline(gdi, xs, ys, count);
  } else {
    gdi.Line(gdi.ToDeviceX(sx + dx), gdi.ToDeviceY(sy + dy), gdi.ToDeviceX(ex + dx),
             gdi.ToDeviceY(ey + dy));
  }
}

void GraphP3CircleCurve::GetPoint(int index, int& x, int& y) const {
  switch (index) {
    case 0:
      x = sx, y = sy;
      return;
    case 1:
      x = ex, y = ey;
      return;
    default:
      x = px, y = py;
      return;
  }
}

void GraphP3CircleCurve::SetPoint(int index, int x, int y) {
  switch (index) {
    case 0:
      SetStart(x, y);
      return;
    case 1:
      SetEnd(x, y);
      return;
    default:
      // The pass point has no setter of its own, so the circle is renewed here; SetStart and
      // SetEnd do the same for the other two points.
      px = static_cast<std::int16_t>(x);
      py = static_cast<std::int16_t>(y);
      UpdateArc();
      return;
  }
}

void GraphP3CircleCurve::GetStart(int& x, int& y) const {
  x = sx;
  y = sy;
}

void GraphP3CircleCurve::GetEnd(int& x, int& y) const {
  x = ex;
  y = ey;
}

void GraphP3CircleCurve::SetStart(int x, int y) {
  sx = static_cast<std::int16_t>(x);
  sy = static_cast<std::int16_t>(y);
  UpdateArc();
}

void GraphP3CircleCurve::SetEnd(int x, int y) {
  ex = static_cast<std::int16_t>(x);
  ey = static_cast<std::int16_t>(y);
  UpdateArc();
}

// Both static walks leave the direction unnormalised, so its size differs between an arc and a
// line.
void GraphP3CircleCurve::PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const {
  if (arc) {
    GraphEllipseCurve::PointAtAlongArc(cx, cy, radius, radius, start, end, 0, distance, x, y, dirX,
                                       dirY);
  } else {
    GraphLine::PointAtAlongLine(sx, sy, ex, ey, distance, x, y, dirX, dirY);
  }
}

// The centre has to move along with the points, since it is not derived again. Radius, angles and
// length do not change with a shift, and leaving them alone avoids a new rounding. In the straight
// case the centre moves too, but is not used.
void GraphP3CircleCurve::Move(int dx, int dy) {
  sx = static_cast<std::int16_t>(sx + dx);
  sy = static_cast<std::int16_t>(sy + dy);
  ex = static_cast<std::int16_t>(ex + dx);
  ey = static_cast<std::int16_t>(ey + dy);
  px = static_cast<std::int16_t>(px + dx);
  py = static_cast<std::int16_t>(py + dy);
  cx = static_cast<std::int16_t>(cx + dx);
  cy = static_cast<std::int16_t>(cy + dy);
}

int GraphP3CircleCurve::Distance(int x, int y) const {
  // Without an arc the circle is not to be used, so the distance is taken to the segment.
  if (!arc) return PointSegmentDistance(x, y, sx, sy, ex, ey);
  int* xs = nullptr;
  int* ys = nullptr;
  const int count = ArcPoints(cx, cy, radius, radius, start, end, 0, 1, xs, ys);
  return PolylineDistance(xs, ys, count, x, y);
}

void GraphP3CircleCurve::NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const {
  // Same order as the indices of GetPoint, so the handle fits SetPoint. The pass point is a real
  // point here, hence isPoint is true for all three.
  const int hx[3] = {sx, ex, px};
  const int hy[3] = {sy, ey, py};
  NearestHandle(hx, hy, 3, x, y, distance, handle);
  isPoint = true;
}

void GraphP3CircleCurve::GetBounds(int& left, int& top, int& right, int& bottom) const {
  if (arc) {
    ArcBounds(cx, cy, radius, radius, start, end, 0, GetWidth(), GetStyle(), left, top, right,
              bottom);
  } else {
    ThickLineBounds(sx, sy, ex, ey, GetWidth(), GetStyle(), left, top, right, bottom);
  }
}
