// Whole-degree trigonometry and the integer geometry of shapes, frames and images.
#include "base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The single-precision sine of 0..90 degrees; shapes and rotated text take thousands of these
// while drawing, so no library call is made per value.
constexpr float kSine[91] = {
    0.0f,         0.0174524058f, 0.0348994955f, 0.0523359552f, 0.0697564706f, 0.0871557444f,
    0.104528464f, 0.121869341f,  0.139173105f,  0.156434461f,  0.173648179f,  0.190808997f,
    0.207911685f, 0.224951059f,  0.241921902f,  0.258819044f,  0.275637358f,  0.29237169f,
    0.309017003f, 0.325568169f,  0.342020154f,  0.35836795f,   0.37460658f,   0.390731126f,
    0.406736642f, 0.42261827f,   0.438371152f,  0.453990489f,  0.469471574f,  0.484809607f,
    0.5f,         0.515038073f,  0.529919267f,  0.544639051f,  0.559192896f,  0.57357645f,
    0.587785244f, 0.601815045f,  0.615661502f,  0.629320383f,  0.642787635f,  0.656059027f,
    0.669130623f, 0.681998372f,  0.694658399f,  0.707106769f,  0.719339788f,  0.7313537f,
    0.74314481f,  0.754709601f,  0.766044438f,  0.777145982f,  0.788010776f,  0.798635483f,
    0.809017003f, 0.819152057f,  0.829037547f,  0.838670552f,  0.848048091f,  0.857167304f,
    0.866025388f, 0.874619722f,  0.882947564f,  0.891006529f,  0.898794055f,  0.906307817f,
    0.91354543f,  0.920504868f,  0.927183867f,  0.933580399f,  0.939692616f,  0.945518553f,
    0.95105654f,  0.956304729f,  0.96126169f,   0.965925813f,  0.970295727f,  0.974370062f,
    0.978147626f, 0.981627166f,  0.98480773f,   0.987688363f,  0.990268052f,  0.992546141f,
    0.994521916f, 0.99619472f,   0.997564077f,  0.99862951f,   0.999390841f,  0.99984771f,
    1.0f,
};

int Trunc(float value) { return static_cast<int>(value); }

// Width of the range spanned by 0, a, b and a + b: one side of a turned box's bounding box.
int Span(int a, int b) { return std::max({0, a, b, a + b}) - std::min({0, a, b, a + b}); }

// The direction in 0..89 of an axis of the conic A x^2 + 2B xy + E y^2 (B not 0).
int AxisRotation(float a, float b, float e) {
  float t = (a - e) / b / 256;
  float u = (t - std::sqrt(t * t + 1.0f / 16384)) * -2097152;
  int rotation = u > 268435456.0f ? VectorAngle(0, u) : VectorAngle(16384, u);
  while (rotation < 0) rotation += 90;
  while (rotation >= 90) rotation -= 90;
  return rotation;
}

// The semi-axes of the ellipse A x^2 + 2B xy + E y^2 = n, paired with the axis through the unit
// direction (c, s) (the rotation, which whole degrees leave up to a degree off the true axis)
// and the axis across it. The form's determinant is n / areaScale^2, so the smaller eigenvalue
// follows from the larger without the difference that would cancel, and nothing vanishing is
// divided by anything vanishing.
void SemiAxes(float n, float areaScale, float a, float b, float e, float c, float s, int& along,
              int& across) {
  float half = (a - e) / 2;
  float large = (a + e) / 2 + std::sqrt(half * half + b * b);
  int shortAxis = large > 0 ? Trunc(std::sqrt(n / large)) : 0;
  int longAxis = Trunc(std::sqrt(large) * areaScale);
  // The form grows fastest along the short axis: which side of the mean it takes in the
  // direction (c, s) tells the axes apart.
  bool alongShort = half * (c * c - s * s) + b * 2 * c * s > 0;
  along = alongShort ? shortAxis : longAxis;
  across = alongShort ? longAxis : shortAxis;
}

}  // namespace

float SinDeg(int degrees) {
  // Reducing first keeps the negation below from overflowing.
  int a = degrees % 360;
  bool negative = a < 0;
  if (negative) a = -a;
  int quadrant = a / 90;
  int rest = a % 90;
  float value = kSine[quadrant == 1 || quadrant == 3 ? 90 - rest : rest];
  if (quadrant >= 2) value = -value;
  return negative ? -value : value;
}

