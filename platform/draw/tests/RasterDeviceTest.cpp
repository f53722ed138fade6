// Pixels of the raster device: Windows' line, rectangle and fill rules, pens, pattern
// brushes, raster operations and clipping.
#include "platform/draw/RasterDevice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/draw/tests/DrawTestSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/draw/PixelArt.h"

namespace platform {
namespace {

using test::Art;
using test::kBlack;
using test::kWhite;
using test::Pixels;
using test::SolidBrush;

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);

Pen SolidPen(Colour colour, int width = 1) { return {PenStyle::Solid, width, colour}; }
Brush NullBrush() { return {BrushStyle::Null, 0, 0, {}}; }

// The art pictures all pixels of a 6 by 4 device, so a stray pixel fails as well as a missing one.
// "shallow" and "shallow back" share their middle pixels (1,1), (2,1), (3,2) and (4,2) and differ
// only in which end is lit: the direction must not change the rounding. "point" starts where it
// ends and lights nothing.
TEST(RasterDevice, ThinLinesLeaveOutTheirLastPixel) {
  struct Case {
    const char* name;
    Point from, to;
    const char* art;
  };
  const Case cases[] = {
      {"right", {1, 1}, {5, 1}, "......\n.####.\n......\n......\n"},
      {"left", {5, 1}, {1, 1}, "......\n..####\n......\n......\n"},
      {"down", {1, 0}, {1, 3}, ".#....\n.#....\n.#....\n......\n"},
      {"up", {1, 3}, {1, 0}, "......\n.#....\n.#....\n.#....\n"},
      {"diagonal", {0, 0}, {3, 3}, "#.....\n.#....\n..#...\n......\n"},
      {"shallow", {0, 0}, {5, 3}, "#.....\n.##...\n...##.\n......\n"},
      {"shallow back", {5, 3}, {0, 0}, "......\n.##...\n...##.\n.....#\n"},
      {"steep", {0, 0}, {2, 3}, "#.....\n.#....\n.#....\n......\n"},
      {"point", {2, 2}, {2, 2}, "......\n......\n......\n......\n"},
  };
  for (const Case& c : cases) {
    RasterDevice device(6, 4);
    // Width 0 has to draw the same one-pixel line as width 1.
    device.SetPen(SolidPen(kBlack, 0));
    device.Line(c.from, c.to);
    EXPECT_EQ(Art(device), c.art) << c.name;
  }
}

TEST(RasterDevice, ClosedPolylineLightsEachPixelOnce) {
  // XOR shows a pixel drawn twice as white again.
  RasterDevice device(8, 6);
  // White ink XORed onto the white ground gives black, so a pixel lit once shows as '#' in the
  // art.
  device.SetPen(SolidPen(kWhite));
  device.SetRop2(Rop2::XorPen);
  const Point corners[] = {{1, 1}, {6, 1}, {6, 4}, {1, 4}, {1, 1}};
  // Each side leaves out the corner it ends on and the next side starts there. The sides light 5,
  // 3, 5 and 3 pixels, which is the whole outline of 16 with no corner done twice.
  for (int i = 0; i < 4; ++i) device.Line(corners[i], corners[i + 1]);
  EXPECT_EQ(Art(device),
            "........\n"
            ".######.\n"
            ".#....#.\n"
            ".#....#.\n"
            ".######.\n"
            "........\n");
}

// These coordinates catch arithmetic that overflows: from -2000000000 to 2000000000 is a distance
// of 4000000000, more than a 32-bit int holds. The visible part must still fall on the right row
// and column.
TEST(RasterDevice, HugeCoordinatesAreClippedToTheDevice) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  RasterDevice device(5, 3);
  device.SetPen(SolidPen(kBlack));
  device.Line({-2000000000, 1}, {2000000000, 1});
  device.Line({2, 2000000000}, {2, -2000000000});
  EXPECT_EQ(Art(device), "..#..\n#####\n..#..\n");

