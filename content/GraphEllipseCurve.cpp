/*
 * Keeps an arc of a turned ellipse as seven 16-bit numbers and works out points, ends, bounds and
 * distances from them when asked. The length is the one derived value handed to the base class, so
 * the constructor and each setter finish with UpdateLength. SetPoint only picks the setter that
 * belongs to an index. Outline, hit test and walk share one method: ArcPoints turns the arc into a
 * polyline, with a step of 20, 18 or 1 degrees as the precision demands.
 */
#include "content/GraphEllipseCurve.h"

#include "base/Geometry.h"
#include "content/PiecePath.h"
#include "render/Bounds.h"
#include "render/GDI.h"
#include "render/LineDrawing.h"

GraphEllipseCurve::GraphEllipseCurve(int cx, int cy, int rx, int ry, int start, int end,
                                     int rotation, ConnectGraph* owner, int width, int style,
                                     std::int32_t colour)
    : GraphEllipseCurve(kEllipseCurve, cx, cy, rx, ry, start, end, rotation, owner, width, style,
                        colour) {}

// Takes the type code from the caller, so that derived types can share the set-up. In the
// initialisers the name in brackets is the int parameter, the one outside it the 16-bit member.
GraphEllipseCurve::GraphEllipseCurve(int type, int cx, int cy, int rx, int ry, int start, int end,
                                     int rotation, ConnectGraph* owner, int width, int style,
                                     std::int32_t colour)
    : BaseGraph(type, owner, width, style, colour),
      cx(static_cast<std::int16_t>(cx)),
      cy(static_cast<std::int16_t>(cy)),
      rx(static_cast<std::int16_t>(rx)),
      ry(static_cast<std::int16_t>(ry)),
      start(static_cast<std::int16_t>(start)),
      end(static_cast<std::int16_t>(end)),
      rotation(static_cast<std::int16_t>(rotation)) {
  // UpdateLength reads the members, so it has to wait until they are all set.
  UpdateLength();
}

// To be called after any change of radii, angles or rotation; otherwise the base class keeps the
// length of the old shape.
void GraphEllipseCurve::UpdateLength() {
  SetLength(ArcLength(cx, cy, rx, ry, start, end, rotation));
}

void GraphEllipseCurve::Draw(GDI& gdi, int dx, int dy, int width, int style, std::int32_t colour,
                             int* dashIndex, int* dashRest) const {
  gdi.DrawArc(cx + dx, cy + dy, rx, ry, start, end, rotation, width, style,
              static_cast<GDI::Colour>(colour), dashIndex, dashRest);
}

void GraphEllipseCurve::DrawOutline(GDI& gdi, int dx, int dy) const {
  // The mark takes the plain centre and the offset apart, while ArcPoints below has no offset
  // parameters and gets the centre already shifted.
  DrawHandleMarkAt(gdi, cx, cy, dx, dy);
  int* xs = nullptr;
  int* ys = nullptr;
  const int count = ArcPoints(cx + dx, cy + dy, rx, ry, start, end, rotation, 20, xs, ys);
  DrawDevicePolyline(gdi, xs, ys, count);
}

void GraphEllipseCurve::GetPoint(int index, int& x, int& y) const {
  switch (index) {
    case 0:
      x = cx, y = cy;
      return;
    case 1:
      x = rx, y = ry;
      return;
    case 2:
      x = y = start;
      return;
    case 3:
      x = y = end;
      return;
    default:
      x = y = rotation;
      return;
  }
}

void GraphEllipseCurve::SetPoint(int index, int x, int y) {
  switch (index) {
    case 0:
      SetCentre(x, y);
      return;
    case 1:
      SetRadii(x, y);
      return;
    case 2:
      SetStartAngle(x);
      return;
    case 3:
      SetEndAngle(x);
      return;
    default:
      SetRotation(x);
      return;
  }
}

// A value outside -32768 to 32767 does not survive the narrowing, here and in the other setters.
void GraphEllipseCurve::SetCentre(int x, int y) {
  cx = static_cast<std::int16_t>(x);
  cy = static_cast<std::int16_t>(y);
  UpdateLength();
}

void GraphEllipseCurve::SetRadii(int x, int y) {
  rx = static_cast<std::int16_t>(x);
  ry = static_cast<std::int16_t>(y);
  UpdateLength();
}

