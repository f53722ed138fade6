// Each piece type and filled closed figures drawn solid on the raster device, against the same
// geometry written as an SVG path and rasterised by rsvg-convert: every inked pixel of either
// picture has an inked pixel of the other within the pen width. Built without the Big5
// execution charset because the PNG that rsvg-convert writes is read through Qt.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/ConnectGraph.h"
#include "content/GraphData.h"
#include "content/GroupGraph.h"
#include "content/tests/PieceTestSupport.h"
#include "platform/draw/RasterDevice.h"
#include "platform/draw/tests/QtImageReader.h"
#include "render/GDI.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

// Side of both pictures in pixels. Each Mask holds kSize * kSize entries row by row, so pixel (x,
// y) is entry y * kSize + x.
constexpr int kSize = 400;
constexpr int kPen = 4;  // document units, which are pixels here

using Mask = std::vector<unsigned char>;

Mask RasterMask(const GraphData& layer) {
  platform::RasterDevice device(kSize, kSize);
  GDI gdi(&device, 0, 0, 1, 1, 0, 0, kSize, kSize);
  layer.Draw(gdi, 0, 0);
  Mask ink(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const std::uint32_t c = device.GetPixelRgb(x, y);
      // A pixel counts as ink when its three channels add up to less than 384, which is 3 * 128:
      // grey 127 gives 381 and is ink, grey 128 gives 384 and is not. SvgMask uses the same
      // threshold, so soft edge pixels are judged alike in both pictures.
      ink[y * kSize + x] = ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) < 384 ? 1 : 0;
    }
  return ink;
}

// The SVG of one path, rasterised by rsvg-convert; empty when the tool fails.
Mask SvgMask(const std::string& path, bool filled) {
  platform::test::TempDir dir;
  std::ostringstream svg;
  // The white rectangle goes first because an SVG has no background of its own, and unpainted
  // pixels could otherwise read as dark. Without a viewBox one SVG unit is one pixel, so paths use
  // the same coordinates as the pieces.
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kSize << "' height='" << kSize
      << "'><rect width='100%' height='100%' fill='white'/><path d='" << path << "' fill='"
      << (filled ? "black" : "none") << "' stroke='black' stroke-width='" << kPen
      << "' fill-rule='evenodd'/></svg>";
  const std::string in = dir / "figure.svg", out = dir / "figure.png";
  std::FILE* file = std::fopen(in.c_str(), "wb");
  // An empty mask stands for every failure here. Its size differs from a real mask's, which is how
  // CompareWithRsvg notices.
  if (file == nullptr) return {};
  std::fputs(svg.str().c_str(), file);
  std::fclose(file);
  if (platform::test::RunTool({"rsvg-convert", "-o", out, in}) != 0) return {};
  const platform::test::Image image =
      platform::test::ReadImageWithQt(platform::test::ReadWholeFile(out), "PNG");
  // Checked before the loop below, which indexes kSize * kSize pixels without looking at the
  // image's own size.
  if (image.width != kSize || image.height != kSize) return {};
  Mask ink(kSize * kSize);
  for (int i = 0; i < kSize * kSize; ++i) {
    const platform::Colour c = image.pixels[i];
    ink[i] = ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) < 384 ? 1 : 0;
  }
  return ink;
}

// The mask grown by the reach in every direction (a square), one axis after the other, each
// through a running count of the inked pixels in the window.
Mask Grown(const Mask& m, int reach) {
  // One pass handles kSize lines: step is the distance between neighbours in a line, stride the
  // distance between the starts of two lines.
  const auto pass = [reach](const Mask& from, int step, int stride) {
    Mask to(from.size());
    for (int line = 0; line < kSize; ++line) {
      const unsigned char* in = from.data() + line * stride;
      unsigned char* out = to.data() + line * stride;
      int inked = 0;
      // Loads entries 0 to reach - 1, so that the first turn of the next loop adds entry reach and
      // completes the window of pixel 0. With reach 4, pixel 5 adds entry 9 and drops entry 0,
      // leaving 1 to 9.
      for (int i = 0; i < reach && i < kSize; ++i) inked += in[i * step];
      for (int i = 0; i < kSize; ++i) {
        if (i + reach < kSize) inked += in[(i + reach) * step];
        if (i - reach - 1 >= 0) inked -= in[(i - reach - 1) * step];
        out[i * step] = inked > 0 ? 1 : 0;
      }
    }
    return to;
  };
  // Rows first, then columns over the widened rows. With reach 4 a single inked pixel becomes a 9
  // by 9 square, clipped at the picture's edges.
  return pass(pass(m, 1, kSize), kSize, 1);
}

// The first inked pixel of `a` with no inked pixel of `b` within the reach, as "x,y"; empty
// when there is none.
std::string StrayPixel(const Mask& a, const Mask& b, int reach) {
  // Both masks must be full size, since Grown reads kSize lines whatever the vector holds.
  const Mask near = Grown(b, reach);
  for (int i = 0; i < kSize * kSize; ++i)
    if (a[i] && !near[i]) return std::to_string(i % kSize) + "," + std::to_string(i / kSize);
  return "";
}

