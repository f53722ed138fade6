/*
 * Implements a curve piece held as four int16 points: start, end and two controls. The constructor
 * and the point setters finish with UpdateLength, so the stored length follows the shape. PointAt
 * and Distance measure along the polyline that BezierPoints makes of the curve, while drawing
 * hands the four points themselves to the GDI.
 */
#include "content/GraphBezierCurve.h"

#include "base/Geometry.h"
#include "content/PiecePath.h"
#include "render/Bounds.h"
#include "render/GDI.h"

GraphBezierCurve::GraphBezierCurve(int sx, int sy, int ex, int ey, int c1x, int c1y, int c2x,
                                   int c2y, ConnectGraph* owner, int width, int style,
                                   std::int32_t colour)
    : GraphBezierCurve(kBezierCurve, sx, sy, ex, ey, c1x, c1y, c2x, c2y, owner, width, style,
                       colour) {}

// The parameters hide the members of the same name, so each initializer narrows the argument. A
// coordinate must fit in int16: 40000 would be stored as -25536.
GraphBezierCurve::GraphBezierCurve(int type, int sx, int sy, int ex, int ey, int c1x, int c1y,
                                   int c2x, int c2y, ConnectGraph* owner, int width, int style,
                                   std::int32_t colour)
    : BaseGraph(type, owner, width, style, colour),
      sx(static_cast<std::int16_t>(sx)),
      sy(static_cast<std::int16_t>(sy)),
      ex(static_cast<std::int16_t>(ex)),
      ey(static_cast<std::int16_t>(ey)),
      c1x(static_cast<std::int16_t>(c1x)),
      c1y(static_cast<std::int16_t>(c1y)),
      c2x(static_cast<std::int16_t>(c2x)),
      c2y(static_cast<std::int16_t>(c2y)) {
  // Needs all eight coordinates in place, as the length is computed from the members.
  UpdateLength();
}

void GraphBezierCurve::UpdateLength() {
  SetLength(static_cast<int>(BezierLength(sx, sy, ex, ey, c1x, c1y, c2x, c2y)));
}

// Width, style and colour come from the caller and not from the piece, so it can be drawn in other
// attributes than its own.
void GraphBezierCurve::Draw(GDI& gdi, int dx, int dy, int width, int style, std::int32_t colour,
                            int* dashIndex, int* dashRest) const {
  gdi.DrawBezier(sx + dx, sy + dy, ex + dx, ey + dy, c1x + dx, c1y + dy, c2x + dx, c2y + dy, width,
                 style, static_cast<GDI::Colour>(colour), dashIndex, dashRest);
}

void GraphBezierCurve::DrawCurveOutline(GDI& gdi, int dx, int dy) const {
  // The offset is added in document units, before the conversion to device coordinates.
  gdi.BezierCurve(gdi.ToDeviceX(sx + dx), gdi.ToDeviceY(sy + dy), gdi.ToDeviceX(ex + dx),
                  gdi.ToDeviceY(ey + dy), gdi.ToDeviceX(c1x + dx), gdi.ToDeviceY(c1y + dy),
                  gdi.ToDeviceX(c2x + dx), gdi.ToDeviceY(c2y + dy));
  // Only control 1 is marked here; DrawOutline adds the mark of control 2.
  DrawHandleMarkAt(gdi, c1x, c1y, dx, dy);
}

void GraphBezierCurve::DrawOutline(GDI& gdi, int dx, int dy) const {
  DrawCurveOutline(gdi, dx, dy);
  DrawHandleMarkAt(gdi, c2x, c2y, dx, dy);
}

void GraphBezierCurve::GetPoint(int index, int& x, int& y) const {
  switch (index) {
    case 0:
      GetStart(x, y);
      return;
    case 1:
      x = c1x, y = c1y;
      return;
    case 2:
      x = c2x, y = c2y;
      return;
    default:
      GetEnd(x, y);
      return;
  }
}

void GraphBezierCurve::SetPoint(int index, int x, int y) {
  // Each case goes through a setter that recomputes the length, so no caller has to do it.
  switch (index) {
    case 0:
      SetStart(x, y);
      return;
    case 1:
      SetControl1(x, y);
      return;
    case 2:
      SetControl2(x, y);
      return;
    default:
      SetEnd(x, y);
      return;
  }
}

void GraphBezierCurve::SetControl1(int x, int y) {
  c1x = static_cast<std::int16_t>(x);
  c1y = static_cast<std::int16_t>(y);
  UpdateLength();
}