  // Half of this pen's width reaches inwards from each edge of the box, roughly 1.07 billion
  // units, which still stops far from the device near zero. Only the brush's blue may therefore
  // show, and no red.
  device.SetPen(SolidPen(kRed, kMax));
  device.SetBrush(SolidBrush(kBlue));
  device.Rectangle({kMin, kMin, kMax, kMax});  // the device lies inside the frame
  EXPECT_EQ(Art(device), "BBBBB\nBBBBB\nBBBBB\n");
  // The ellipse, line and polygon are only required to finish: no pixel is looked at until the
  // fill after them has painted the whole device black.
  device.Ellipse({kMin, kMin, kMax, kMax});
  device.Line({kMin, kMin}, {kMax, kMax});
  const Point far[] = {{kMin, kMin}, {kMax, 0}, {0, kMax}};
  device.Polygon(far);
  device.FillRect({kMin, kMin, kMax, kMax}, SolidBrush(kBlack));
  EXPECT_EQ(Art(device), "#####\n#####\n#####\n");
}

// The dots are counted from the line's first point, whichever way it runs. Rightwards from 0,
// pixels 0 to 2, 6 to 8 and 12 to 13 are lit, and 14 is the end left out. Leftwards from 15, they
// are 15 to 13, 9 to 7 and 3 to 2.
TEST(RasterDevice, DottedPenLightsThreeSkipsThree) {
  RasterDevice device(16, 3);
  device.SetPen({PenStyle::Dot, 1, kBlack});
  device.Line({0, 0}, {14, 0});
  device.Line({15, 2}, {1, 2});
  EXPECT_EQ(Art(device),
            "###...###...##..\n"
            "................\n"
            "..##...###...###\n");
}

// The line lights x 0 to 17, skips 18 to 23 and lights 24 to 39. The frame's bottom row reads from
// its right end: 29 to 12 lit, 11 to 6 skipped, 5 to 0 lit.
TEST(RasterDevice, DashedPenLightsEighteenSkipsSix) {
  RasterDevice device(40, 3);
  device.SetPen({PenStyle::Dash, 1, kBlack});
  device.Line({0, 0}, {40, 0});
  device.SetBrush(NullBrush());
  device.Rectangle({0, 1, 30, 3});  // a dashed frame runs on round its corners
  EXPECT_EQ(Art(device),
            "##################......################\n"
            "##################......######..........\n"
            "######......##################..........\n");
}

// A pen wider than one pixel differs from a thin one twice over: the line's last point is drawn
// too, and the dotted style comes out solid, so both styles must pass the same checks.
TEST(RasterDevice, WidePenDrawsBothEndsAndIgnoresDots) {
  for (const PenStyle style : {PenStyle::Solid, PenStyle::Dot}) {
    RasterDevice device(14, 9);
    device.SetPen({style, 3, kBlack});
    device.Line({3, 4}, {10, 4});
    // Three rows thick, both end points drawn, and round ends beyond them.
    for (int x = 3; x <= 10; ++x) {
      for (int y = 3; y <= 5; ++y) EXPECT_EQ(device.GetPixel(x, y), kBlack) << x << "," << y;
    }
    // The round ends are pinned at one pixel beyond each end point on the middle row, and must be
    // over by x 0 and 13. Columns 1 and 12 are left unchecked.
    EXPECT_EQ(device.GetPixel(2, 4), kBlack);
    EXPECT_EQ(device.GetPixel(11, 4), kBlack);
    for (int x = 0; x < 14; ++x) {
      EXPECT_EQ(device.GetPixel(x, 2), kWhite) << x;
      EXPECT_EQ(device.GetPixel(x, 6), kWhite) << x;
    }
    EXPECT_EQ(device.GetPixel(0, 4), kWhite);
    EXPECT_EQ(device.GetPixel(13, 4), kWhite);
  }
}

// FillRect and Rectangle treat a box differently. FillRect takes the corners as given and paints
// nothing when they are reversed, while Rectangle puts them in order first.
TEST(RasterDevice, RectanglesFollowWindowsEdgeRules) {
  RasterDevice device(8, 5);
  device.FillRect({1, 1, 4, 3}, SolidBrush(kBlack));  // right and bottom outside
  device.FillRect({6, 1, 5, 3}, SolidBrush(kBlack));  // reversed: nothing
  device.SetPen({PenStyle::Null, 1, 0});
  device.SetBrush(SolidBrush(kRed));
  // Put in order, the box is 5,1 to 8,4. Its right and bottom edges lie outside, and the missing
  // pen takes off one more column and row, which leaves x 5 to 6 and y 1 to 2.
  device.Rectangle({8, 4, 5, 1});  // without a pen: one less each way
  EXPECT_EQ(Art(device),
            "........\n"
            ".###.RR.\n"
            ".###.RR.\n"
            "........\n"
            "........\n");

  RasterDevice framed(8, 6);
  framed.SetPen(SolidPen(kBlack));
  framed.SetBrush(SolidBrush(kBlue));
  // With a pen the frame runs on x 1 and 6 and on y 1 and 4, the last pixels inside the box, and
  // the brush gets only what the frame encloses: x 2 to 5 and y 2 to 3.
  framed.Rectangle({1, 1, 7, 5});
  EXPECT_EQ(Art(framed),
            "........\n"
            ".######.\n"
            ".#BBBB#.\n"
            ".#BBBB#.\n"
            ".######.\n"
            "........\n");
}

