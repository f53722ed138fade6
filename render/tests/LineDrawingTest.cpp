// Pixels of lines, dashes, dots, double lines, arcs and fills drawn through the drawing
// interface on the raster device, and the dash phase carried from piece to piece.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/draw/RasterDevice.h"
#include "platform/draw/RecordingDevice.h"
#include "render/GDI.h"
#include "testsupport/draw/PixelArt.h"

namespace {

using platform::Colour;
using platform::RasterDevice;
using platform::test::Art;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x00FF00;
constexpr Colour kBlue = 0xFF0000;

// A raster device with a GDI at one pixel a unit whose page window covers it.
struct Canvas {
  Canvas(int width, int height, bool screen = true)
      : device(width, height), gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, width, height) {
    gdi.SetScreen(screen);
  }
  RasterDevice device;
  GDI gdi;
};

TEST(LineDrawing, StraightDeviceLinesIncludeBothEnds) {
  Canvas canvas(8, 12);
  canvas.gdi.Line(5, 5, 5, 9);
  canvas.gdi.Line(3, 2, 1, 2);
  EXPECT_EQ(Art(canvas.device),
            "........\n"
            "........\n"
            ".###....\n"
            "........\n"
            "........\n"
            ".....#..\n"
            ".....#..\n"
            ".....#..\n"
            ".....#..\n"
            ".....#..\n"
            "........\n"
            "........\n");

  Canvas forward(8, 6);
  Canvas backward(8, 6);
  forward.gdi.SetColor(kBlack);
  backward.gdi.SetColor(kBlack);
  forward.gdi.FillRectangle(1, 1, 5, 3);
  backward.gdi.FillRectangle(5, 3, 1, 1);
  EXPECT_EQ(Art(forward.device), Art(backward.device));
  EXPECT_EQ(Art(forward.device),
            "........\n"
            ".#####..\n"
            ".#####..\n"
            ".#####..\n"
            "........\n"
            "........\n");
}

TEST(LineDrawing, ThickSolidAndDoubleLines) {
  Canvas canvas(24, 20);
  // A horizontal pen of 3 covers from half the pen above the axis to the pen below that.
  canvas.gdi.DrawLine(2, 3, 12, 3, 3, 0, kBlack, nullptr, nullptr);
  canvas.gdi.DrawLine(20, 2, 20, 8, 3, 0, kRed, nullptr, nullptr);
  // Double style, width 9: two lines of a third of the width, a third either side.
  canvas.gdi.DrawLine(1, 14, 16, 14, 9, 1, kBlue, nullptr, nullptr);
  EXPECT_EQ(Art(canvas.device),
            "........................\n"
            "........................\n"
            "..###########......RRRR.\n"
            "..###########......RRRR.\n"
            "..###########......RRRR.\n"
            "..###########......RRRR.\n"
            "...................RRRR.\n"
            "...................RRRR.\n"
            "...................RRRR.\n"
            "........................\n"
            ".BBBBBBBBBBBBBBBB.......\n"
            ".BBBBBBBBBBBBBBBB.......\n"
            ".BBBBBBBBBBBBBBBB.......\n"
            ".BBBBBBBBBBBBBBBB.......\n"
            "........................\n"
            "........................\n"
            ".BBBBBBBBBBBBBBBB.......\n"
            ".BBBBBBBBBBBBBBBB.......\n"
            ".BBBBBBBBBBBBBBBB.......\n"
            ".BBBBBBBBBBBBBBBB.......\n");
}

TEST(LineDrawing, ThickDiagonalOnScreenAndPrinter) {
  Canvas screen(16, 12);
  screen.gdi.DrawLine(2, 2, 12, 8, 3, 0, kBlack, nullptr, nullptr);
  // Round ends and a filled quadrilateral.
  EXPECT_EQ(Art(screen.device),
            "................\n"
            ".###............\n"
            ".####...........\n"
            ".######.........\n"
            "...#####........\n"
            ".....#####......\n"
            ".......#####....\n"
            "........######..\n"
            "..........####..\n"
            "...........###..\n"
            "................\n"
            "................\n");
  Canvas printer(16, 12, false);
  printer.gdi.DrawLine(2, 2, 12, 8, 3, 0, kBlack, nullptr, nullptr);
  // A 3 x 3 dot at every unit along x, stepping down by Bresenham's rule.
  EXPECT_EQ(Art(printer.device),
            "................\n"
            ".###............\n"
            ".#####..........\n"
            ".#######........\n"
            "..#######.......\n"
            "....#######.....\n"
            "......#######...\n"
            ".......#######..\n"
            ".........#####..\n"
            "...........###..\n"
            "................\n"
            "................\n");
}

