// Boxes of stroked lines, curves and arcs, their lengths against numerical integration, the
// dash-pattern table and the curve and arc point generators.
#include "render/Bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/DashPattern.h"
#include "render/LineDrawing.h"

namespace {

struct BoxCase {
  const char* name;
  int x1, y1, x2, y2, width, style;
  int left, top, right, bottom;
};

TEST(Bounds, ThickLines) {
  const BoxCase cases[] = {
      {"plain", 0, 0, 100, 0, 10, 0, -5, -5, 105, 5},
      {"ends given backwards", 100, 0, 0, 0, 10, 0, -5, -5, 105, 5},
      {"odd width rounds up", 10, 20, 30, 50, 5, 0, 7, 17, 33, 53},
      {"dash bits do not count", 0, 0, 100, 0, 10, 0x11, -5, -5, 105, 5},
      {"start arrow, long line", 0, 0, 100, 0, 10, 0x80, -15, -15, 115, 15},
      {"end arrow, short line", 0, 0, 40, 0, 10, 0x40, -35, -15, 55, 15},
      {"start arrow, short line", 0, 0, 40, 0, 10, 0x80, -15, -15, 75, 15},
      {"both arrows, short diagonal", 0, 0, 30, 40, 10, 0xC0, -21, -23, 51, 63},
      {"arrow on a point", 7, 7, 7, 7, 10, 0xC0, -8, -8, 22, 22},
  };
  for (const BoxCase& c : cases) {
    int l, t, r, b;
    ThickLineBounds(c.x1, c.y1, c.x2, c.y2, c.width, c.style, l, t, r, b);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({c.left, c.top, c.right, c.bottom}))
        << c.name;
  }
}

TEST(Bounds, CurvesContainTheirPointsAndArrows) {
  int* xs;
  int* ys;
  const int count = CubicPoints(0, 0, 300, 0, 3 * 100, 3 * 200, 3 * (300 - 250), 3 * (0 + 150),
                                xs, ys);
  ASSERT_EQ(count, kCubicPointCount);
  const std::vector<int> x(xs, xs + count), y(ys, ys + count);
  int l, t, r, b;
  BezierBounds(0, 0, 300, 0, 100, 200, 250, -150, 4, 0, l, t, r, b);
  for (int i = 0; i < count; ++i) {
    EXPECT_LE(l, x[i] - 2);
    EXPECT_GE(r, x[i] + 2);
    EXPECT_LE(t, y[i] - 2);
    EXPECT_GE(b, y[i] + 2);
  }
  // The end pieces count three times the width, so the box reaches 6 past the ends.
  EXPECT_EQ(l, -6);
  EXPECT_EQ(r, 306);
  int al, at, ar, ab;
  BezierBounds(0, 0, 300, 0, 100, 200, 250, -150, 4, 0xC0, al, at, ar, ab);
  EXPECT_LT(al, l);
  EXPECT_GT(ar, r);
}

TEST(Bounds, ArcBoxes) {
  int l, t, r, b;
  ArcBounds(100, 200, 50, 30, 45, 45, 0, 4, 0, l, t, r, b);
  EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({100, 200, 99, 199}));
  ArcBounds(0, 0, 100, 100, 0, 360, 0, 2, 0, l, t, r, b);
  // The first and last pieces count the width three times: 3 either side at the ends.
  EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({-101, -101, 103, 101}));
  ArcBounds(0, 0, 100, 40, 0, 90, 90, 0, 0, l, t, r, b);  // turned a quarter clockwise
  EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({-40, 0, 0, 100}));
  // A zero radius has no pieces: the empty box.
  ArcBounds(5, 6, 0, 0, 0, 90, 0, 2, 0x80, l, t, r, b);
  EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({5, 6, 4, 5}));
}

// Simpson's rule over the speed of a parametric curve.
template <typename Speed>
double Integrate(Speed speed, double from, double to) {
  const int steps = 2000;
  const double h = (to - from) / steps;
  double sum = speed(from) + speed(to);
  for (int i = 1; i < steps; ++i) sum += speed(from + i * h) * (i % 2 ? 4 : 2);
  return sum * h / 3;
}

