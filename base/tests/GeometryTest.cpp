// Tests of the whole-degree trigonometry and the integer geometry, checked against the
// standard library's trigonometry where an exact answer exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "base/Geometry.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180; }

// Difference of two directions in degrees, folded into -180..180.
double AngleDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

double TrueDirection(double dx, double dy) {
  double degrees = std::atan2(dy, dx) * 180 / kPi;
  return degrees < 0 ? degrees + 360 : degrees;
}

TEST(GeometryTest, WholeDegreeSineMatchesTheLibrary) {
  EXPECT_EQ(SinDeg(30), 0.5f);
  EXPECT_EQ(SinDeg(210), -0.5f);
  EXPECT_EQ(SinDeg(-30), -0.5f);
  EXPECT_EQ(CosDeg(90), 0.0f);
  EXPECT_EQ(SinDeg(90), 1.0f);
  EXPECT_EQ(CosDeg(-180), -1.0f);
  // Within the rounding of a single-precision value, over several turns either way.
  for (int a = -1080; a <= 1080; ++a) {
    ASSERT_NEAR(SinDeg(a), std::sin(Radians(a)), 6e-8) << a;
    ASSERT_NEAR(CosDeg(a), std::cos(Radians(a)), 6e-8) << a;
  }
  for (int a : {INT32_MIN, INT32_MIN + 1, INT32_MAX}) {
    ASSERT_NEAR(SinDeg(a), std::sin(Radians(std::fmod(static_cast<double>(a), 360.0))), 6e-8);
    ASSERT_NEAR(CosDeg(a), std::cos(Radians(std::fmod(static_cast<double>(a), 360.0))), 6e-8);
  }
}

TEST(GeometryTest, VectorAngleOfTheAxesAndDiagonals) {
  const struct {
    float dx;
    float dy;
    int angle;
  } cases[] = {
      {1, 0, 0},     {0, 1, 90},      {-1, 0, 180},    {0, -1, 270},       {1, 1, 45},
      {0, 0, 0},     {-1, 1, 135},    {-1, -1, 225},   {1, -1, 315},       {7000, 0, 0},
      {0, 7000, 90}, {-7000, 0, 180}, {0, -7000, 270}, {0.25f, 0.25f, 45},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VectorAngle(c.dx, c.dy), c.angle) << c.dx << ", " << c.dy;
  }
}

// The approximation stays within a degree of the true direction everywhere, small vectors
// and page-sized ones alike, and never leaves 0..359.
TEST(GeometryTest, VectorAngleStaysWithinADegreeOfAtan2) {
  auto check = [](int dx, int dy) {
    int angle = VectorAngle(static_cast<float>(dx), static_cast<float>(dy));
    ASSERT_GE(angle, 0) << dx << ", " << dy;
    ASSERT_LE(angle, 359) << dx << ", " << dy;
    ASSERT_LT(std::fabs(AngleDifference(angle, TrueDirection(dx, dy))), 1.0)
        << dx << ", " << dy << " gave " << angle;
  };
  for (int dx = -120; dx <= 120; ++dx) {
    for (int dy = -120; dy <= 120; ++dy) {
      if (dx != 0 || dy != 0) check(dx, dy);
    }
  }
  for (int dx = -32000; dx <= 32000; dx += 397) {
    for (int dy = -32000; dy <= 32000; dy += 401) check(dx, dy);
  }
  // Both sides of the 23-degree switch to the rotated measurement.
  for (int dy = 4200; dy <= 4300; ++dy) check(10000, dy);
}

