// The geometry of the pieces against the exact curves computed here in double precision:
// lengths against Simpson integration, PointAt against the point at that arc length, Distance
// against a dense sampling, bounds against the sampled extent and the line width, and the
// three-point arc's circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "content/tests/PieceTestSupport.h"

namespace {

struct Pt {
  double x, y;
};

/// An exact parametric path on [0, 1] with its derivative.
struct Exact {
  std::function<Pt(double)> at;
  std::function<Pt(double)> derivative;
};

Exact BezierPath(Pt p0, Pt p1, Pt p2, Pt p3) {
  return {[=](double t) {
            const double u = 1 - t;
            return Pt{
                u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
          },
          [=](double t) {
            const double u = 1 - t;
            return Pt{
                3 * u * u * (p1.x - p0.x) + 6 * u * t * (p2.x - p1.x) + 3 * t * t * (p3.x - p2.x),
                3 * u * u * (p1.y - p0.y) + 6 * u * t * (p2.y - p1.y) + 3 * t * t * (p3.y - p2.y)};
          }};
}

/// The ellipse arc from a0 to a1 degrees (either direction), turned by rot degrees.
Exact ArcPath(double cx, double cy, double rx, double ry, double a0, double a1, double rot) {
  const double k = std::numbers::pi / 180;
  const double c = std::cos(rot * k), s = std::sin(rot * k);
  return {[=](double t) {
            const double a = (a0 + (a1 - a0) * t) * k;
            const double u = rx * std::cos(a), v = ry * std::sin(a);
            return Pt{cx + c * u - s * v, cy + s * u + c * v};
          },
          [=](double t) {
            const double a = (a0 + (a1 - a0) * t) * k;
            const double da = (a1 - a0) * k;
            const double u = -rx * std::sin(a) * da, v = ry * std::cos(a) * da;
            return Pt{c * u - s * v, s * u + c * v};
          }};
}

double Speed(const Exact& path, double t) {
  const Pt d = path.derivative(t);
  return std::hypot(d.x, d.y);
}

/// Simpson's rule for the length from 0 to t.
double LengthTo(const Exact& path, double t, int n = 400) {
  const double h = t / n;
  double sum = Speed(path, 0) + Speed(path, t);
  for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * Speed(path, i * h);
  return sum * h / 3;
}

/// The parameter at arc length s, by bisection.
double ParameterAt(const Exact& path, double s) {
  double lo = 0, hi = 1;
  for (int i = 0; i < 40; ++i) {
    const double mid = (lo + hi) / 2;
    (LengthTo(path, mid, 100) < s ? lo : hi) = mid;
  }
  return lo;
}

double SampledDistance(const Exact& path, double x, double y, double* parameter = nullptr) {
  double best = 1e9;
  for (int i = 0; i <= 4000; ++i) {
    const Pt p = path.at(i / 4000.0);
    const double d = std::hypot(p.x - x, p.y - y);
    if (d < best && parameter != nullptr) *parameter = i / 4000.0;
    best = std::min(best, d);
  }
  return best;
}

/// Angle in degrees between two directions.
double AngleBetween(double ux, double uy, double vx, double vy) {
  const double c = (ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
  return std::acos(std::clamp(c, -1.0, 1.0)) * 180 / std::numbers::pi;
}

struct PathCase {
  const char* what;
  std::function<std::unique_ptr<BaseGraph>()> make;
  Exact exact;
  /// Share of the length: the polylines of truncated integer points zigzag a little, so an
  /// arc's one-degree polyline comes out up to a few percent longer than the arc.
  double lengthTolerance;
  /// The direction is the tangent at the start of the polyline segment reached: the window
  /// of parameters behind the point where the exact tangent is looked for.
  double tangentWindow;
};

std::vector<PathCase> Cases() {
  return {
      {"line", [] { return std::make_unique<GraphLine>(10, 20, 310, 420, nullptr, 0, 0, 0); },
       BezierPath({10, 20}, {110, 153.333}, {210, 286.667}, {310, 420}), 0.005, 0.001},
      {"bezier",
       [] {
         return std::make_unique<GraphBezierCurve>(0, 0, 400, 0, 100, 300, 300, -200, nullptr, 0, 0,
                                                   0);
       },
       BezierPath({0, 0}, {100, 300}, {300, -200}, {400, 0}), 0.01, 0.06},
      {"zavon",
       [] { return std::make_unique<GraphZavonCurve>(0, 0, 300, 0, 150, 300, nullptr, 0, 0, 0); },
       BezierPath({0, 0}, {150, 300}, {150, 300}, {300, 0}), 0.01, 0.06},
      {"circle arc",
       [] { return std::make_unique<GraphCircleCurve>(500, 500, 200, 30, 250, nullptr, 0, 0, 0); },
       ArcPath(500, 500, 200, 200, 30, 250, 0), 0.04, 0.01},
      {"turned ellipse arc",
       [] {
         return std::make_unique<GraphEllipseCurve>(500, 500, 250, 100, 10, 300, 25, nullptr, 0, 0,
                                                    0);
       },
       ArcPath(500, 500, 250, 100, 10, 300, 25), 0.04, 0.01},
      {"backwards ellipse arc",
       [] {
         return std::make_unique<GraphEllipseCurve>(500, 500, 250, 100, 200, 20, 0, nullptr, 0, 0,
                                                    0);
       },
       ArcPath(500, 500, 250, 100, 200, 20, 0), 0.04, 0.01},
      {"ellipse",
       [] { return std::make_unique<GraphEllipse>(400, 300, 150, 60, 40, nullptr, 0, 0, 0); },
       ArcPath(400, 300, 150, 60, 0, 360, 40), 0.04, 0.01},
      {"circle", [] { return std::make_unique<GraphCircle>(400, 300, 150, nullptr, 0, 0, 0); },
       ArcPath(400, 300, 150, 150, 0, 360, 0), 0.04, 0.01},
      // Through (0,0), (200,0) and (100,-100) clockwise on paper: the upper half circle.
      {"three-point arc",
       [] {
         return std::make_unique<GraphP3CircleCurve>(0, 0, 200, 0, 100, -100, nullptr, 0, 0, 0);
       },
       ArcPath(100, 0, 100, 100, 180, 360, 0), 0.04, 0.01},
  };
}

TEST(GraphPath, LengthsAgainstSimpsonIntegration) {
  for (const PathCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const double exact = LengthTo(c.exact, 1);
    const int length = c.make()->GetLength();
    EXPECT_NEAR(length, exact, exact * c.lengthTolerance + 1);
  }
}

TEST(GraphPath, PointAtIsTheExactPointAtThatArcLengthWithItsTangent) {
  for (const PathCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<BaseGraph> piece = c.make();
    const double total = LengthTo(c.exact, 1);
    for (double share : {0.0, 0.13, 0.5, 0.77, 0.98}) {
      SCOPED_TRACE(share);
      const double s = share * total;
      const double t = ParameterAt(c.exact, s);
      const Pt want = c.exact.at(t);
      int x = 0, y = 0;
      float dx = 0, dy = 0;
      piece->PointAt(static_cast<int>(s), x, y, &dx, &dy);
      const double tolerance = total * c.lengthTolerance + 3;
      EXPECT_NEAR(x, want.x, tolerance);
      EXPECT_NEAR(y, want.y, tolerance);
      // The tangent where the path passes the point found, or a little before.
      double near = t;
      static_cast<void>(SampledDistance(c.exact, x, y, &near));
      double angle = 180;
      for (double u = near - c.tangentWindow; u <= near + 0.005; u += 0.0005) {
        const Pt d = c.exact.derivative(std::clamp(u, 0.0, 1.0));
        angle = std::min(angle, AngleBetween(dx, dy, d.x, d.y));
      }
      EXPECT_LT(angle, 2);
    }
    // Past the end it stays at the end; either direction output may be left out.
    int x = 0, y = 0, ex = 0, ey = 0;
    piece->PointAt(static_cast<int>(total) + 500, x, y, nullptr, nullptr);
    const Pt end = c.exact.at(1);
    EXPECT_NEAR(x, end.x, 2);
    EXPECT_NEAR(y, end.y, 2);
    piece->GetEnd(ex, ey);
    EXPECT_NEAR(ex, end.x, 2);
    EXPECT_NEAR(ey, end.y, 2);
  }
}

TEST(GraphPath, PointAtZeroOnABezierIsTheStartTowardControlOne) {
  GraphBezierCurve curve(10, 20, 400, 0, 110, -30, 300, -200, nullptr, 0, 0, 0);
  int x = 0, y = 0;
  float dx = 0, dy = 0;
  curve.PointAt(0, x, y, &dx, &dy);
  EXPECT_EQ(x * 1000 + y, 10020);
  EXPECT_EQ(dx, 100);
  EXPECT_EQ(dy, -50);
}

TEST(GraphPath, DistanceAgainstADenseSamplingOfTheExactPath) {
  const Pt probes[] = {{0, 0}, {250, 120}, {520, 480}, {700, 300}, {100, -90}, {430, 310}};
  for (const PathCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<BaseGraph> piece = c.make();
    for (const Pt& p : probes) {
      const double want = SampledDistance(c.exact, p.x, p.y);
      EXPECT_NEAR(piece->Distance(static_cast<int>(p.x), static_cast<int>(p.y)), want, 4)
          << p.x << "," << p.y;
    }
  }
}

TEST(GraphPath, BoundsHoldThePathAndNoMoreThanItsWidth) {
  for (const PathCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<BaseGraph> piece = c.make();
    piece->SetWidth(10);
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (int i = 0; i <= 2000; ++i) {
      const Pt p = c.exact.at(i / 2000.0);
      left = std::min(left, p.x), top = std::min(top, p.y);
      right = std::max(right, p.x), bottom = std::max(bottom, p.y);
    }
    int l = 0, t = 0, r = 0, b = 0;
    piece->GetBounds(l, t, r, b);
    const double slack = 3;  // the polylines' integer points
    EXPECT_LE(l, left + slack);
    EXPECT_LE(t, top + slack);
    EXPECT_GE(r, right - slack);
    EXPECT_GE(b, bottom - slack);
    EXPECT_GE(l, left - 10 - 2 * slack);
    EXPECT_GE(t, top - 10 - 2 * slack);
    EXPECT_LE(r, right + 10 + 2 * slack);
    EXPECT_LE(b, bottom + 10 + 2 * slack);
    EXPECT_TRUE(piece->IsInside(l, t, r, b));
    EXPECT_FALSE(piece->IsInside(l + 1, t, r, b));
    EXPECT_FALSE(piece->IsInside(l, t, r, b - 1));
  }
}

TEST(GraphPath, ThreePointArcPassesItsThreePoints) {
  const int triples[][6] = {{0, 0, 200, 0, 100, 100},
                            {0, 0, 200, 0, 100, -100},
                            {-100, 0, 0, 100, 100, 0},
                            {10, 10, 20, 400, 200, 200},
                            {0, 0, 0, 300, -20, 150}};
  for (const auto& p : triples) {
    SCOPED_TRACE(testing::Message() << p[0] << "," << p[1] << " " << p[2] << "," << p[3] << " "
                                    << p[4] << "," << p[5]);
    GraphP3CircleCurve arc(p[0], p[1], p[2], p[3], p[4], p[5], nullptr, 0, 0, 0);
    ASSERT_TRUE(arc.IsArc());
    int cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0;
    arc.GetCircle(cx, cy, r, a0, a1);
    for (int i = 0; i < 6; i += 2) {
      EXPECT_NEAR(std::hypot(p[i] - cx, p[i + 1] - cy), r, 2);
      EXPECT_LE(arc.Distance(p[i], p[i + 1]), 2) << "point " << i / 2;
    }
    // The arc's length is the angle it turns through times the radius.
    const double turned = std::abs(a1 - a0) * std::numbers::pi / 180 * r;
    EXPECT_NEAR(arc.GetLength(), turned, 0.04 * turned + 1);
  }
}

TEST(GraphPath, CollinearThreePointArcIsTheLineUntilThePassPointMovesOff) {
  GraphP3CircleCurve arc(0, 0, 300, 400, 150, 200, nullptr, 0, 0, 0);
  GraphLine line(0, 0, 300, 400, nullptr, 0, 0, 0);
  EXPECT_FALSE(arc.IsArc());
  EXPECT_EQ(arc.GetLength(), 500);
  for (const auto& p : {Pt{400, 0}, Pt{-50, -50}, Pt{150, 200}, Pt{500, 700}}) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    EXPECT_EQ(arc.Distance(x, y), line.Distance(x, y));
  }
  int x = 0, y = 0;
  float dx = 0, dy = 0;
  arc.PointAt(250, x, y, &dx, &dy);
  EXPECT_EQ(x * 1000 + y, 150200);
  EXPECT_EQ(dx * 1000 + dy, 300400);
  int l = 0, t = 0, r = 0, b = 0, ll = 0, lt = 0, lr = 0, lb = 0;
  arc.GetBounds(l, t, r, b);
  line.GetBounds(ll, lt, lr, lb);
  EXPECT_EQ(l * 1000 + t, ll * 1000 + lt);
  EXPECT_EQ(r * 1000 + b, lr * 1000 + lb);
  // A pass point beyond the ends on the same line, and the same point three times.
  EXPECT_FALSE(GraphP3CircleCurve(0, 0, 100, 0, 300, 0, nullptr, 0, 0, 0).IsArc());
  EXPECT_FALSE(GraphP3CircleCurve(5, 5, 5, 5, 5, 5, nullptr, 0, 0, 0).IsArc());

  arc.SetPoint(2, 0, 400);
  EXPECT_TRUE(arc.IsArc());
  EXPECT_GT(arc.GetLength(), 500);
  EXPECT_LE(arc.Distance(0, 400), 2);
}

}  // namespace
