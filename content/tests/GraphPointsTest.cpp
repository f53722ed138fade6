// Where each piece type keeps its points: the index order, the scalar points read back in
// both coordinates and set from x, and which meaning an index beyond the last one takes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "content/tests/PieceTestSupport.h"

namespace graph_points_test {

using Make = std::function<std::unique_ptr<BaseGraph>()>;

const Make kLine = [] { return std::make_unique<GraphLine>(1, 2, 3, 4, nullptr, 0, 0, 0); };
// The constructor takes start (1,2), end (7,8) and then the controls (3,4) and (5,6), whereas the
// indices run in path order: 0 start, 1 and 2 the controls, 3 end.
const Make kBezier = [] {
  return std::make_unique<GraphBezierCurve>(1, 2, 7, 8, 3, 4, 5, 6, nullptr, 0, 0, 0);
};
// Constructor order is start, end, control, but the control is index 1 and the end index 2.
const Make kZavon = [] {
  return std::make_unique<GraphZavonCurve>(0, 0, 100, 0, 50, 100, nullptr, 0, 0, 0);
};
// Centre (10,20), radius 30, start angle 40, end angle 50. The last three are scalars, each with
// an index of its own and reading back the same number in x and y.
const Make kCircleArc = [] {
  return std::make_unique<GraphCircleCurve>(10, 20, 30, 40, 50, nullptr, 0, 0, 0);
};
// Centre (10,20), radii 30 and 35, angles 40 and 50, rotation 60. Index 1 holds a real pair, the
// two radii, while indices 2 to 4 are scalars.
const Make kEllipseArc = [] {
  return std::make_unique<GraphEllipseCurve>(10, 20, 30, 35, 40, 50, 60, nullptr, 0, 0, 0);
};
// Here the index order matches the constructor: start, end, pass point. The point between the ends
// is therefore index 2, not index 1 as in the zavon curve.
const Make kThreePoint = [] {
  return std::make_unique<GraphP3CircleCurve>(0, 0, 200, 0, 100, 100, nullptr, 0, 0, 0);
};
const Make kCircle = [] { return std::make_unique<GraphCircle>(10, 20, 30, nullptr, 0, 0, 0); };
const Make kEllipse = [] {
  return std::make_unique<GraphEllipse>(10, 20, 30, 35, 60, nullptr, 0, 0, 0);
};

struct PointCase {
  const char* what;
  // Binds to one of the namespace-scope makers above, so a case copies no std::function.
  const Make& make;
  int setIndex;  // -100: nothing set
  int setX, setY;
  int readIndex;
  int wantX, wantY;
};

// Lies outside the indices the cases set (1 to 9), so it cannot be mistaken for a real SetPoint
// call.
constexpr int kNone = -100;

TEST(GraphPoints, LayoutScalarsAndIndicesBeyondTheLast) {
  // Most cases that set an index beyond the last read the last valid one, which shows where the
  // value landed: the line set at 7 reads (9,9) at 1. A scalar keeps only x, so the circle arc's
  // index 1 set to (50,80) reads (50,50).
  const PointCase cases[] = {
      {"line start", kLine, kNone, 0, 0, 0, 1, 2},
      {"line end", kLine, kNone, 0, 0, 1, 3, 4},
      {"line: any other index is the end", kLine, kNone, 0, 0, 5, 3, 4},
      {"line: set beyond sets the end", kLine, 7, 9, 9, 1, 9, 9},
      {"bezier control 1", kBezier, kNone, 0, 0, 1, 3, 4},
      {"bezier control 2", kBezier, kNone, 0, 0, 2, 5, 6},
      {"bezier end", kBezier, kNone, 0, 0, 3, 7, 8},
      {"bezier beyond is the end", kBezier, 4, 70, 80, 3, 70, 80},
      {"zavon control point", kZavon, kNone, 0, 0, 1, 50, 100},
      {"zavon 2 is the end", kZavon, kNone, 0, 0, 2, 100, 0},
      {"zavon beyond is the end", kZavon, 6, 9, 8, 2, 9, 8},
      {"circle arc radius is scalar", kCircleArc, 1, 50, 80, 1, 50, 50},
      {"circle arc start angle", kCircleArc, kNone, 0, 0, 2, 40, 40},
      {"circle arc 3 is the end angle", kCircleArc, kNone, 0, 0, 3, 50, 50},
      {"circle arc beyond is the end angle", kCircleArc, 4, 70, 1, 3, 70, 70},
      {"ellipse arc radii", kEllipseArc, 1, 50, 80, 1, 50, 80},
      {"ellipse arc end angle", kEllipseArc, 3, 90, 1, 3, 90, 90},
      {"ellipse arc 4 is the rotation", kEllipseArc, kNone, 0, 0, 4, 60, 60},
      {"ellipse arc beyond is the rotation", kEllipseArc, 9, 15, 2, 4, 15, 15},
      {"three-point pass point", kThreePoint, kNone, 0, 0, 2, 100, 100},
      {"three-point beyond is the pass point", kThreePoint, 3, 100, -100, 2, 100, -100},
      {"circle radius", kCircle, 1, 50, 80, 1, 50, 50},
      {"circle beyond is the radius", kCircle, 2, 60, 1, 5, 60, 60},
      {"ellipse radii", kEllipse, kNone, 0, 0, 1, 30, 35},
      {"ellipse 2 is the rotation", kEllipse, kNone, 0, 0, 2, 60, 60},
      {"ellipse beyond is the rotation", kEllipse, 5, 20, 9, 2, 20, 20},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new piece, so a point set by one case cannot reach the next.
    const std::unique_ptr<BaseGraph> piece = c.make();
    if (c.setIndex != kNone) piece->SetPoint(c.setIndex, c.setX, c.setY);
    int x = 0, y = 0;
    piece->GetPoint(c.readIndex, x, y);
    EXPECT_EQ(x, c.wantX);
    EXPECT_EQ(y, c.wantY);
  }
}

TEST(GraphPoints, CountsAndTypeCodes) {
  // freeEnds is true for the types whose start and end are stored points. The types described by a
  // centre and radii have ends that follow from other values, or none of their own.
  const struct {
    const Make& make;
    int type, count;
    bool freeEnds;
  } cases[] = {{kLine, 0, 2, true},       {kZavon, 1, 3, true},       {kBezier, 2, 4, true},
               {kCircleArc, 3, 4, false}, {kEllipseArc, 4, 5, false}, {kThreePoint, 5, 3, true},
               {kCircle, 6, 2, false},    {kEllipse, 7, 3, false}};
  for (const auto& c : cases) {
    const std::unique_ptr<BaseGraph> piece = c.make();
    EXPECT_EQ(piece->GetType(), c.type);
    EXPECT_EQ(piece->GetPointCount(), c.count) << c.type;
    EXPECT_EQ(piece->HasFreeEnds(), c.freeEnds) << c.type;
  }
}

TEST(GraphPoints, ZavonControlPointIsBothBezierControls) {
  GraphZavonCurve curve(0, 0, 100, 0, 50, 100, nullptr, 0, 0, 0);
  curve.SetPoint(1, 60, 70);
  int x = 0, y = 0;
  // The qualified call bypasses the zavon numbering and reads the same object as a cubic curve,
  // where indices 1 and 2 are the two controls.
  curve.GraphBezierCurve::GetPoint(1, x, y);
  // Packs the pair into one number, 60 * 1000 + 70 = 60070. This is unambiguous while y stays
  // within 0 to 999.
  EXPECT_EQ(x * 1000 + y, 60070);
  curve.GraphBezierCurve::GetPoint(2, x, y);
  EXPECT_EQ(x * 1000 + y, 60070);
  GraphBezierCurve same(0, 0, 100, 0, 60, 70, 60, 70, nullptr, 0, 0, 0);
  // The curve was built with control (50,100), so equal lengths also show that SetPoint renewed
  // the length and not just the point.
  EXPECT_EQ(curve.GetLength(), same.GetLength());
}

TEST(GraphPoints, CircleRadiusSetsBothRadii) {
  GraphCircle circle(100, 100, 30, nullptr, 0, 0, 0);
  circle.SetPoint(1, 50, 80);
  int x = 0, y = 0;
  // The start lies at angle 0, one x radius to the right of the centre: 100 + 50 = 150, at the
  // centre's y.
  circle.GetStart(x, y);
  EXPECT_EQ(x, 150);
  EXPECT_EQ(y, 100);
  circle.GetPoint(1, x, y);
  EXPECT_EQ(y, 50) << "the y radius follows the x one";
}

TEST(GraphPoints, EllipseArcEndsFollowTheAnglesAndIgnoreSetStartAndEnd) {
  GraphEllipseCurve arc(100, 100, 50, 20, 0, 90, 0, nullptr, 0, 0, 0);
  const int length = arc.GetLength();
  // The ends are derived from centre, radii, angles and rotation, so these two calls must change
  // neither the ends nor the length.
  arc.SetStart(0, 0);
  arc.SetEnd(7, 7);
  int x = 0, y = 0;
  arc.GetStart(x, y);
  EXPECT_EQ(x * 1000 + y, 150100);
  arc.GetEnd(x, y);
  // At 90 degrees the arc is one y radius from the centre towards larger y: (100, 100 + 20),
  // packed as 100120.
  EXPECT_EQ(x * 1000 + y, 100120);
  EXPECT_EQ(arc.GetLength(), length);
  // Turned by 90 degrees (clockwise on paper) the start moves below the centre.
  GraphEllipseCurve turned(100, 100, 50, 20, 0, 90, 90, nullptr, 0, 0, 0);
  // The rotation turns the start offset (50,0) into (0,50), giving (100,150).
  turned.GetStart(x, y);
  EXPECT_EQ(x * 1000 + y, 100150);
  // The closed types start and end at the same point.
  GraphEllipse ellipse(0, 0, 40, 10, 0, nullptr, 0, 0, 0);
  int ex = 0, ey = 0;
  ellipse.GetStart(x, y);
  ellipse.GetEnd(ex, ey);
  EXPECT_EQ(x * 1000 + y, ex * 1000 + ey);
}

TEST(GraphPoints, MoveKeepsTheLengthAndMovesEveryPoint) {
  GraphP3CircleCurve arc(0, 0, 200, 0, 100, 100, nullptr, 0, 0, 0);
  const int length = arc.GetLength();
  arc.Move(10, -20);
  EXPECT_EQ(arc.GetLength(), length);
  int x = 0, y = 0, r = 0, a0 = 0, a1 = 0;
  arc.GetPoint(2, x, y);
  EXPECT_EQ(x * 1000 + y, 110080);
  // The circle is derived from the three points, with centre (100,0) before the move, and has to
  // travel along with them. Its y is now negative, outside the range the packed form can tell
  // apart.
  arc.GetCircle(x, y, r, a0, a1);
  EXPECT_EQ(x, 110);
  EXPECT_EQ(y, -20);
  GraphEllipseCurve ellipse(5, 5, 50, 20, 0, 90, 0, nullptr, 0, 0, 0);
  ellipse.Move(1, 2);
  // Move applies only to index 0, the centre, which goes from (5,5) to (6,7). Radii, angles and
  // rotation are sizes, not positions.
  ellipse.GetPoint(1, x, y);
  EXPECT_EQ(x * 1000 + y, 50020) << "radii are not moved";
  ellipse.GetPoint(0, x, y);
  EXPECT_EQ(x * 1000 + y, 6007);
}

TEST(GraphPoints, CopyShapeTakesPointsAndAttributes) {
  GraphBezierCurve from(1, 2, 7, 8, 3, 4, 5, 6, nullptr, 9, 0x41, 0x123456);
  // Starts with all points, width, style and colour at zero, so every value matched below must
  // come from CopyShape.
  GraphBezierCurve to(0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
  to.CopyShape(from);
  for (int i = 0; i < 4; ++i) {
    int x = 0, y = 0, fx = 0, fy = 0;
    to.GetPoint(i, x, y);
    from.GetPoint(i, fx, fy);
    EXPECT_EQ(x * 1000 + y, fx * 1000 + fy) << i;
  }
  EXPECT_EQ(to.GetLength(), from.GetLength());
  EXPECT_EQ(to.GetWidth(), 9);
  EXPECT_EQ(to.GetStyle(), 0x41);
  EXPECT_EQ(to.GetColor(), 0x123456);
}

}  // namespace graph_points_test