TEST(GeometryTest, PointSegmentDistance) {
  const struct {
    const char* what;
    int px, py, x1, y1, x2, y2;
    int distance;
  } cases[] = {
      {"above the middle", 50, 30, 0, 0, 100, 0, 30},
      {"beyond the second end", 103, 4, 0, 0, 100, 0, 5},
      {"before the first end", -6, 8, 0, 0, 100, 0, 10},
      {"on a diagonal", 10, 0, 0, 0, 10, 10, 7},
      {"a segment of length 1 measures to its first end", 3, 4, 0, 0, 1, 0, 5},
      {"a point segment", 3, 4, 0, 0, 0, 0, 5},
      // Rounding once left a negative square here, and the root's NaN became an integer.
      {"on the segment", 3, 3, 0, 0, 4, 4, 0},
      {"on a steep segment", 2, 20, 0, 0, 4, 40, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointSegmentDistance(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.distance) << c.what;
  }
  // Single precision leaves at most a unit for points on long segments, never garbage.
  for (int x = 1; x < 300; ++x) {
    for (int k : {1, 2, 3, 7, 11}) {
      int d = PointSegmentDistance(x, k * x, 0, 0, 2 * x, 2 * k * x);
      ASSERT_TRUE(d == 0 || d == 1) << x << " " << k << " gave " << d;
    }
  }
}

TEST(GeometryTest, PointRectDistanceAndCorners) {
  EXPECT_EQ(PointRectDistance(50, 40, 0, 0, 100, 100), 40);   // inside, nearest edge
  EXPECT_EQ(PointRectDistance(103, 104, 0, 0, 100, 100), 5);  // outside a corner
  EXPECT_EQ(PointRectDistance(50, -7, 0, 0, 100, 100), 7);
  int left = 100;
  int top = 5;
  int right = 10;
  int bottom = 50;
  OrderCorners(left, top, right, bottom);
  EXPECT_EQ(left, 10);
  EXPECT_EQ(right, 100);
  EXPECT_EQ(top, 5);
  EXPECT_EQ(bottom, 50);
}

TEST(GeometryTest, EllipsePointFollowsRotationAndParameter) {
  int x = 0;
  int y = 0;
  EllipsePoint(10, 20, 100, 50, 0, 90, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 70);
  EllipsePoint(10, 20, 100, 50, 90, 0, x, y);  // the long axis turned upright
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 120);
  for (int rotation : {0, 17, 45, 90, 133, 270, 359}) {
    for (int angle = 0; angle < 360; angle += 7) {
      EllipsePoint(-300, 400, 1200, 700, rotation, angle, x, y);
      double px = 1200 * std::cos(Radians(angle));
      double py = 700 * std::sin(Radians(angle));
      double c = std::cos(Radians(rotation));
      double s = std::sin(Radians(rotation));
      // Truncated twice: on the ellipse's axes, then after turning.
      ASSERT_NEAR(x, -300 + c * px - s * py, 3.0) << rotation << " " << angle;
      ASSERT_NEAR(y, 400 + s * px + c * py, 3.0) << rotation << " " << angle;
    }
  }
}

// True when the direction `angle` lies on the arc that runs from start up to end.
bool ArcPasses(int start, int end, int angle) {
  for (int a : {angle, angle + 360}) {
    if (a >= std::min(start, end) && a <= std::max(start, end)) return true;
  }
  return false;
}

TEST(GeometryTest, CircleFromThreePoints) {
  int cx = -1;
  int cy = -1;
  int r = -1;
  int start = -1;
  int end = -1;
  ASSERT_TRUE(CircleFromThreePoints(0, 10, 10, 0, -10, 0, cx, cy, r, start, end));
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
  EXPECT_EQ(r, 10);
  EXPECT_EQ(start, 90);
  EXPECT_EQ(end, 360);  // the arc runs on through 180 degrees

  EXPECT_FALSE(CircleFromThreePoints(0, 0, 10, 10, 25, 25, cx, cy, r, start, end));
  EXPECT_FALSE(CircleFromThreePoints(0, 5, 10, 5, 20, 5, cx, cy, r, start, end));
  EXPECT_FALSE(CircleFromThreePoints(0, 0, 1, 0, 0, 1, cx, cy, r, start, end));  // radius 0

  // Points on known circles, the first two at equal heights or not.
  const struct {
    int cx, cy, r, a1, a2, a3;
  } circles[] = {
      {300, -200, 150, 10, 100, 60}, {300, -200, 150, 10, 100, 250}, {-40, 70, 1000, 30, 150, 200},
      {0, 0, 2500, 200, 340, 10},    {5000, 3000, 80, 45, 135, 300}, {1200, 900, 600, 300, 20, 350},
  };
  for (const auto& c : circles) {
    auto at = [&](int degrees, int& x, int& y) {
      x = c.cx + static_cast<int>(std::lround(c.r * std::cos(Radians(degrees))));
      y = c.cy + static_cast<int>(std::lround(c.r * std::sin(Radians(degrees))));
    };
    int x1, y1, x2, y2, x3, y3;
    at(c.a1, x1, y1);
    at(c.a2, x2, y2);
    at(c.a3, x3, y3);
    SCOPED_TRACE(testing::Message() << "circle " << c.cx << "," << c.cy << " r " << c.r);
    ASSERT_TRUE(CircleFromThreePoints(x1, y1, x2, y2, x3, y3, cx, cy, r, start, end));
    EXPECT_NEAR(cx, c.cx, 2);
    EXPECT_NEAR(cy, c.cy, 2);
    EXPECT_NEAR(r, c.r, 2);
    EXPECT_NEAR(AngleDifference(start, c.a1), 0, 1.5);
    EXPECT_NEAR(AngleDifference(end, c.a2), 0, 1.5);
    EXPECT_TRUE(ArcPasses(start, end, c.a3)) << start << ".." << end;
  }
}