float CosDeg(int degrees) { return SinDeg(degrees % 360 + 90); }

int VectorAngle(float dx, float dy) {
  bool negativeX = dx < 0;
  bool negativeY = dy < 0;
  if (negativeX || negativeY) {
    int angle = VectorAngle(std::fabs(dx), std::fabs(dy));
    if (negativeX && negativeY) return 180 + angle;
    if (negativeX) return 180 - angle;
    return angle == 0 ? 0 : 360 - angle;
  }
  if (dx < dy) return 90 - VectorAngle(dy, dx);
  if (dx != 0) {
    dy = dy * 16384 / dx;
    dx = 16384;
  }
  if (Trunc(dy) == 0) return 0;
  if (Trunc(dx) == 0) return 90;
  // Above about 23 degrees the cubic below drifts: turn back by the angle whose tangent is
  // 17/40 (23 degrees) and measure again.
  if (dy * 10000 / dx > 4245) return VectorAngle(40 * dx + 17 * dy, 40 * dy - 17 * dx) + 23;
  return (Trunc((3 * dx - dy) * dy / dx * (3 * dx + dy) / dx * 834 / dx) + 15) / 131;
}

float VectorLength(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

int PointSegmentDistance(int px, int py, int x1, int y1, int x2, int y2) {
  float ex = static_cast<float>(x2 - x1);
  float ey = static_cast<float>(y2 - y1);
  float vx = static_cast<float>(px - x1);
  float vy = static_cast<float>(py - y1);
  float length = VectorLength(ex, ey);
  float toFirst = VectorLength(vx, vy);
  if (length <= 1) return Trunc(toFirst);
  float along = (ex * vx + ey * vy) / length;
  if (along <= 0 || along >= length) {
    float toSecond = VectorLength(static_cast<float>(px - x2), static_cast<float>(py - y2));
    return std::min(Trunc(toFirst), Trunc(toSecond));
  }
  // For a point on the segment rounding can leave the square a hair below 0.
  float square = toFirst * toFirst - along * along;
  return square > 0 ? Trunc(std::sqrt(square)) : 0;
}

int PointRectDistance(int px, int py, int left, int top, int right, int bottom) {
  return std::min({PointSegmentDistance(px, py, left, top, left, bottom),
                   PointSegmentDistance(px, py, right, top, right, bottom),
                   PointSegmentDistance(px, py, left, top, right, top),
                   PointSegmentDistance(px, py, left, bottom, right, bottom)});
}

void OrderCorners(int& left, int& top, int& right, int& bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

void EllipsePoint(int cx, int cy, int rx, int ry, int rotation, int angle, int& x, int& y) {
  int px = Trunc(CosDeg(angle) * rx);
  int py = Trunc(SinDeg(angle) * ry);
  float c = CosDeg(rotation);
  float s = SinDeg(rotation);
  x = cx + Trunc(c * px - s * py);
  y = cy + Trunc(py * c + px * s);
}

bool CircleFromThreePoints(int x1, int y1, int x2, int y2, int x3, int y3, int& cx, int& cy, int& r,
                           int& start, int& end) {
  // Double precision: the cubic terms pass the 32-bit range for page-sized coordinates.
  double g = static_cast<double>(x1) * (y3 - y2) + static_cast<double>(y2 - y1) * x3 +
             static_cast<double>(x2) * (y1 - y3);
  if (g == 0) return false;
  double cubic = static_cast<double>(y3 - y2) * (y1 - y2) * (y1 - y3) +
                 static_cast<double>(y1 - y2) * (x1 - x3) * (x1 + x3) -
                 static_cast<double>(y1 - y3) * (x1 - x2) * (x1 + x2);
  cx = static_cast<int>(cubic / g / 2);
  // Any two of the points at different heights fix the centre's height.
  int qx = y1 != y2 ? x2 : x3;
  int qy = y1 != y2 ? y2 : y3;
  cy = static_cast<int>(
      (static_cast<double>(x1 - qx) * (x1 + qx - 2.0 * cx) / (y1 - qy) + y1 + qy) / 2);
  r = Trunc((VectorLength(static_cast<float>(x1 - cx), static_cast<float>(y1 - cy)) +
             VectorLength(static_cast<float>(x2 - cx), static_cast<float>(y2 - cy))) /
            2);
  if (r <= 0) return false;
  start = VectorAngle(static_cast<float>(x1 - cx), static_cast<float>(y1 - cy));
  end = VectorAngle(static_cast<float>(x2 - cx), static_cast<float>(y2 - cy));
  int third = VectorAngle(static_cast<float>(x3 - cx), static_cast<float>(y3 - cy));
  if (third < std::min(start, end) || third > std::max(start, end)) {
    (start <= end ? start : end) += 360;
  }
  return true;
}

void ScaleEllipseArc(int oldWidth, int oldHeight, int newWidth, int newHeight, int& rx, int& ry,
                     int& rotation, int& start, int& end) {
  if (newWidth == 0 || newHeight == 0) {
    rx = ry = 0;
    return;
  }
  float fx = static_cast<float>(newWidth) / static_cast<float>(oldWidth == 0 ? 1 : oldWidth);
  float fy = static_cast<float>(newHeight) / static_cast<float>(oldHeight == 0 ? 1 : oldHeight);
  if (rotation == 0) {
    rx = Trunc(rx * fx);
    ry = Trunc(ry * fy);
    return;
  }
  // The ellipse as the form A x^2 + 2B xy + E y^2 = X^2Y^2, with the stretch applied to it.
  float bigX = static_cast<float>(rx);
  float bigY = static_cast<float>(ry);
  float c = CosDeg(rotation);
  float s = SinDeg(rotation);
  float d = bigY * bigY - bigX * bigX;
  float a = (d * c * c + bigX * bigX) / (fx * fx);
  float b = d * c * s / (fx * fy);
  float e = (d * s * s + bigX * bigX) / (fy * fy);
  int newRotation = b == 0 ? 0 : AxisRotation(a, b, e);
  float nc = CosDeg(newRotation);
  float ns = SinDeg(newRotation);
  // The true semi-axes of the stretched ellipse, so that no quotient of two vanishing terms
  // arises when the axes lie at 45 degrees.
  float n = bigX * bigX * bigY * bigY;
  int newRx = 0;
  int newRy = 0;
  SemiAxes(n, std::fabs(fx * fy), a, b, e, nc, ns, newRx, newRy);

  // The arc's ends: the stretched end points in the new axes, as parameter angles of the new
  // ellipse (u / rx against v / ry, both scaled by rx * ry so that a radius of 0 divides
  // nothing).
  auto newAngle = [&](int angle) {
    float x = (bigX * CosDeg(angle) * c - bigY * SinDeg(angle) * s) * fx;
    float y = (bigX * CosDeg(angle) * s + bigY * SinDeg(angle) * c) * fy;
    float u = nc * x + ns * y;
    float v = nc * y - ns * x;
    return VectorAngle(u * static_cast<float>(newRy), v * static_cast<float>(newRx));
  };
  int newStart = newAngle(start);
  int newEnd = newAngle(end);
  if (start < end && newEnd <= newStart) newEnd += 360;
  if (start > end && newEnd >= newStart) newStart += 360;
  rx = newRx;
  ry = newRy;
  rotation = newRotation;
  start = newStart;
  end = newEnd;
}

void RotateVector(int angle, int& w, int& h) {
  if (angle == 0) return;
  float c = CosDeg(angle);
  float s = SinDeg(angle);
  int a = Trunc(c * w);
  int b = Trunc(s * -h);
  int cc = Trunc(s * w);
  int d = Trunc(c * h);
  w = Span(a, b);
  h = Span(cc, d);
}

void RotatedBoxExtent(int w, int h, int angle, int& dx, int& dy) {
  dx = dy = 0;
  if (angle == 0) return;
  float c = CosDeg(angle);
  float s = SinDeg(angle);
  dx = -std::min({0, Trunc(w * c), Trunc(-h * s), Trunc(w * c - h * s)});
  dy = -std::min({0, Trunc(w * s), Trunc(h * c), Trunc(w * s + h * c)});
}

void PointAlongLine(int x1, int y1, int x2, int y2, int distance, int& x, int& y) {
  x = x1;
  y = y1;
  if (distance == 0) return;
  float length = VectorLength(static_cast<float>(x2 - x1), static_cast<float>(y2 - y1));
  if (length == 0 || distance >= length) {
    x = x2;
    y = y2;
    return;
  }
  x = x1 + static_cast<int>(static_cast<double>(distance) * (x2 - x1) / length);
  y = y1 + static_cast<int>(static_cast<double>(distance) * (y2 - y1) / length);
}