void GraphBezierCurve::SetControl2(int x, int y) {
  c2x = static_cast<std::int16_t>(x);
  c2y = static_cast<std::int16_t>(y);
  UpdateLength();
}

void GraphBezierCurve::GetStart(int& x, int& y) const {
  x = sx;
  y = sy;
}

void GraphBezierCurve::GetEnd(int& x, int& y) const {
  x = ex;
  y = ey;
}

void GraphBezierCurve::SetStart(int x, int y) {
  sx = static_cast<std::int16_t>(x);
  sy = static_cast<std::int16_t>(y);
  UpdateLength();
}

void GraphBezierCurve::SetEnd(int x, int y) {
  ex = static_cast<std::int16_t>(x);
  ey = static_cast<std::int16_t>(y);
  UpdateLength();
}

void GraphBezierCurve::PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const {
  // Three times the step from the start to control 1 is the Bezier curve's derivative at its
  // start, which serves as the Hermite start tangent.
  const float t0x = 3.0f * static_cast<float>(c1x - sx);
  const float t0y = 3.0f * static_cast<float>(c1y - sy);
  if (distance == 0) {
    x = sx;
    y = sy;
    // The direction here is the plain step to control 1. The formula below gives 1200 times that
    // at k = 0, so callers can rely on the direction but not on its magnitude.
    if (dirX != nullptr) *dirX = static_cast<float>(c1x - sx);
    if (dirY != nullptr) *dirY = static_cast<float>(c1y - sy);
    return;
  }
  int* xs = nullptr;
  int* ys = nullptr;
  const int count = BezierPoints(sx, sy, ex, ey, c1x, c1y, c2x, c2y, xs, ys);
  const int k = WalkPolyline(xs, ys, count, distance, x, y);
  // The Hermite curve's derivative at t = k / 20, times 400.
  const float d = static_cast<float>(20 * k - k * k);
  // With t = k / 20, 400t is 20k and 400t² is k², which keeps the weights whole numbers. At k = 10
  // they are d = 100, a = -100 and b = -100; at k = 20 d and a are 0 and b is 400, leaving only
  // the end tangent.
  const float a = static_cast<float>(3 * k * k + 400 - 80 * k);
  const float b = static_cast<float>(3 * k * k - 40 * k);
  const float t1x = 3.0f * static_cast<float>(ex - c2x);
  const float t1y = 3.0f * static_cast<float>(ey - c2y);
  if (dirX != nullptr) *dirX = -6 * d * sx + 6 * d * ex + a * t0x + b * t1x;
  if (dirY != nullptr) *dirY = -6 * d * sy + 6 * d * ey + a * t0y + b * t1y;
}

// A shift leaves the shape alone, so the length is not recomputed. All four points must move
// together for that to hold.
void GraphBezierCurve::Move(int dx, int dy) {
  sx = static_cast<std::int16_t>(sx + dx);
  sy = static_cast<std::int16_t>(sy + dy);
  ex = static_cast<std::int16_t>(ex + dx);
  ey = static_cast<std::int16_t>(ey + dy);
  c1x = static_cast<std::int16_t>(c1x + dx);
  c1y = static_cast<std::int16_t>(c1y + dy);
  c2x = static_cast<std::int16_t>(c2x + dx);
  c2y = static_cast<std::int16_t>(c2y + dy);
}

int GraphBezierCurve::Distance(int x, int y) const {
  int* xs = nullptr;
  int* ys = nullptr;
  const int count = BezierPoints(sx, sy, ex, ey, c1x, c1y, c2x, c2y, xs, ys);
  return PolylineDistance(xs, ys, count, x, y);
}

void GraphBezierCurve::NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const {
  // Listed in the index order of GetPoint and SetPoint, so a handle number is also a point index.
  const int hx[4] = {sx, c1x, c2x, ex};
  const int hy[4] = {sy, c1y, c2y, ey};
  NearestHandle(hx, hy, 4, x, y, distance, handle);
  isPoint = true;
}

// Takes the piece's own width and style, whatever attributes Draw is given.
void GraphBezierCurve::GetBounds(int& left, int& top, int& right, int& bottom) const {
  BezierBounds(sx, sy, ex, ey, c1x, c1y, c2x, c2y, GetWidth(), GetStyle(), left, top, right,
               bottom);
}