TEST(GeometryTest, RotatedBoxes) {
  int w = 100;
  int h = 50;
  RotateVector(90, w, h);
  EXPECT_EQ(w, 50);
  EXPECT_EQ(h, 100);
  w = 100;
  h = 50;
  RotateVector(0, w, h);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 50);
  int dx = -1;
  int dy = -1;
  RotatedBoxExtent(100, 50, 0, dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  RotatedBoxExtent(100, 50, 90, dx, dy);
  EXPECT_EQ(dx, 50);
  EXPECT_EQ(dy, 0);

  // Against the corners of the box turned exactly.
  for (int angle = 1; angle < 360; angle += 11) {
    double c = std::cos(Radians(angle));
    double s = std::sin(Radians(angle));
    const double xs[] = {0, 1000 * c, -400 * s, 1000 * c - 400 * s};
    const double ys[] = {0, 1000 * s, 400 * c, 1000 * s + 400 * c};
    auto [xMin, xMax] = std::minmax_element(std::begin(xs), std::end(xs));
    auto [yMin, yMax] = std::minmax_element(std::begin(ys), std::end(ys));
    w = 1000;
    h = 400;
    RotateVector(angle, w, h);
    EXPECT_NEAR(w, *xMax - *xMin, 2.0) << angle;
    EXPECT_NEAR(h, *yMax - *yMin, 2.0) << angle;
    RotatedBoxExtent(1000, 400, angle, dx, dy);
    EXPECT_NEAR(dx, -*xMin, 1.0) << angle;
    EXPECT_NEAR(dy, -*yMin, 1.0) << angle;
  }
}

