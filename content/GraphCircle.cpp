/*
 * Treats a circle as an unrotated ellipse whose two radii SetPoint writes together, so GetPoint
 * can read the radius from rx alone.
 */
#include "content/GraphCircle.h"

GraphCircle::GraphCircle(int cx, int cy, int radius, ConnectGraph* owner, int width, int style,
                         std::int32_t colour)
    : GraphEllipse(kCircle, cx, cy, radius, radius, 0, owner, width, style, colour) {}

void GraphCircle::GetPoint(int index, int& x, int& y) const {
  if (index == 0) {
    x = cx;
    y = cy;
  } else {
    x = y = rx;
  }
}

void GraphCircle::SetPoint(int index, int x, int y) {
  if (index == 0) {
    SetCentre(x, y);
  } else {
    SetRadii(x, x);
  }
}