TEST(Bounds, LengthsAgreeWithIntegration) {
  struct Arc {
    int rx, ry, start, end, rotation;
  };
  const double kPi = std::acos(-1.0);
  for (const Arc& a : {Arc{1000, 1000, 0, 360, 0}, Arc{2000, 800, 30, 250, 0},
                       Arc{1500, 600, 300, 20, 40}, Arc{900, 2400, 90, 91, 0}}) {
    const double expected = Integrate(
        [&](double degrees) {
          const double t = degrees * kPi / 180;
          return std::hypot(a.rx * std::sin(t), a.ry * std::cos(t)) * kPi / 180;
        },
        a.start, a.end);
    const int length = ArcLength(5000, 5000, a.rx, a.ry, a.start, a.end, a.rotation);
    EXPECT_NEAR(length, std::abs(expected), std::abs(expected) * 0.003 + 2)
        << a.rx << " " << a.ry << " " << a.start << " " << a.end;
  }
  EXPECT_EQ(ArcLength(0, 0, 100, 100, 70, 70, 0), 0);

  struct Curve {
    int x0, y0, x1, y1, x2, y2, x3, y3;
  };
  for (const Curve& c : {Curve{0, 0, 1000, 2000, 3000, 2000, 4000, 0},
                         Curve{0, 0, 0, 0, 3000, 3000, 3000, 3000},
                         Curve{100, 900, 5000, -2000, -3000, -2000, 2000, 900}}) {
    const double expected = Integrate(
        [&](double t) {
          const double u = 1 - t;
          const double dx = 3 * u * u * (c.x1 - c.x0) + 6 * u * t * (c.x2 - c.x1) +
                            3 * t * t * (c.x3 - c.x2);
          const double dy = 3 * u * u * (c.y1 - c.y0) + 6 * u * t * (c.y2 - c.y1) +
                            3 * t * t * (c.y3 - c.y2);
          return std::hypot(dx, dy);
        },
        0, 1);
    // Twenty chords fall short of the curve by a fraction of a percent.
    const float length = BezierLength(c.x0, c.y0, c.x3, c.y3, c.x1, c.y1, c.x2, c.y2);
    EXPECT_LE(length, expected + 1);
    EXPECT_GE(length, expected * 0.99);
  }
}

TEST(DashPattern, TableAndStylesOutsideIt) {
  EXPECT_EQ(LineStyleCount(), 18);
  int count = -1;
  const std::uint8_t* pattern = DashPattern(16, count);
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(std::vector<int>(pattern, pattern + count),
            std::vector<int>({30, 4, 2, 4, 2, 4, 2, 4, 2, 4}));
  pattern = DashPattern(2, count);
  EXPECT_EQ(std::vector<int>(pattern, pattern + count), std::vector<int>({4, 10}));
  pattern = DashPattern(17, count);
  EXPECT_EQ(std::vector<int>(pattern, pattern + count), std::vector<int>({120, 10, 20, 10}));
  for (const int style : {-1, 0, 1, 18, 63, 255}) {
    count = -1;
    EXPECT_EQ(DashPattern(style, count), nullptr) << style;
    EXPECT_EQ(count, 0) << style;
  }
}

TEST(LinePoints, CubicEndsAreExact) {
  int* xs;
  int* ys;
  CubicPoints(-17, 23, 4001, -999, 1234, -777, -50, 3000, xs, ys);
  EXPECT_EQ(xs[0], -17);
  EXPECT_EQ(ys[0], 23);
  EXPECT_EQ(xs[20], 4001);
  EXPECT_EQ(ys[20], -999);
  // A straight curve with equal thirds steps evenly: the quotients are truncated.
  CubicPoints(0, 0, 200, 100, 200, 100, 200, 100, xs, ys);
  EXPECT_EQ(std::vector<int>(xs, xs + 5), std::vector<int>({0, 10, 20, 30, 40}));
  EXPECT_EQ(std::vector<int>(ys, ys + 5), std::vector<int>({0, 5, 10, 15, 20}));
  // Coordinates far off any page do not overflow.
  CubicPoints(2000000000, -2000000000, -2000000000, 2000000000, 2000000000, 2000000000,
              -2000000000, -2000000000, xs, ys);
}