TEST(GeometryTest, PointAlongLine) {
  const struct {
    int distance;
    int x, y;
  } cases[] = {{0, 10, 20}, {25, 25, 40}, {49, 39, 59}, {50, 40, 60}, {80, 40, 60}};
  for (const auto& c : cases) {
    int x = 0;
    int y = 0;
    PointAlongLine(10, 20, 40, 60, c.distance, x, y);  // a 30-40-50 segment
    EXPECT_EQ(x, c.x) << c.distance;
    EXPECT_EQ(y, c.y) << c.distance;
  }
  int x = 0;
  int y = 0;
  PointAlongLine(7, 8, 7, 8, 5, x, y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
}

// The stretched ellipse worked out exactly: the semi-axes are the singular values of
// stretch * rotation * radii, the long axis lies along the left singular vector.
struct ExactEllipse {
  double longRadius;
  double shortRadius;
  double longAxisDegrees;  // 0..180
};

ExactEllipse Stretched(double rx, double ry, int rotation, double fx, double fy) {
  double c = std::cos(Radians(rotation));
  double s = std::sin(Radians(rotation));
  double m00 = fx * c * rx, m01 = -fx * s * ry, m10 = fy * s * rx, m11 = fy * c * ry;
  double a = m00 * m00 + m01 * m01;  // M M^T
  double b = m00 * m10 + m01 * m11;
  double d = m10 * m10 + m11 * m11;
  double root = std::sqrt((a - d) * (a - d) / 4 + b * b);
  double axis = 0.5 * std::atan2(2 * b, a - d) * 180 / kPi;
  return {std::sqrt((a + d) / 2 + root), std::sqrt(std::max(0.0, (a + d) / 2 - root)),
          axis < 0 ? axis + 180 : axis};
}

struct Arc {
  int rx, ry, rotation, start, end;
};

Arc Scale(Arc arc, int oldWidth, int oldHeight, int newWidth, int newHeight) {
  ScaleEllipseArc(oldWidth, oldHeight, newWidth, newHeight, arc.rx, arc.ry, arc.rotation, arc.start,
                  arc.end);
  return arc;
}

TEST(GeometryTest, ScaleEllipseArcWithoutRotationScalesTheRadii) {
  Arc arc = Scale({100, 50, 0, 30, 200}, 200, 100, 300, 250);
  EXPECT_EQ(arc.rx, 150);
  EXPECT_EQ(arc.ry, 125);
  EXPECT_EQ(arc.rotation, 0);
  EXPECT_EQ(arc.start, 30);
  EXPECT_EQ(arc.end, 200);
  arc = Scale({100, 50, 0, 30, 200}, 0, 0, 7, 3);  // an empty old size counts as 1
  EXPECT_EQ(arc.rx, 700);
  EXPECT_EQ(arc.ry, 150);
  for (auto [w, h] : {std::pair{0, 100}, std::pair{100, 0}}) {
    arc = Scale({100, 50, 30, 30, 200}, 200, 100, w, h);
    EXPECT_EQ(arc.rx, 0);
    EXPECT_EQ(arc.ry, 0);
  }
}

// An ellipse stretched evenly keeps its shape whatever its rotation; at 45 degrees (and 135,
// 225, 315) the axes' radii once came out of 0 / 0.
TEST(GeometryTest, ScaleEllipseArcStretchedEvenlyKeepsItsShape) {
  for (int rotation = 1; rotation < 360; ++rotation) {
    SCOPED_TRACE(testing::Message() << "rotation " << rotation);
    Arc arc = Scale({100, 50, rotation, 0, 90}, 200, 100, 400, 200);
    ASSERT_GE(arc.rotation, 0);
    ASSERT_LE(arc.rotation, 89);
    EXPECT_LE(std::fabs(AngleDifference(arc.rotation, rotation % 90)), 1.0)
        << "gave " << arc.rotation;
    // The long radius lies along the new rotation when the old one did (mod 180).
    bool longAlong = rotation % 180 < 90;
    int expectedRx = longAlong ? 200 : 100;
    int expectedRy = longAlong ? 100 : 200;
    EXPECT_NEAR(arc.rx, expectedRx, 1);
    EXPECT_NEAR(arc.ry, expectedRy, 1);
  }
  Arc arc = Scale({100, 50, 45, 0, 90}, 200, 100, 400, 200);
  EXPECT_EQ(arc.rx, 200);
  EXPECT_EQ(arc.ry, 100);
  EXPECT_EQ(arc.rotation, 45);
  EXPECT_EQ(arc.start, 0);
  EXPECT_EQ(arc.end, 90);
}

TEST(GeometryTest, ScaleEllipseArcMatchesTheExactStretch) {
  const struct {
    int rx, ry, oldWidth, oldHeight, newWidth, newHeight;
  } stretches[] = {
      {100, 50, 200, 100, 200, 300}, {100, 99, 200, 200, 100, 300},
      {300, 20, 400, 400, 100, 800}, {2000, 1500, 4000, 3000, 2500, 3100},
      {80, 80, 160, 160, 400, 160},  {0, 100, 100, 200, 300, 200},
  };
  for (const auto& s : stretches) {
    double fx = static_cast<double>(s.newWidth) / s.oldWidth;
    double fy = static_cast<double>(s.newHeight) / s.oldHeight;
    for (int rotation = 1; rotation < 360; rotation += 4) {
      SCOPED_TRACE(testing::Message()
                   << s.rx << "x" << s.ry << " at " << rotation << " by " << fx << ", " << fy);
      Arc arc =
          Scale({s.rx, s.ry, rotation, 0, 0}, s.oldWidth, s.oldHeight, s.newWidth, s.newHeight);
      ExactEllipse exact = Stretched(s.rx, s.ry, rotation, fx, fy);
      ASSERT_GE(arc.rotation, 0);
      ASSERT_LE(arc.rotation, 89);
      EXPECT_NEAR(std::max(arc.rx, arc.ry), exact.longRadius, 1.01);
      EXPECT_NEAR(std::min(arc.rx, arc.ry), exact.shortRadius, 1.01);
      if (exact.longRadius - exact.shortRadius < 2) continue;  // a circle has no axis
      // rx belongs to the axis the rotation names, within the degree the rotation loses.
      double rxAxis = arc.rx >= arc.ry ? arc.rotation : arc.rotation + 90;
      EXPECT_LT(std::fabs(std::remainder(rxAxis - exact.longAxisDegrees, 180.0)), 1.0);
    }
  }
}

// The arc's ends stay where the stretch takes them, and its direction of travel is kept.
TEST(GeometryTest, ScaleEllipseArcKeepsTheEnds) {
  const Arc arcs[] = {
      {100, 50, 30, 20, 200},  {100, 50, 30, 300, 60},  {400, 300, 75, 0, 360},
      {400, 300, 120, 90, 91}, {250, 250, 10, 45, 315},
  };
  for (const Arc& old : arcs) {
    SCOPED_TRACE(testing::Message() << old.rx << "x" << old.ry << " at " << old.rotation << " from "
                                    << old.start << " to " << old.end);
    Arc arc = Scale(old, 1000, 1000, 1500, 700);
    EXPECT_EQ(arc.start < arc.end, old.start < old.end);
    if (old.end - old.start == 360) {
      EXPECT_EQ(arc.end - arc.start, 360);
    }
    for (auto [oldAngle, newAngle] : {std::pair{old.start, arc.start}, {old.end, arc.end}}) {
      int ox = 0;
      int oy = 0;
      int nx = 0;
      int ny = 0;
      EllipsePoint(0, 0, old.rx, old.ry, old.rotation, oldAngle, ox, oy);
      EllipsePoint(0, 0, arc.rx, arc.ry, arc.rotation, newAngle, nx, ny);
      // Within what a degree of rotation and of parameter moves a point of this size.
      double slack = 0.04 * std::max(arc.rx, arc.ry) + 2;
      EXPECT_NEAR(nx, ox * 1.5, slack) << oldAngle << " became " << newAngle;
      EXPECT_NEAR(ny, oy * 0.7, slack) << oldAngle << " became " << newAngle;
    }
  }
}

}  // namespace