// The frame's middle runs along x 2 and 7 and y 2 and 6, and a width of 3 adds one pixel on either
// side. That covers x 1 to 3 and 6 to 8, y 1 to 3 and 5 to 7, leaving a hole of two pixels at x 4
// and 5 on row 4. A corner painted by two sides would turn white again.
TEST(RasterDevice, WideFrameIsCentredOnTheBoxEdge) {
  RasterDevice device(10, 9);
  device.SetPen(SolidPen(kBlack, 3));
  device.SetBrush(NullBrush());
  device.SetRop2(Rop2::XorPen);  // and each frame pixel painted once
  device.SetPen(SolidPen(kWhite, 3));
  device.Rectangle({2, 2, 8, 7});
  EXPECT_EQ(Art(device),
            "..........\n"
            ".########.\n"
            ".########.\n"
            ".########.\n"
            ".###..###.\n"
            ".########.\n"
            ".########.\n"
            ".########.\n"
            "..........\n");
}

// The picture is that of four lines drawn clockwise from the top left, each starting its dots
// afresh at its own corner. The right side, for example, lights y 0 to 2 and skips 3 and 4,
// although the top row has just ended with three lit pixels.
TEST(RasterDevice, DottedFrame) {
  RasterDevice device(9, 6);
  device.SetPen({PenStyle::Dot, 1, kBlack});
  device.SetBrush(NullBrush());
  device.Rectangle({0, 0, 9, 6});
  EXPECT_EQ(Art(device),
            "###...###\n"
            "........#\n"
            "........#\n"
            "#........\n"
            "#........\n"
            "###...###\n");
}

// The pattern's origin is the device's corner, not that of the filled box, so two fills that touch
// at x 13 join without a seam though they start at different places. FillRect and Rectangle must
// agree on this.
TEST(RasterDevice, PatternBrushIsAlignedToTheDevice) {
  Brush brush{BrushStyle::Pattern, kRed, kBlue, {0x80, 0x41, 0x22, 0x14, 0x08, 0x00, 0xFF, 0x0F}};
  RasterDevice device(24, 24);
  device.FillRect({3, 5, 13, 21}, brush);
  device.SetPen({PenStyle::Null, 1, 0});
  device.SetBrush(brush);
  device.Rectangle({13, 2, 23, 20});
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const bool inside =
          (x >= 3 && x < 13 && y >= 5 && y < 21) || (x >= 13 && x < 22 && y >= 2 && y < 19);
      // The top bit of a pattern byte is the leftmost pixel, and a set bit takes the brush's first
      // colour. At (9,9) the row is 1 and the byte 0x41; shifted right by 6 it gives 1, so the
      // pixel is red.
      const bool set = brush.pattern[y % 8] >> (7 - x % 8) & 1;
      const Colour expected = !inside ? kWhite : set ? kRed : kBlue;
      ASSERT_EQ(device.GetPixel(x, y), expected) << x << "," << y;
    }
  }
}

// A fill of hundreds of rows under a raster operation, reaching far past the device and cut
// by a clip: each pixel is combined once, with the pattern still aligned to the device.
TEST(RasterDevice, TallPatternFillUnderXorKeepsItsAlignmentAndClip) {
  const Brush brush{
      BrushStyle::Pattern, kRed, kBlue, {0x80, 0x41, 0x22, 0x14, 0x08, 0x00, 0xFF, 0x0F}};
  const Colour dest = Rgb(0x0F, 0xF0, 0xA5);
  RasterDevice device(150, 400, 96, dest);
  device.SetClipRect({7, 3, 140, 390});
  device.SetRop2(Rop2::XorPen);
  device.SetPen({PenStyle::Null, 1, 0});
  device.SetBrush(brush);
  // The box starts above and left of the device and ends more than 500 million pixels beyond it,
  // so the pattern row must follow from the device's y and not from the box's top. Only the 133 by
  // 387 pixels of the clip may change.
  device.Rectangle({-50, -20, 1 << 29, 1 << 29});
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 150; ++x) {
      const bool inside = x >= 7 && x < 140 && y >= 3 && y < 390;
      const bool set = brush.pattern[y % 8] >> (7 - x % 8) & 1;
      // A pixel combined twice would be back at `dest`. Combined once with red, the ground's red
      // part goes from 0x0F to 0xF0 while green and blue stay.
      const Colour expected = !inside ? dest : (set ? kRed : kBlue) ^ dest;
      ASSERT_EQ(device.GetPixel(x, y), expected) << x << "," << y;
    }
  }
}