// The ellipses a drawing made, in order.
std::vector<std::string> Ellipses(const platform::RecordingDevice& device) {
  std::vector<std::string> ellipses;
  for (const std::string& line : device.Lines()) {
    if (line.rfind("ellipse", 0) == 0) ellipses.push_back(line);
  }
  return ellipses;
}

TEST(LineDrawing, DashPhaseRunsOnFromPieceToPiece) {
  // Style 12 (5 drawn, 5 skipped) along one line and along the same line in two pieces.
  Canvas whole(60, 12);
  Canvas pieces(60, 12);
  int index = 0, rest = 0;
  whole.gdi.DrawLine(0, 5, 57, 5, 1, 12, kBlack, &index, &rest);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(rest, 2);
  index = rest = 0;
  pieces.gdi.DrawLine(0, 5, 23, 5, 1, 12, kBlack, &index, &rest);
  EXPECT_EQ(index, 0) << "23 lies in the dash from 20 to 25";
  EXPECT_EQ(rest, 3);
  pieces.gdi.DrawLine(23, 5, 57, 5, 1, 12, kBlack, &index, &rest);
  EXPECT_EQ(Art(pieces.device), Art(whole.device));

  // Round a corner the dash goes on downward for its last 2 units, then skips 5.
  Canvas corner(30, 30);
  index = rest = 0;
  corner.gdi.DrawLine(0, 5, 23, 5, 1, 12, kBlack, &index, &rest);
  corner.gdi.DrawLine(23, 5, 23, 29, 1, 12, kBlack, &index, &rest);
  std::string column;
  for (int y = 5; y < 20; ++y) column += corner.device.GetPixel(23, y) == kBlack ? '#' : '.';
  EXPECT_EQ(column, "###....######..");

  // Dots: style 2 of width 4 puts a dot 4 wide every 14 units, 2 units into its element,
  // whether the line comes in one piece or breaks inside a dot.
  platform::RecordingDevice straight;
  GDI gdi(&straight, 0, 0, 1.0f, 1.0f, 0, 0, 1000, 1000);
  gdi.DrawLine(0, 10, 60, 10, 4, 2, kBlack, nullptr, nullptr);
  const std::vector<std::string> dots = {"ellipse 0 8 4 12", "ellipse 14 8 18 12",
                                         "ellipse 28 8 32 12", "ellipse 42 8 46 12",
                                         "ellipse 56 8 60 12"};
  EXPECT_EQ(Ellipses(straight), dots);
  for (const int split : {15, 16, 17}) {
    platform::RecordingDevice broken;
    GDI other(&broken, 0, 0, 1.0f, 1.0f, 0, 0, 1000, 1000);
    index = rest = 0;
    other.DrawLine(0, 10, split, 10, 4, 2, kBlack, &index, &rest);
    other.DrawLine(split, 10, 60, 10, 4, 2, kBlack, &index, &rest);
    EXPECT_EQ(Ellipses(broken), dots) << "split at " << split;
  }
}

TEST(LineDrawing, StylesBeyondTheTableDrawSolid) {
  auto draw = [](GDI& gdi, int style, int* index, int* rest) {
    gdi.DrawLine(2, 3, 37, 3, 3, style, kBlack, index, rest);
    gdi.DrawLine(2, 8, 37, 27, 3, style, kBlack, index, rest);
    gdi.DrawArc(20, 30, 15, 8, 0, 180, 10, 2, style, kBlack, index, rest);
    gdi.DrawBezier(2, 50, 37, 50, 10, 35, 30, 58, 2, style, kBlack, index, rest);
  };
  Canvas solid(40, 60);
  draw(solid.gdi, 0, nullptr, nullptr);
  for (const int style : {18, 40, 63, 0x3F & (0x80 | 50)}) {
    Canvas odd(40, 60);
    int index = 3, rest = 7;
    draw(odd.gdi, style, &index, &rest);
    EXPECT_EQ(Art(odd.device), Art(solid.device)) << "style " << style;
  }

  // A phase carried over from a longer pattern (style 8 has ten elements) starts style 4
  // afresh instead of reading past its two.
  Canvas fresh(120, 8);
  Canvas carried(120, 8);
  fresh.gdi.DrawLine(0, 3, 119, 3, 2, 4, kBlack, nullptr, nullptr);
  int index = 9, rest = 15;
  carried.gdi.DrawLine(0, 3, 119, 3, 2, 4, kBlack, &index, &rest);
  EXPECT_EQ(Art(carried.device), Art(fresh.device));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(rest, 19);
}

