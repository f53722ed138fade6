/*
 * Presents a cubic Bezier curve as a piece of three points by keeping both control points of the
 * base class at one place. The constructor passes the point twice, SetPoint writes it twice, and
 * NearestEnd translates the handles of the base class to the shorter numbering.
 */
#include "content/GraphZavonCurve.h"

GraphZavonCurve::GraphZavonCurve(int sx, int sy, int ex, int ey, int cx, int cy,
                                 ConnectGraph* owner, int width, int style, std::int32_t colour)
    : GraphBezierCurve(kZavonCurve, sx, sy, ex, ey, cx, cy, cx, cy, owner, width, style, colour) {}

void GraphZavonCurve::DrawOutline(GDI& gdi, int dx, int dy) const { DrawCurveOutline(gdi, dx, dy); }

void GraphZavonCurve::GetPoint(int index, int& x, int& y) const {
  switch (index) {
    case 0:
      GetStart(x, y);
      return;
    case 1:
      x = c1x, y = c1y;
      return;
    default:
      GetEnd(x, y);
      return;
  }
}

void GraphZavonCurve::SetPoint(int index, int x, int y) {
  switch (index) {
    case 0:
      SetStart(x, y);
      return;
    case 1:
      // The second control point is written first, so that it is already in place when SetControl1
      // works on the curve.
      c2x = static_cast<std::int16_t>(x);
      c2y = static_cast<std::int16_t>(y);
      SetControl1(x, y);
      return;
    default:
      SetEnd(x, y);
      return;
  }
}

void GraphZavonCurve::NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const {
  GraphBezierCurve::NearestEnd(x, y, distance, handle, isPoint);
  // The end, 3, becomes 2 and the second control point, 2, becomes 1; 0 and 1 stay. The else keeps
  // a 3 from being translated twice.
  if (handle == 3) {
    handle = 2;
  } else if (handle == 2) {
    handle = 1;
  }
}