int Count(const Mask& m) {
  // Adding the entries counts the ink because a mask holds only 0 and 1.
  int n = 0;
  for (unsigned char b : m) n += b;
  return n;
}

// An SVG elliptic arc command from the ellipse's own parameters, angles clockwise on the page
// from the x axis turned by the rotation; a whole turn as two halves.
std::string ArcPath(double cx, double cy, double rx, double ry, double start, double end,
                    double rotation) {
  const double pi = std::acos(-1.0);
  // Scales by the radii before turning by the rotation, so the angle is the ellipse's parameter
  // and not the direction seen from the centre. As y grows downwards, 90 degrees without rotation
  // lies below the centre.
  const auto at = [&](double a, bool move) {
    const double t = a * pi / 180, r = rotation * pi / 180;
    const double px = rx * std::cos(t), py = ry * std::sin(t);
    std::ostringstream out;
    out << (move ? "M " : "") << cx + px * std::cos(r) - py * std::sin(r) << ' '
        << cy + px * std::sin(r) + py * std::cos(r) << ' ';
    return out.str();
  };
  const auto arc = [&](double from, double to) {
    std::ostringstream out;
    // The flags are large-arc, then sweep. From 30 to 200 spans 170 and rises, giving 0 1; from 20
    // to 250 spans 230, giving 1 1; from 300 to 120 falls by exactly 180, giving 0 0, where the
    // sweep alone picks the half.
    out << "A " << rx << ' ' << ry << ' ' << rotation << ' ' << (std::abs(to - from) > 180 ? 1 : 0)
        << ' ' << (to > from ? 1 : 0) << ' ' << at(to, false);
    return out.str();
  };
  // SVG leaves out an arc whose two ends coincide, so one command cannot draw a full turn.
  if (std::abs(end - start) >= 360)
    return at(start, true) + arc(start, start + 180) + arc(start + 180, start + 360) + "Z ";
  return at(start, true) + arc(start, end);
}

