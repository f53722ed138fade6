/*
 * Builds a whole ellipse on top of the elliptic arc by fixing its angles at 0 and 360. The public
 * constructor passes kEllipse to the protected one, through which derived classes can pass their
 * own type. The point methods offer centre, radii and rotation, but not the angles.
 */
#include "content/GraphEllipse.h"

GraphEllipse::GraphEllipse(int cx, int cy, int rx, int ry, int rotation, ConnectGraph* owner,
                           int width, int style, std::int32_t colour)
    : GraphEllipse(kEllipse, cx, cy, rx, ry, rotation, owner, width, style, colour) {}

GraphEllipse::GraphEllipse(int type, int cx, int cy, int rx, int ry, int rotation,
                           ConnectGraph* owner, int width, int style, std::int32_t colour)
    : GraphEllipseCurve(type, cx, cy, rx, ry, 0, 360, rotation, owner, width, style, colour) {}

void GraphEllipse::GetPoint(int index, int& x, int& y) const {
  switch (index) {
    case 0:
      x = cx, y = cy;
      return;
    case 1:
      x = rx, y = ry;
      return;
    default:
      x = y = rotation;
      return;
  }
}

void GraphEllipse::SetPoint(int index, int x, int y) {
  switch (index) {
    case 0:
      SetCentre(x, y);
      return;
    case 1:
      SetRadii(x, y);
      return;
    default:
      SetRotation(x);
      return;
  }
}

void GraphEllipse::NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const {
  GraphEllipseCurve::NearestEnd(x, y, distance, handle, isPoint);
  // The arc's answer supplies the distance and isPoint; only its handle number is replaced, so
  // that it fits this class's own numbering.
  handle = 1;
}