struct RopCase {
  Rop2 rop;
  Colour expected;
};

constexpr Colour kPen = Rgb(0x33, 0xCC, 0x5A);
constexpr Colour kDest = Rgb(0x0F, 0xF0, 0xA5);

// The expected values are worked out here with plain bit operators, apart from ApplyRop2. The
// complement also sets the bits above the 24 of a colour, so each result that uses it is cut back
// with `all`. In the red parts, 0x33 and 0x0F, all four pairs of pen and ground bits occur, so no
// two of the sixteen operations can pass for each other: MaskPen gives 0x03 there, MaskPenNot 0x30
// and MaskNotPen 0x0C.
std::vector<RopCase> RopCases() {
  const Colour p = kPen, d = kDest, all = 0xFFFFFF;
  return {
      {Rop2::Black, 0},
      {Rop2::NotMergePen, ~(p | d) & all},
      {Rop2::MaskNotPen, ~p & d & all},
      {Rop2::NotCopyPen, ~p & all},
      {Rop2::MaskPenNot, p & ~d & all},
      {Rop2::Not, ~d & all},
      {Rop2::XorPen, p ^ d},
      {Rop2::NotMaskPen, ~(p & d) & all},
      {Rop2::MaskPen, p & d},
      {Rop2::NotXorPen, ~(p ^ d) & all},
      {Rop2::Nop, d},
      {Rop2::MergeNotPen, (~p | d) & all},
      {Rop2::CopyPen, p},
      {Rop2::MergePenNot, (p | ~d) & all},
      {Rop2::MergePen, p | d},
      {Rop2::White, all},
  };
}

// Each operation is tried three ways: as a bare function, through a pen on row 0 and through a
// brush on row 1. Pen and brush must both agree with the function.
TEST(RasterDevice, RasterOperationsOfPensAndBrushes) {
  for (const RopCase& c : RopCases()) {
    EXPECT_EQ(ApplyRop2(c.rop, kPen, kDest), c.expected) << int(c.rop);
    RasterDevice device(4, 2, 96, kDest);
    device.SetRop2(c.rop);
    device.SetPen(SolidPen(kPen));
    device.Line({0, 0}, {4, 0});
    device.SetPen({PenStyle::Null, 1, 0});
    device.SetBrush(SolidBrush(kPen));
    // Without a pen this box fills x 0 to 3 of row 1 and leaves the pen's row alone.
    device.Rectangle({0, 1, 5, 3});
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(device.GetPixel(x, 0), c.expected) << "pen, rop " << int(c.rop);
      EXPECT_EQ(device.GetPixel(x, 1), c.expected) << "brush, rop " << int(c.rop);
    }
  }
}

// 0 and 17 lie just outside the sixteen operations. The line inverts blue to yellow, which shows
// that Not is still set; falling back to CopyPen would have drawn black.
TEST(RasterDevice, RefusedRasterOperationKeepsThePreviousOne) {
  RasterDevice device(3, 1, 96, kBlue);
  device.SetRop2(Rop2::Not);
  device.SetRop2(static_cast<Rop2>(0));
  device.SetRop2(static_cast<Rop2>(17));
  device.SetPen(SolidPen(kBlack));
  device.Line({0, 0}, {3, 0});
  EXPECT_EQ(device.GetPixel(1, 0), Rgb(255, 255, 0));
}

// FillRect must not use the operation that is set: XOR of red onto blue would give magenta here.
TEST(RasterDevice, FillRectCopiesWhateverTheRasterOperation) {
  RasterDevice device(3, 1, 96, kBlue);
  device.SetRop2(Rop2::XorPen);
  device.FillRect({0, 0, 3, 1}, SolidBrush(kRed));
  EXPECT_EQ(device.GetPixel(1, 0), kRed);
}