// The arc from p1 to p2 through m, from the circle through the three points.
std::string ThreePointArcPath(double x1, double y1, double x2, double y2, double mx, double my) {
  // Zero when the three points lie on one line, so callers must pass points that form a triangle.
  // For (50,220), (350,180) and (210,60) it is -83200, which puts the centre near (201.5, 211.5)
  // with a radius of about 151.8.
  const double d = 2 * (x1 * (y2 - my) + x2 * (my - y1) + mx * (y1 - y2));
  const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = mx * mx + my * my;
  const double cx = (s1 * (y2 - my) + s2 * (my - y1) + s3 * (y1 - y2)) / d;
  const double cy = (s1 * (mx - x2) + s2 * (x1 - mx) + s3 * (x2 - x1)) / d;
  const double r = std::hypot(x1 - cx, y1 - cy);
  // The sign tells on which side of the chord from p1 to p2 a point lies.
  const auto side = [&](double px, double py) {
    return (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
  };
  // The arc exceeds a half circle exactly when its middle point and the centre share a side of the
  // chord. In the test's case the signs differ, so the small arc is taken.
  const bool large = side(mx, my) * side(cx, cy) > 0;
  // The turn from p1 over m to p2; positive is clockwise on the page, which is SVG's sweep 1.
  const bool sweep = (mx - x1) * (y2 - my) - (my - y1) * (x2 - mx) > 0;
  std::ostringstream out;
  out << "M " << x1 << ' ' << y1 << " A " << r << ' ' << r << " 0 " << large << ' ' << sweep << ' '
      << x2 << ' ' << y2;
  return out.str();
}

// The path must trace the same geometry that build adds, and filled must say whether build also
// sets a fill.
struct OracleCase {
  const char* what;
  std::function<bool(GraphData&)> build;
  std::string path;
  bool filled;
};

void FillLast(GraphData& layer) {
  // Relies on the builders appending, so that the last figure is the one just made; the layer must
  // not be empty.
  static_cast<GroupGraph*>(layer.GetList().Last())->SetFill(0, GroupGraph::kPatternFill, 0, 0);
}

// Draws each case both ways and compares the pictures.
void CompareWithRsvg(const std::vector<OracleCase>& cases) {
  for (const OracleCase& c : cases) {
    SCOPED_TRACE(c.what);
    GraphData layer;
    // A failed assertion leaves this helper, so the remaining cases are not drawn.
    ASSERT_TRUE(c.build(layer));
    const Mask ours = RasterMask(layer);
    const Mask theirs = SvgMask(c.path, c.filled);
    ASSERT_EQ(theirs.size(), ours.size()) << "rsvg-convert gave no picture";
    // Two blank pictures would agree with each other, so some ink is demanded. The straight line,
    // about 398 long and 4 wide, inks well over 400 pixels.
    EXPECT_GT(Count(ours), kSize);
    // Both directions are needed: a missing stroke shows only in the second check, a surplus one
    // only in the first.
    EXPECT_EQ(StrayPixel(ours, theirs, kPen), "") << "drawn here, not by rsvg-convert";
    EXPECT_EQ(StrayPixel(theirs, ours, kPen), "") << "drawn by rsvg-convert, not here";
  }
}

TEST(FigureSvgOracle, EachPieceTypeAgreesWithRsvgWithinThePenWidth) {
  if (!platform::test::OnPath("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
  const auto shape = [](BaseGraph* piece) {
    // Captures the pointer by value because the parameter is gone when the builder runs. The piece
    // is made while the list is built, so each builder may run only once.
    return [piece](GraphData& layer) { return layer.AddShape(piece, nullptr); };
  };
  // The curve constructors take both end points before the control points, while SVG puts the last
  // end point at the end. The zavon curve has one control point, written twice to make a cubic.
  CompareWithRsvg({
      {"line", shape(new GraphLine(40, 50, 350, 300, nullptr, kPen, 0, 0)), "M 40 50 L 350 300",
       false},
      {"bezier curve",
       shape(new GraphBezierCurve(40, 350, 360, 340, 100, 20, 300, 40, nullptr, kPen, 0, 0)),
       "M 40 350 C 100 20 300 40 360 340", false},
      {"zavon curve", shape(new GraphZavonCurve(40, 300, 360, 300, 200, 40, nullptr, kPen, 0, 0)),
       "M 40 300 C 200 40 200 40 360 300", false},
      {"circle arc", shape(new GraphCircleCurve(200, 200, 150, 30, 200, nullptr, kPen, 0, 0)),
       ArcPath(200, 200, 150, 150, 30, 200, 0), false},
      {"ellipse arc drawn backwards",
       shape(new GraphEllipseCurve(200, 200, 170, 90, 300, 120, 25, nullptr, kPen, 0, 0)),
       ArcPath(200, 200, 170, 90, 300, 120, 25), false},
      {"three-point arc",
       shape(new GraphP3CircleCurve(50, 220, 350, 180, 210, 60, nullptr, kPen, 0, 0)),
       ThreePointArcPath(50, 220, 350, 180, 210, 60), false},
      {"circle", shape(new GraphCircle(200, 200, 120, nullptr, kPen, 0, 0)),
       ArcPath(200, 200, 120, 120, 0, 360, 0), false},
      {"ellipse", shape(new GraphEllipse(200, 200, 170, 80, 30, nullptr, kPen, 0, 0)),
       ArcPath(200, 200, 170, 80, 0, 360, 30), false},
  });
}

TEST(FigureSvgOracle, FilledClosedFiguresAgreeWithRsvgWithinThePenWidth) {
  if (!platform::test::OnPath("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
  const int px[] = {60, 340, 300, 90}, py[] = {60, 100, 330, 280};
  const int qx[] = {20, 120, 70}, qy[] = {20, 20, 150};
  const int rx[] = {250, 380, 380}, ry[] = {250, 250, 380};
  CompareWithRsvg({
      {"filled polygon",
       [&](GraphData& layer) {
         if (!layer.AddPolygon(4, px, py, kPen, 0, 0, nullptr)) return false;
         FillLast(layer);
         return true;
       },
       "M 60 60 L 340 100 L 300 330 L 90 280 Z", true},
      {"filled sector",
       [](GraphData& layer) {
         if (!layer.AddSector(200, 200, 170, 20, 250, kPen, 0, 0, nullptr)) return false;
         FillLast(layer);
         return true;
       },
       ArcPath(200, 200, 170, 170, 20, 250, 0) + "L 200 200 Z", true},
      {"filled ellipse",
       [](GraphData& layer) {
         if (!layer.AddShape(new GraphEllipse(200, 200, 150, 70, 60, nullptr, kPen, 0, 0), nullptr))
           return false;
         FillLast(layer);
         return true;
       },
       ArcPath(200, 200, 150, 70, 0, 360, 60), true},
      {"filled figure of two chains",
       [&](GraphData& layer) {
         ConnectGraph* first = layer.NewChain(nullptr);
         if (first == nullptr || !layer.AddLinesTo(first, 3, qx, qy, kPen, 0, 0, nullptr) ||
             !layer.ClosePolygon(first, nullptr))
           return false;
         // A second layer is used because NewChain gives the chain a figure of its own, and here
         // both chains must end up in one figure of the tested layer.
         GraphData scratch;
         ConnectGraph* second = scratch.NewChain(nullptr);
         if (second == nullptr || !scratch.AddLinesTo(second, 3, rx, ry, kPen, 0, 0, nullptr) ||
             !scratch.ClosePolygon(second, nullptr))
           return false;
         GroupGraph* from = second->GetGroup();
         // Detached first, so that the chain never belongs to two figures and does not go away
         // with scratch.
         from->RemoveChain(second, nullptr);
         auto* figure = static_cast<GroupGraph*>(layer.GetList().Last());
         if (!figure->AddChain(second, nullptr)) return false;
         // Set once for the whole figure. The triangles do not overlap, so even-odd fills both,
         // and a fill reaching only one chain would leave stray pixels inside the other.
         figure->SetFill(0, GroupGraph::kPatternFill, 0, 0);
         return true;
       },
       "M 20 20 L 120 20 L 70 150 Z M 250 250 L 380 250 L 380 380 Z", true},
  });
}

}  // namespace