// Whether some pixel within `reach` of (x, y) is black.
bool InkNear(const RasterDevice& device, int x, int y, int reach) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (device.GetPixel(x + dx, y + dy) == kBlack) return true;
    }
  }
  return false;
}

TEST(LineDrawing, ArcsRunFromTheirStartTowardTheirEnd) {
  for (const bool screen : {true, false}) {
    // From 350 down to 10: the long way round, never through 0.
    Canvas backwards(100, 100, screen);
    backwards.gdi.DrawArc(50, 50, 30, 30, 350, 10, 0, 2, 0, kBlack, nullptr, nullptr);
    EXPECT_TRUE(InkNear(backwards.device, 20, 50, 2)) << screen;
    EXPECT_TRUE(InkNear(backwards.device, 50, 20, 2)) << screen;
    EXPECT_FALSE(InkNear(backwards.device, 80, 50, 3)) << screen;
    // From 10 to 370: the whole circle, on a ring about the radius.
    Canvas full(100, 100, screen);
    full.gdi.DrawArc(50, 50, 30, 30, 10, 370, 0, 2, 0, kBlack, nullptr, nullptr);
    EXPECT_TRUE(InkNear(full.device, 80, 50, 1)) << screen;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        if (full.device.GetPixel(x, y) != kBlack) continue;
        const double distance = std::hypot(x - 50.0, y - 50.0);
        EXPECT_GE(distance, 27.0) << x << "," << y;
        EXPECT_LE(distance, 32.5) << x << "," << y;
      }
    }
  }
  // The ellipse is turned clockwise on the page: 0 degrees of an ellipse 40 x 10 turned by
  // 90 lies below the centre.
  Canvas turned(100, 100, false);
  turned.gdi.DrawArc(50, 50, 40, 10, 0, 10, 90, 2, 0, kBlack, nullptr, nullptr);
  EXPECT_TRUE(InkNear(turned.device, 50, 90, 2));
  EXPECT_FALSE(InkNear(turned.device, 90, 50, 5));
}

TEST(LineDrawing, ArcPixels) {
  // A quarter short of a full circle of radius 9, clockwise on the page from 0 degrees
  // (right of the centre) to 270 (above it), 2 wide: a printer steps one degree and chains
  // dots along each piece, a screen steps ten degrees and fills quadrilaterals.
  Canvas printer(24, 24, false);
  printer.gdi.DrawArc(12, 12, 9, 9, 0, 270, 0, 2, 0, kBlack, nullptr, nullptr);
  EXPECT_EQ(Art(printer.device),
            "........................\n"
            "........................\n"
            "...........##...........\n"
            ".......#######..........\n"
            "......########..........\n"
            ".....########...........\n"
            "....#####...............\n"
            "...#####................\n"
            "...####.................\n"
            "...###..................\n"
            "...###..................\n"
            "..####.............###..\n"
            "..####.............###..\n"
            "...###.............###..\n"
            "...###.............###..\n"
            "...###............####..\n"
            "...####..........#####..\n"
            "....####........#####...\n"
            ".....####......#####....\n"
            "......#############.....\n"
            ".......###########......\n"
            "........#########.......\n"
            "........................\n"
            "........................\n");
  Canvas screen(24, 24, true);
  screen.gdi.DrawArc(12, 12, 9, 9, 0, 270, 0, 2, 0, kBlack, nullptr, nullptr);
  EXPECT_EQ(Art(screen.device),
            "........................\n"
            "........................\n"
            "...........##...........\n"
            "........#####...........\n"
            ".......#####............\n"
            "......######............\n"
            ".....###................\n"
            "....###.................\n"
            "...###..................\n"
            "...###..................\n"
            "...###..................\n"
            "..####..............##..\n"
            "..###..............###..\n"
            "...###.............###..\n"
            "...###.............###..\n"
            "...###............####..\n"
            "....###..........###....\n"
            ".....###........###.....\n"
            "......###......###......\n"
            ".......##########.......\n"
            "........########........\n"
            ".........#######........\n"
            "........................\n"
            "........................\n");
}