// The shapes overlap on purpose. XOR does not depend on order, so the second pass cancels the
// first as long as every shape covers the same pixels both times.
TEST(RasterDevice, XorTwiceRestoresTheImage) {
  RasterDevice device(40, 30);
  device.FillRect({0, 0, 20, 30}, SolidBrush(Rgb(10, 200, 30)));
  device.FillRect({5, 5, 35, 12},
                  {BrushStyle::Pattern, kRed, kBlue, {1, 2, 4, 8, 16, 32, 64, 128}});
  const std::vector<Colour> before = Pixels(device);

  device.SetRop2(Rop2::XorPen);
  const Point star[] = {{20, 1}, {26, 28}, {4, 10}, {36, 10}, {14, 28}};
  for (int pass = 0; pass < 2; ++pass) {
    // The pen has to be set anew in each pass, because the pass ends with the wide one; otherwise
    // the second pass would outline the shapes with other pixels than the first.
    device.SetPen(SolidPen(Rgb(0x55, 0xAA, 0xFF)));
    device.SetBrush({BrushStyle::Pattern,
                     0xFFFFFF,
                     0x00FF00,
                     {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F}});
    device.Polygon(star);
    device.Ellipse({2, 2, 17, 13});
    device.Rectangle({22, 15, 38, 27});
    device.Line({0, 29}, {39, 0});
    device.SetPen(SolidPen(0x123456, 4));
    device.Line({3, 25}, {30, 3});
    // The comparison must fail after the first pass and hold after the second. Without the first
    // half, a device that draws nothing would pass.
    EXPECT_EQ(Pixels(device) == before, pass == 1) << "after pass " << pass;
  }
}

TEST(RasterDevice, NotInvertsAndNopLeavesAlone) {
  RasterDevice device(4, 2, 96, kRed);
  device.SetPen({PenStyle::Null, 1, 0});
  device.SetBrush(SolidBrush(kBlack));
  device.SetRop2(Rop2::Not);
  // The missing pen shortens this box to row 0, so row 1 stays red for the Nop checks. Inverting
  // red gives cyan, whatever the brush's colour.
  device.Rectangle({0, 0, 5, 2});
  device.SetRop2(Rop2::Nop);
  device.Rectangle({0, 0, 5, 3});
  device.SetPen(SolidPen(kBlack));
  device.Line({0, 1}, {4, 1});
  EXPECT_EQ(device.GetPixel(0, 0), Rgb(0, 255, 255));
  EXPECT_EQ(device.GetPixel(0, 1), kRed);
}

TEST(RasterDevice, ClipRectangle) {
  RasterDevice device(6, 5);
  // Put in order, the clip is 1,1 to 4,3 with the right and bottom edges outside: x 1 to 3 and y 1
  // to 2. The same clip then cuts both a fill and a line.
  device.SetClipRect({4, 3, 1, 1});  // corners in any order
  device.FillRect({0, 0, 6, 5}, SolidBrush(kBlack));
  device.SetPen(SolidPen(kRed));
  device.Line({0, 2}, {6, 2});
  EXPECT_EQ(Art(device),
            "......\n"
            ".###..\n"
            ".RRR..\n"
            "......\n"
            "......\n");

  // A clip of no width is still a clip and must not be taken for none; only ClearClip lifts it.
  device.SetClipRect({2, 2, 2, 4});  // empty: clips everything
  device.FillRect({0, 0, 6, 5}, SolidBrush(kBlue));
  EXPECT_EQ(device.GetPixel(2, 2), kRed);

  device.ClearClip();
  device.FillRect({0, 0, 6, 5}, SolidBrush(kBlue));
  EXPECT_EQ(Art(device), "BBBBBB\nBBBBBB\nBBBBBB\nBBBBBB\nBBBBBB\n");
}

// Like a rectangle, the ellipse stays off the right and bottom edges of its box. The outline must
// be symmetric about column 5 and row 4, with the brush filling exactly what it encloses.
TEST(RasterDevice, EllipseFitsItsBox) {
  RasterDevice device(12, 9);
  device.SetPen(SolidPen(kBlack));
  device.SetBrush(SolidBrush(kRed));
  device.Ellipse({1, 1, 10, 8});  // pixels 1..9 by 1..7
  EXPECT_EQ(Art(device),
            "............\n"
            "...#####....\n"
            "..#RRRRR#...\n"
            ".#RRRRRRR#..\n"
            ".#RRRRRRR#..\n"
            ".#RRRRRRR#..\n"
            "..#RRRRR#...\n"
            "...#####....\n"
            "............\n");
}

