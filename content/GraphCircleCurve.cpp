/*
 * Treats an arc of a circle as an elliptic arc with equal radii and zero rotation, and offers its
 * radius and angles as points.
 */
#include "content/GraphCircleCurve.h"

GraphCircleCurve::GraphCircleCurve(int cx, int cy, int radius, int start, int end,
                                   ConnectGraph* owner, int width, int style, std::int32_t colour)
    : GraphEllipseCurve(kCircleCurve, cx, cy, radius, radius, start, end, 0, owner, width, style,
                        colour) {}

void GraphCircleCurve::GetPoint(int index, int& x, int& y) const {
  switch (index) {
    case 0:
      x = cx, y = cy;
      return;
    case 1:
      // The number fills both coordinates, so the pair can go back through SetPoint, which ignores
      // y here.
      x = y = rx;
      return;
    case 2:
      x = y = start;
      return;
    default:
      x = y = end;
      return;
  }
}

void GraphCircleCurve::SetPoint(int index, int x, int y) {
  switch (index) {
    case 0:
      SetCentre(x, y);
      return;
    case 1:
      SetRadii(x, x);
      return;
    case 2:
      SetStartAngle(x);
      return;
    default:
      SetEndAngle(x);
      return;
  }
}