TEST(LinePoints, ArcAnglesAndSteps) {
  struct Angles {
    int start, end, wantStart, wantEnd;
  };
  const Angles cases[] = {
      {350, 10, 350, 10},   {10, 370, 10, 370},       {0, 720, 0, 360},
      {-90, 0, 270, 360},   {0, -360, 360, 0},         {800, 10, 80, 10},
      {-2147483647, 2147483647, 233, 487},
  };
  for (const Angles& c : cases) {
    int start = c.start, end = c.end;
    NormalizeArcAngles(start, end);
    EXPECT_EQ(start, c.wantStart) << c.start << " " << c.end;
    EXPECT_EQ(end, c.wantEnd) << c.start << " " << c.end;
  }

  int* xs;
  int* ys;
  // From 350 down to 10 is 340 degrees, one point a degree.
  int count = ArcPoints(0, 0, 1000, 1000, 350, 10, 0, 1, xs, ys);
  ASSERT_EQ(count, 341);
  EXPECT_EQ(xs[0], 984);
  EXPECT_EQ(ys[0], -173);
  EXPECT_EQ(ys[1], -190) << "the angle goes down";
  EXPECT_EQ(xs[340], 984);
  EXPECT_EQ(ys[340], 173);
  // Ten-degree steps repeat each computed point, and the end is computed last.
  count = ArcPoints(0, 0, 1000, 1000, 0, 25, 0, 10, xs, ys);
  ASSERT_EQ(count, 26);
  EXPECT_EQ(xs[9], 1000);
  EXPECT_EQ(xs[10], 984);
  EXPECT_EQ(xs[24], 939);
  EXPECT_EQ(xs[25], 906);
  EXPECT_EQ(ArcPoints(0, 0, 10, 10, 30, 30, 0, 1, xs, ys), 1);
  EXPECT_EQ(ArcPoints(0, 0, 10, 10, 0, 360, 0, 1, xs, ys), kMaxArcPoints);
}

TEST(LinePoints, ArrowDirectionsAndTrimming) {
  int xs[] = {0, 10, 20, 60, 100};
  int ys[] = {0, 0, 0, 0, 30};
  int sdx, sdy, edx, edy;
  ArrowDirections(xs, ys, 5, 4, sdx, sdy, edx, edy);
  EXPECT_EQ(std::vector<int>({sdx, sdy, edx, edy}), std::vector<int>({-20, 0, 40, 30}));
  int first, last;
  TrimPolylineEnds(xs, ys, 5, 4, 0xC0, first, last);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 4);
  EXPECT_EQ(xs[2], 20);
  EXPECT_EQ(xs[4], 84) << "20 back along the last piece of 50";
  EXPECT_EQ(ys[4], 18);

  // Shorter than the arrows: nothing is left, and directions span the whole line.
  int sx[] = {0, 3};
  int sy[] = {0, 4};
  ArrowDirections(sx, sy, 2, 10, sdx, sdy, edx, edy);
  EXPECT_EQ(std::vector<int>({sdx, sdy, edx, edy}), std::vector<int>({-3, -4, 3, 4}));
  TrimPolylineEnds(sx, sy, 2, 10, 0x80, first, last);
  EXPECT_GE(first, last);
  int px[] = {5, 5};
  int py[] = {5, 5};
  ArrowDirections(px, py, 2, 10, sdx, sdy, edx, edy);
  EXPECT_EQ(std::vector<int>({sdx, sdy, edx, edy}), std::vector<int>({-1, 0, 1, 0}));
}

}  // namespace