// Both squares run the same way round, so a winding fill would paint the inner one as well.
// Even-odd counts two edges crossed on the way into it and leaves it open.
TEST(RasterDevice, PolyPolygonFillsEvenOdd) {
  RasterDevice device(10, 8);
  device.SetPen({PenStyle::Null, 1, 0});
  device.SetBrush(SolidBrush(kBlack));
  const Point points[] = {{1, 1}, {9, 1}, {9, 7}, {1, 7},  // outer square
                          {3, 3}, {7, 3}, {7, 5}, {3, 5},  // hole
                          {0, 0}, {5, 5}};                 // listed beyond the counts
  // The counts take points in turn. The zero takes none, and the 5 asks for more than the two
  // points that remain, so that last polygon must be left out and not read past the array.
  const int counts[] = {4, 4, 0, 5};
  device.PolyPolygon(points, counts);
  EXPECT_EQ(Art(device),
            "..........\n"
            ".########.\n"
            ".########.\n"
            ".##....##.\n"
            ".##....##.\n"
            ".########.\n"
            ".########.\n"
            "..........\n");
}

// The polygon is closed from its last vertex back to its first without that point being repeated.
// Every vertex is lit, since each side starts on one, and the pixels just past the tips stay
// white.
TEST(RasterDevice, PolygonOutlineRunsThroughItsVertices) {
  RasterDevice device(8, 6);
  device.SetPen(SolidPen(kBlack));
  device.SetBrush(SolidBrush(kRed));
  const Point triangle[] = {{1, 1}, {6, 1}, {1, 4}};
  device.Polygon(triangle);
  EXPECT_EQ(device.GetPixel(1, 1), kBlack);
  EXPECT_EQ(device.GetPixel(6, 1), kBlack);
  EXPECT_EQ(device.GetPixel(1, 4), kBlack);
  EXPECT_EQ(device.GetPixel(2, 2), kRed);
  EXPECT_EQ(device.GetPixel(7, 1), kWhite);
  EXPECT_EQ(device.GetPixel(1, 5), kWhite);
}

TEST(RasterDevice, CapsPixelsOutsideAndEmptyDevice) {
  RasterDevice device(30, 20, 300, kBlue);
  EXPECT_EQ(device.Caps(), (DeviceCaps{300, 300, true, 30, 20}));
  EXPECT_EQ(device.GetPixel(29, 19), kBlue);
  // GetPixel keeps red in the low byte, while GetPixelRgb puts red highest and blue lowest, so
  // blue reads as 0x0000FF only here.
  EXPECT_EQ(device.GetPixelRgb(29, 19), 0x0000FFu);
  EXPECT_EQ(device.GetPixel(30, 0), kInvalidColour);
  EXPECT_EQ(device.GetPixel(0, -1), kInvalidColour);

  // A device of no size still accepts calls: negative sizes count as nothing, drawing has no
  // effect and every pixel is outside.
  RasterDevice empty(0, -5);
  EXPECT_EQ(empty.Caps().width, 0);
  empty.Line({0, 0}, {10, 10});
  empty.FillRect({0, 0, 5, 5}, SolidBrush(kBlack));
  EXPECT_EQ(empty.GetPixel(0, 0), kInvalidColour);
}

// Only the eight bytes that open every PNG file are checked, not the picture itself. Saving into a
// folder that does not exist must report failure and not create it.
TEST(RasterDevice, SavesPng) {
  test::TempDir dir;
  RasterDevice device(4, 4);
  device.FillRect({0, 0, 2, 2}, SolidBrush(kRed));
  ASSERT_TRUE(device.SavePng(dir / "out.png"));
  std::FILE* file = std::fopen((dir / "out.png").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  unsigned char signature[8] = {};
  EXPECT_EQ(std::fread(signature, 1, 8, file), 8u);
  std::fclose(file);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(signature), 8), "\x89PNG\r\n\x1a\n");
  EXPECT_FALSE(device.SavePng(dir / "missing/out.png"));
}

