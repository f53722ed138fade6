// The drag trackers' geometry as tables, and two properties over random pointer walks: an arc
// end never leaves one turn about its start, and a patterned box updated strip by strip is
// always exactly the box from the anchor to the pointer.
#include "editor/TrackerGeometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <utility>

namespace {

TEST(TrackerGeometry, DragsStayInTheirBounds) {
  struct Case {
    const char* name;
    ViewRect box, bounds;
    int dx, dy;
    int wantDx, wantDy;
  };
  const ViewRect bounds{0, 0, 1000, 800};
  const Case cases[] = {
      {"inside", {100, 100, 200, 200}, bounds, 50, -30, 50, -30},
      {"past the right and bottom", {100, 100, 200, 200}, bounds, 5000, 5000, 800, 600},
      {"past the left and top", {100, 100, 200, 200}, bounds, -5000, -5000, -100, -100},
      // Wider and taller than the bounds: the left and top tests come last and win.
      {"a box larger than its bounds", {100, 100, 1300, 1100}, bounds, 40, 40, -100, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int dx = c.dx, dy = c.dy;
    KeepDragInBounds(c.box, c.bounds, dx, dy);
    EXPECT_EQ(dx, c.wantDx);
    EXPECT_EQ(dy, c.wantDy);
  }
}

TEST(TrackerGeometry, TheNearestHandleScalesTheBox) {
  struct Case {
    const char* name;
    int x, y;
    int flags;
  };
  const ViewRect box{100, 200, 301, 400};  // middles at 200 and 300
  const Case cases[] = {
      {"top-left", 90, 190, kLeftEdge | kTopEdge},
      {"bottom-left", 100, 420, kLeftEdge | kBottomEdge},
      {"top-right", 330, 180, kRightEdge | kTopEdge},
      {"bottom-right", 301, 400, kRightEdge | kBottomEdge},
      {"top middle", 200, 190, kTopEdge},
      {"bottom middle", 195, 410, kBottomEdge},
      {"left middle", 80, 300, kLeftEdge},
      {"right middle", 320, 305, kRightEdge},
      // Equally far from the top-left corner and the top middle: the earlier handle.
      {"between two handles", 150, 200, kLeftEdge | kTopEdge},
      {"the centre is nearest the edge middles: top first", 200, 300, kTopEdge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NearestBoxHandle(box, c.x, c.y), c.flags);
  }
}

TEST(TrackerGeometry, MovedEdgesAreOrderedOnRequest) {
  const ViewRect box{100, 200, 300, 400};
  EXPECT_EQ(MoveBoxEdges(box, kLeftEdge | kTopEdge, 50, 60, true), (ViewRect{50, 60, 300, 400}));
  EXPECT_EQ(MoveBoxEdges(box, kRightEdge, 20, 999, false), (ViewRect{100, 200, 20, 400}));
  EXPECT_EQ(MoveBoxEdges(box, kRightEdge, 20, 999, true), (ViewRect{20, 200, 100, 400}));
  EXPECT_EQ(MoveBoxEdges(box, kBottomEdge, 0, 150, true), (ViewRect{100, 150, 300, 200}));
}

TEST(TrackerGeometry, RightAngleCornerFollowsTheGuide) {
  struct Case {
    int gx, gy;
    int cx, cy;
  };
  // Over (0, 0)-(100, 50): corners (100, 0) and (0, 50).
  const Case cases[] = {
      {90, 5, 100, 0},  // near (100, 0)
      {10, 45, 0, 50},  // near (0, 50)
      {50, 25, 0, 50},  // equally far: (0, 50)
      {0, 50, 0, 50},   // the guide of two points
      {101, 0, 100, 0},
  };
  for (const Case& c : cases) {
    int cx, cy;
    RightangleCorner(0, 0, 100, 50, c.gx, c.gy, cx, cy);
    EXPECT_EQ(cx, c.cx) << c.gx << "," << c.gy;
    EXPECT_EQ(cy, c.cy) << c.gx << "," << c.gy;
  }
}

TEST(TrackerGeometry, ParallelogramSlidesTheSideTheThirdPointPulls) {
  const CmDotTranslator unit(0, 0, 1.0f, 1.0f);
  const int xs[] = {10, 60, 80};
  const int ys[] = {10, 40, 45};  // 20 sideways, 5 down: the lower side slides
  PixelPoint corners[4];
  ParallelogramCorners(unit, xs, ys, corners);
  EXPECT_EQ(corners[0], (PixelPoint{10, 10}));
  EXPECT_EQ(corners[1], (PixelPoint{30, 40}));
  EXPECT_EQ(corners[2], (PixelPoint{80, 40}));
  EXPECT_EQ(corners[3], (PixelPoint{60, 10}));
  const int down[] = {10, 40, 60};  // 20 down at the same 20 sideways: the right side slides
  ParallelogramCorners(unit, xs, down, corners);
  EXPECT_EQ(corners[1], (PixelPoint{60, 30}));
  EXPECT_EQ(corners[2], (PixelPoint{60, 60}));
  EXPECT_EQ(corners[3], (PixelPoint{10, 40}));
  // The comparison is in page units: pixels four times as tall as wide turn the answer.
  const CmDotTranslator tall(0, 0, 1.0f, 0.25f);
  ParallelogramCorners(tall, xs, ys, corners);
  EXPECT_EQ(corners[1], (PixelPoint{60, 15}));
}

TEST(TrackerGeometry, ArcEndContinuesRoundTheCircle) {
  struct Case {
    int start, previous, angle, end;
  };
  const Case cases[] = {
      {0, 0, 10, 10},        // a little way on
      {10, 350, 5, 365},     // past the start going round: more than 360
      {0, 350, 5, 5},        // but never a whole turn from the start
      {0, 10, 355, -5},      // back past zero the other way
      {90, 440, 85, 445},    // a full turn and more is cut to less than one
      {90, -260, 95, -265},  // the same the other way round
      {0, 359, 0, 0},        // exactly a turn from the start is cut back to it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContinueArcAngle(c.start, c.previous, c.angle), c.end)
        << c.start << " " << c.previous << " " << c.angle;
  }
}

TEST(TrackerGeometry, RandomPointerWalksNeverLeaveOneTurn) {
  std::mt19937 random(49);
  for (int walk = 0; walk < 200; ++walk) {
    const int start = static_cast<int>(random() % 360);
    int end = start;
    int pointer = start;
    for (int step = 0; step < 400; ++step) {
      // The pointer's angle moves by less than half a turn between moves.
      pointer = ((pointer + static_cast<int>(random() % 61) - 30) % 360 + 360) % 360;
      const int next = ContinueArcAngle(start, end, pointer);
      ASSERT_GT(next, start - 360);
      ASSERT_LT(next, start + 360);
      ASSERT_EQ(((next % 360) + 360) % 360, pointer) << "the end lies on the pointer's ray";
      end = next;
    }
  }
}

using Pixels = std::set<std::pair<int, int>>;

void Invert(Pixels& pixels, const ViewRect& r) {
  for (int x = std::min(r.left, r.right); x <= std::max(r.left, r.right); ++x) {
    for (int y = std::min(r.top, r.bottom); y <= std::max(r.top, r.bottom); ++y) {
      if (!pixels.erase({x, y})) pixels.insert({x, y});
    }
  }
}

Pixels Box(PixelPoint a, PixelPoint b) {
  Pixels pixels;
  Invert(pixels, {a.x, a.y, b.x, b.y});
  return pixels;
}

TEST(TrackerGeometry, PatternBoxStripsKeepTheBoxExact) {
  std::mt19937 random(123);
  const PixelPoint anchor{20, 20};
  for (int walk = 0; walk < 20; ++walk) {
    Pixels shown;
    PixelPoint last{};
    bool drawn = false;
    for (int step = 0; step < 40; ++step) {
      const PixelPoint corner{static_cast<int>(random() % 41), static_cast<int>(random() % 41)};
      const auto strips = PatternBoxStrips(anchor, last, corner, drawn);
      for (const ViewRect& strip : strips) Invert(shown, strip);
      ASSERT_EQ(shown, Box(anchor, corner)) << "step " << step;
      if (drawn && ((corner.x > anchor.x) == (last.x > anchor.x)) &&
          ((corner.y > anchor.y) == (last.y > anchor.y))) {
        EXPECT_LE(strips.size(), 2u) << "within a quadrant only strips change";
      }
      last = corner;
      drawn = true;
    }
  }
}

TEST(TrackerGeometry, OutlineRadiusIsCutToTheBox) {
  struct Case {
    const char* name;
    ViewRect box;
    int flags, radius, want;
  };
  const int all = kTopLeft | kTopRight | kBottomRight | kBottomLeft;
  const Case cases[] = {
      {"fits", {0, 0, 1000, 500}, all, 100, 100},
      {"four corners: half the shorter side", {0, 0, 1000, 500}, all, 900, 250},
      {"a square with four corners is a circle", {0, 0, 600, 600}, all, 5000, 300},
      {"the two top corners: half the width", {0, 0, 300, 1000}, kTopLeft | kTopRight, 900, 150},
      {"the two left corners: half the height",
       {0, 0, 1000, 300},
       kTopLeft | kBottomLeft,
       900,
       150},
      {"one corner: the shorter side", {0, 0, 1000, 300}, kBottomRight, 900, 300},
      {"diagonal corners: the shorter side", {0, 0, 1000, 300}, kTopLeft | kBottomRight, 900, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OutlineRadius(c.box, c.flags, c.radius), c.want);
  }
}

}  // namespace