void GraphEllipseCurve::SetStartAngle(int angle) {
  start = static_cast<std::int16_t>(angle);
  UpdateLength();
}

void GraphEllipseCurve::SetEndAngle(int angle) {
  end = static_cast<std::int16_t>(angle);
  UpdateLength();
}

void GraphEllipseCurve::SetRotation(int angle) {
  rotation = static_cast<std::int16_t>(angle);
  UpdateLength();
}

void GraphEllipseCurve::GetStart(int& x, int& y) const {
  EllipsePoint(cx, cy, rx, ry, rotation, start, x, y);
}

void GraphEllipseCurve::GetEnd(int& x, int& y) const {
  EllipsePoint(cx, cy, rx, ry, rotation, end, x, y);
}

// Static and free of members, so that another piece can walk its own arc with it. Both direction
// pointers may be null. The direction is not brought to unit length: its size depends on the
// radii.
void GraphEllipseCurve::PointAtAlongArc(int cx, int cy, int rx, int ry, int start, int end,
                                        int rotation, int distance, int& x, int& y, float* dirX,
                                        float* dirY) {
  int* xs = nullptr;
  int* ys = nullptr;
  const int count = ArcPoints(cx, cy, rx, ry, start, end, rotation, 1, xs, ys);
  const int k = WalkPolyline(xs, ys, count, distance, x, y);
  const bool backwards = start > end;
  // With a step of one degree, the index k from the walk is also the number of degrees passed.
  // From 90 to 0 with k = 30 the angle reached is 60.
  const int angle = backwards ? start - k : start + k;
  // The derivative of (rx cos a, ry sin a) by the angle. For both radii 100 and angle 30 it is
  // about (-50, 86.6).
  float u = -static_cast<float>(rx) * SinDeg(angle);
  float v = static_cast<float>(ry) * CosDeg(angle);
  // The derivative points toward growing angles, so an arc that runs downward needs the opposite
  // sign.
  if (backwards) {
    u = -u;
    v = -v;
  }
  // The tangent was found on the unturned ellipse and is now turned by the same rotation as the
  // points.
  if (rotation != 0) {
    const float c = CosDeg(rotation);
    const float s = SinDeg(rotation);
    // The old u is still needed for v, hence the temporary.
    const float turnedU = c * u - s * v;
    v = s * u + c * v;
    u = turnedU;
  }
  if (dirX != nullptr) *dirX = u;
  if (dirY != nullptr) *dirY = v;
}

void GraphEllipseCurve::PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const {
  PointAtAlongArc(cx, cy, rx, ry, start, end, rotation, distance, x, y, dirX, dirY);
}

// A shift changes neither shape nor length, so UpdateLength is not called.
void GraphEllipseCurve::Move(int dx, int dy) {
  cx = static_cast<std::int16_t>(cx + dx);
  cy = static_cast<std::int16_t>(cy + dy);
}

int GraphEllipseCurve::Distance(int x, int y) const {
  int* xs = nullptr;
  int* ys = nullptr;
  const int count = ArcPoints(cx, cy, rx, ry, start, end, rotation, 18, xs, ys);
  return PolylineDistance(xs, ys, count, x, y);
}

void GraphEllipseCurve::NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const {
  int px = 0, py = 0;
  GetStart(px, py);
  distance = PointDistance(x, y, px, py);
  handle = 2;
  GetEnd(px, py);
  const int toEnd = PointDistance(x, y, px, py);
  // The strict comparisons settle ties: start before end, and either end before the arc. With 5 to
  // the start, 9 to the end and 5 to the arc, the handle stays 2.
  if (toEnd < distance) {
    distance = toEnd;
    handle = 3;
  }
  const int toArc = Distance(x, y);
  if (toArc < distance) {
    distance = toArc;
    handle = 1;
  }
  isPoint = false;
}

void GraphEllipseCurve::GetBounds(int& left, int& top, int& right, int& bottom) const {
  // Uses the piece's own width and style, whereas Draw gets both from its caller.
  ArcBounds(cx, cy, rx, ry, start, end, rotation, GetWidth(), GetStyle(), left, top, right, bottom);
}