TEST(LineDrawing, FillModesCombineWithWhatIsThere) {
  struct Case {
    int mode;
    Colour overWhite;
    Colour overRed;
  };
  const Case cases[] = {
      {0, kGreen, kBlack},      // mask: AND
      {1, kGreen, kGreen},      // copy
      {2, kWhite, 0x00FFFF},    // merge: OR
      {3, kGreen, kBlue},       // not-xor
      {7, kGreen, kBlue},       // any other mode is not-xor too
  };
  for (const Case& c : cases) {
    Canvas canvas(8, 2);
    canvas.gdi.FillBox(4, 0, 4, 2, 0, 1, kRed, 0);
    canvas.gdi.FillBox(0, 0, 8, 2, 0, c.mode, kGreen, 0);
    EXPECT_EQ(canvas.device.GetPixel(1, 1), c.overWhite) << "mode " << c.mode;
    EXPECT_EQ(canvas.device.GetPixel(6, 1), c.overRed) << "mode " << c.mode;
  }
}

TEST(LineDrawing, PatternRowsAreAlignedToTheDevice) {
  Canvas rows(16, 16);
  rows.gdi.FillBox(0, 0, 16, 16, 8, 1, kBlack, 0);
  Canvas diagonal(16, 16);
  diagonal.gdi.FillBox(0, 0, 16, 16, 10, 1, kBlack, 0);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(rows.device.GetPixel(x, y), y % 8 == 0 ? kBlack : kWhite) << x << "," << y;
      EXPECT_EQ(diagonal.device.GetPixel(x, y), x % 8 == y % 8 ? kBlack : kWhite)
          << x << "," << y;
    }
  }
}

std::vector<Colour> Pixels(const RasterDevice& device) {
  std::vector<Colour> pixels;
  for (int y = 0; y < device.Caps().height; ++y) {
    for (int x = 0; x < device.Caps().width; ++x) pixels.push_back(device.GetPixel(x, y));
  }
  return pixels;
}

TEST(LineDrawing, NotXorTwiceRestoresTheImage) {
  Canvas canvas(48, 36);
  canvas.gdi.FillBox(2, 2, 20, 30, 0, 1, kRed, 0);
  canvas.gdi.DrawLine(0, 30, 47, 4, 3, 0x44, kBlue, nullptr, nullptr);
  canvas.gdi.DrawArc(30, 18, 12, 9, 0, 300, 20, 2, 6, kBlack, nullptr, nullptr);
  const std::vector<Colour> before = Pixels(canvas.device);

  canvas.gdi.FillBox(5, 4, 36, 28, 13, 3, 0x3366CC, 0);
  EXPECT_NE(Pixels(canvas.device), before);
  canvas.gdi.FillBox(5, 4, 36, 28, 13, 3, 0x3366CC, 0);
  EXPECT_EQ(Pixels(canvas.device), before);

  for (int time = 0; time < 2; ++time) {
    canvas.gdi.BeginPath();
    canvas.gdi.DrawArc(24, 18, 15, 12, 0, 360, 0, 0, 0, 0, nullptr, nullptr);
    canvas.gdi.CloseFigure();
    canvas.gdi.DrawLine(10, 10, 40, 14, 0, 0, 0, nullptr, nullptr);
    canvas.gdi.DrawBezier(40, 14, 10, 30, 60, 40, 0, 0, 0, 0, 0, nullptr, nullptr);
    canvas.gdi.FillPath(5, 3, 0x22AA44, 0);
    if (time == 0) {
      EXPECT_NE(Pixels(canvas.device), before);
    }
  }
  EXPECT_EQ(Pixels(canvas.device), before);
}

}  // namespace
