/*
 * Keeps a straight piece as two 16-bit end points and hands the geometry to shared helpers.
 * SetPoint goes through SetStart and SetEnd, which renew the length held by the base class after
 * each change. Moving both ends together leaves the length alone. The walk along the line is
 * static, so that a piece which has become straight can use it too.
 */
#include "content/GraphLine.h"

#include "base/Geometry.h"
#include "content/PiecePath.h"
#include "render/Bounds.h"
#include "render/GDI.h"

GraphLine::GraphLine(int x1, int y1, int x2, int y2, ConnectGraph* owner, int width, int style,
                     std::int32_t colour)
    : BaseGraph(kLine, owner, width, style, colour),
      x1(static_cast<std::int16_t>(x1)),
      y1(static_cast<std::int16_t>(y1)),
      x2(static_cast<std::int16_t>(x2)),
      y2(static_cast<std::int16_t>(y2)) {
  UpdateLength();
}

// Needed after a change of one end; the base class would otherwise keep the old length.
void GraphLine::UpdateLength() { SetLength(PointDistance(x1, y1, x2, y2)); }

void GraphLine::Draw(GDI& gdi, int dx, int dy, int width, int style, std::int32_t colour,
                     int* dashIndex, int* dashRest) const {
  gdi.DrawLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy, width, style, static_cast<GDI::Colour>(colour),
               dashIndex, dashRest);
}

void GraphLine::DrawOutline(GDI& gdi, int dx, int dy) const {
  // The offset is added in document coordinates, before the conversion to device coordinates.
  gdi.Line(gdi.ToDeviceX(x1 + dx), gdi.ToDeviceY(y1 + dy), gdi.ToDeviceX(x2 + dx),
           gdi.ToDeviceY(y2 + dy));
}

void GraphLine::GetPoint(int index, int& x, int& y) const {
  if (index == 0) {
    GetStart(x, y);
  } else {
    GetEnd(x, y);
  }
}

void GraphLine::SetPoint(int index, int x, int y) {
  if (index == 0) {
    SetStart(x, y);
  } else {
    SetEnd(x, y);
  }
}

void GraphLine::GetStart(int& x, int& y) const {
  x = x1;
  y = y1;
}

void GraphLine::GetEnd(int& x, int& y) const {
  x = x2;
  y = y2;
}

void GraphLine::SetStart(int x, int y) {
  x1 = static_cast<std::int16_t>(x);
  y1 = static_cast<std::int16_t>(y);
  UpdateLength();
}

void GraphLine::SetEnd(int x, int y) {
  x2 = static_cast<std::int16_t>(x);
  y2 = static_cast<std::int16_t>(y);
  UpdateLength();
}

// The direction is the plain difference of the ends, not a unit vector, and does not depend on the
// distance. From (10, 20) to (40, 60) it is (30, 40); for two equal ends it is (0, 0). Either
// pointer may be null.
void GraphLine::PointAtAlongLine(int x1, int y1, int x2, int y2, int distance, int& x, int& y,
                                 float* dirX, float* dirY) {
  PointAlongLine(x1, y1, x2, y2, distance, x, y);
  if (dirX != nullptr) *dirX = static_cast<float>(x2 - x1);
  if (dirY != nullptr) *dirY = static_cast<float>(y2 - y1);
}

void GraphLine::PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const {
  PointAtAlongLine(x1, y1, x2, y2, distance, x, y, dirX, dirY);
}

// Both ends get the same shift, so the length stays valid.
void GraphLine::Move(int dx, int dy) {
  x1 = static_cast<std::int16_t>(x1 + dx);
  y1 = static_cast<std::int16_t>(y1 + dy);
  x2 = static_cast<std::int16_t>(x2 + dx);
  y2 = static_cast<std::int16_t>(y2 + dy);
}

int GraphLine::Distance(int x, int y) const { return PointSegmentDistance(x, y, x1, y1, x2, y2); }

// The arrays are in the order of the indices of GetPoint, so a handle found here can be passed to
// SetPoint.
void GraphLine::NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const {
  const int hx[2] = {x1, x2};
  const int hy[2] = {y1, y2};
  NearestHandle(hx, hy, 2, x, y, distance, handle);
  isPoint = true;
}

void GraphLine::GetBounds(int& left, int& top, int& right, int& bottom) const {
  ThickLineBounds(x1, y1, x2, y2, GetWidth(), GetStyle(), left, top, right, bottom);
}