TEST(RasterDevice, RowsReadBackInEitherDepth) {
  // A red pixel (dark: luminance 75), a yellow one (light) and a black one on white, ten
  // pixels wide so that the mono row needs a second byte with unused bits.
  for (const RasterDepth depth : {RasterDepth::Colour, RasterDepth::Mono}) {
    RasterDevice device(10, 2, 96, kWhite, depth);
    device.FillRect({0, 0, 1, 1}, SolidBrush(kRed));
    device.FillRect({1, 0, 2, 1}, SolidBrush(Rgb(255, 255, 0)));
    device.FillRect({9, 0, 10, 1}, SolidBrush(kBlack));
    // ReadRow gets a bare pointer and no length, so the buffer has to be as long as RowBytes says.
    std::vector<std::uint8_t> row(static_cast<size_t>(device.RowBytes()));
    ASSERT_TRUE(device.ReadRow(0, row.data()));
    if (depth == RasterDepth::Mono) {
      EXPECT_EQ(device.BitsPerPixel(), 1);
      // The leftmost pixel is the top bit and a light pixel is 1. Red at x 0 clears the top bit of
      // the first byte, giving 0x7F. In the second byte x 8 is white and x 9 black, and the six
      // unused bits are 0, giving 0x80.
      EXPECT_EQ(row, (std::vector<std::uint8_t>{0x7F, 0x80}));
    } else {
      EXPECT_EQ(device.BitsPerPixel(), 24);
      // Three bytes a pixel with no padding after the row. The bytes go blue, green, red, so the
      // red pixel is 0, 0, 255.
      ASSERT_EQ(row.size(), 30u);
      EXPECT_EQ((std::vector<std::uint8_t>(row.begin(), row.begin() + 6)),
                (std::vector<std::uint8_t>{0, 0, 255, 0, 255, 255}));
      EXPECT_EQ(row[27] | row[28] | row[29], 0);
    }
    EXPECT_FALSE(device.ReadRow(2, row.data()));
    EXPECT_FALSE(device.ReadRow(-1, row.data()));
  }
}

// The weights add up to 64, so white stays 255, and the division drops the remainder: red is 19 *
// 255 / 64 = 75.7, read as 75, and blue 7 * 255 / 64 = 27.9, read as 27.
TEST(RasterDevice, GreyRowsAreTheLuminanceOfWhatWasDrawn) {
  // The luminance the mono rows are cut at: (19 red + 38 green + 7 blue) / 64.
  RasterDevice device(10, 2, 96, kWhite, RasterDepth::Grey);
  device.FillRect({0, 0, 1, 1}, SolidBrush(kRed));
  device.FillRect({1, 0, 2, 1}, SolidBrush(Rgb(255, 255, 0)));
  device.FillRect({2, 0, 3, 1}, SolidBrush(kBlue));
  device.FillRect({9, 0, 10, 1}, SolidBrush(kBlack));
  EXPECT_EQ(device.BitsPerPixel(), 8);
  ASSERT_EQ(device.RowBytes(), 10);
  std::vector<std::uint8_t> row(10);
  ASSERT_TRUE(device.ReadRow(0, row.data()));
  EXPECT_EQ(row, (std::vector<std::uint8_t>{75, 227, 27, 255, 255, 255, 255, 255, 255, 0}));
  EXPECT_FALSE(device.ReadRow(2, row.data()));
}

// Clear reaches past the clip but does not lift it: the black fill afterwards still stops at x 1
// and y 1. GetPixel returns exact colours in all three depths, so the depth shapes the rows read
// back and not what is stored.
TEST(RasterDevice, ClearPaintsEveryPixelAndKeepsTheClip) {
  for (const RasterDepth depth : {RasterDepth::Colour, RasterDepth::Mono, RasterDepth::Grey}) {
    RasterDevice device(20, 4, 96, kWhite, depth);
    device.FillRect({0, 0, 20, 4}, SolidBrush(kRed));
    device.SetClipRect({0, 0, 2, 2});
    device.Clear(kBlue);
    EXPECT_EQ(device.GetPixel(19, 3), kBlue);
    EXPECT_EQ(device.GetPixel(0, 0), kBlue);
    device.FillRect({0, 0, 20, 4}, SolidBrush(kBlack));
    EXPECT_EQ(device.GetPixel(1, 1), kBlack);
    EXPECT_EQ(device.GetPixel(19, 3), kBlue) << "drawn outside the clip";
  }
}

}  // namespace
}  // namespace platform
