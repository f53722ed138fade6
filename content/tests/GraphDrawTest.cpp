// Drawing and handles: the drawing interface call each piece type makes (offset, attributes and
// the dash state passed through), the feedback outline with its marks in device units, and the
// handle that NearestEnd reports.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "content/tests/PieceTestSupport.h"
#include "platform/draw/RecordingDevice.h"
#include "render/GDI.h"

namespace {

/// A drawing interface that logs its line, curve and arc calls instead of drawing them.
class LoggingGDI : public GDI {
 public:
  // One scale serves both axes, so at scale 2 a coordinate of 50 lands on device dot 100.
  LoggingGDI(platform::DrawDevice* device, float scale)
      : GDI(device, 0, 0, scale, scale, 0, 0, 5000, 5000) {}

  // Nothing is forwarded to GDI, so a call made here leaves no line on the recording device. The
  // outline tests read the device instead and ignore this log.
  void DrawLine(int x1, int y1, int x2, int y2, int width, int style, Colour colour, int* dashIndex,
                int* dashRest) override {
    Log("DrawLine", {x1, y1, x2, y2}, width, style, colour, dashIndex, dashRest);
  }
  // The end points come before the control points, the same order the GraphBezierCurve constructor
  // takes, and the log keeps that order.
  void DrawBezier(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y, int width,
                  int style, Colour colour, int* dashIndex, int* dashRest) override {
    Log("DrawBezier", {x1, y1, x2, y2, c1x, c1y, c2x, c2y}, width, style, colour, dashIndex,
        dashRest);
  }
  // Only the centre should carry the drawing offset; radii, angles and rotation are logged as the
  // piece passed them.
  void DrawArc(int cx, int cy, int rx, int ry, int start, int end, int rotation, int width,
               int style, Colour colour, int* dashIndex, int* dashRest) override {
    Log("DrawArc", {cx, cy, rx, ry, start, end, rotation}, width, style, colour, dashIndex,
        dashRest);
  }

  // Calls are appended with no separator, so a piece that makes two calls yields one run-on string
  // that matches no expected call. Clear it before each piece.
  std::string log;
  // The dash pointers a test hands to the piece. They stay null for a test that draws with null
  // dash state.
  int* expectedIndex = nullptr;
  int* expectedRest = nullptr;

 private:
  void Log(const char* name, std::initializer_list<int> values, int width, int style, Colour colour,
           int* dashIndex, int* dashRest) {
    // A fresh stream for each call keeps std::hex, set for the colour, from leaking into the
    // coordinates of the next call.
    std::ostringstream out;
    out << name;
    for (int v : values) out << ' ' << v;
    // Width and style are written in decimal and only the colour in hex, so style 0x41 reads 65
    // and 0x82 reads 130.
    out << " | " << width << ' ' << style << ' ' << std::hex << colour;
    // Addresses are compared, not values: the piece must pass on the caller's own counters. A
    // mismatch adds text that makes the string comparison fail.
    if (dashIndex != expectedIndex || dashRest != expectedRest) out << " (other dash state)";
    log += out.str();
  }
};

// The unique_ptr makes a case move-only, so the table is a plain array walked by reference.
struct DrawCase {
  const char* what;
  std::unique_ptr<BaseGraph> piece;
  const char* call;  // with an offset of (10, 20), width 3, style 0x41, colour 0x123456
};

// Every piece is built with attributes 0, so the 3, 65 and 123456 can only come from the Draw
// arguments. The zavon passes its single control point twice. The three points (0,0), (200,0),
// (100,100) give centre (100,0) and radius 100; the arc runs from 180 down to 0 degrees, through
// the pass point at 90. With collinear points it becomes a line.
TEST(GraphDraw, EachTypeCallsItsDrawingOperationMovedByTheOffset) {
  DrawCase cases[] = {
      {"line", std::make_unique<GraphLine>(1, 2, 300, 400, nullptr, 0, 0, 0),
       "DrawLine 11 22 310 420 | 3 65 123456"},
      {"bezier", std::make_unique<GraphBezierCurve>(1, 2, 7, 8, 3, 4, 5, 6, nullptr, 0, 0, 0),
       "DrawBezier 11 22 17 28 13 24 15 26 | 3 65 123456"},
      {"zavon", std::make_unique<GraphZavonCurve>(0, 0, 100, 0, 50, 100, nullptr, 0, 0, 0),
       "DrawBezier 10 20 110 20 60 120 60 120 | 3 65 123456"},
      {"circle arc", std::make_unique<GraphCircleCurve>(100, 200, 30, 40, 50, nullptr, 0, 0, 0),
       "DrawArc 110 220 30 30 40 50 0 | 3 65 123456"},
      {"ellipse arc",
       std::make_unique<GraphEllipseCurve>(100, 200, 30, 35, 40, 50, 60, nullptr, 0, 0, 0),
       "DrawArc 110 220 30 35 40 50 60 | 3 65 123456"},
      {"ellipse", std::make_unique<GraphEllipse>(100, 200, 30, 35, 60, nullptr, 0, 0, 0),
       "DrawArc 110 220 30 35 0 360 60 | 3 65 123456"},
      {"circle", std::make_unique<GraphCircle>(100, 200, 30, nullptr, 0, 0, 0),
       "DrawArc 110 220 30 30 0 360 0 | 3 65 123456"},
      {"three-point arc",
       std::make_unique<GraphP3CircleCurve>(0, 0, 200, 0, 100, 100, nullptr, 0, 0, 0),
       "DrawArc 110 20 100 100 180 0 0 | 3 65 123456"},
      {"collinear three-point arc",
       std::make_unique<GraphP3CircleCurve>(0, 0, 200, 0, 100, 0, nullptr, 0, 0, 0),
       "DrawLine 10 20 210 20 | 3 65 123456"},
  };
  platform::RecordingDevice device;
  LoggingGDI gdi(&device, 1.0f);
  int dashIndex = 0, dashRest = 0;
  gdi.expectedIndex = &dashIndex;
  gdi.expectedRest = &dashRest;
  for (DrawCase& c : cases) {
    gdi.log.clear();
    c.piece->Draw(gdi, 10, 20, 3, 0x41, 0x123456, &dashIndex, &dashRest);
    EXPECT_EQ(gdi.log, c.call) << c.what;
  }
}

// Width 7, style 0x82 and the colour are given to the constructor and must come back in the call.
// The null dash pointers match the logger's defaults.
TEST(GraphDraw, DrawWithAttributesUsesThePiecesOwn) {
  platform::RecordingDevice device;
  LoggingGDI gdi(&device, 1.0f);
  GraphLine line(1, 2, 3, 4, nullptr, 7, 0x82, 0xABCDEF);
  line.DrawWithAttributes(gdi, 0, 0, nullptr, nullptr);
  EXPECT_EQ(gdi.log, "DrawLine 1 2 3 4 | 7 130 abcdef");
}

/// The device lines of a piece's outline drawn at the offset, at two device dots a unit.
std::vector<std::string> OutlineLines(const BaseGraph& piece, int dx, int dy) {
  platform::RecordingDevice device;
  LoggingGDI gdi(&device, 2.0f);
  // Emptied after the GDI is built, so that the lines returned are those of the outline alone.
  device.Clear();
  piece.DrawOutline(gdi, dx, dy);
  return device.Lines();
}

/// A mark about the device point: two crossing lines, 5 dots each way whatever the scale.
std::vector<std::string> Mark(int x, int y) {
  // The arms are added to device coordinates, after scaling. For (100, 120) the lines are "98 118
  // 103 123" and "98 122 103 117".
  std::ostringstream a, b;
  a << "line " << x - 2 << ' ' << y - 2 << ' ' << x + 3 << ' ' << y + 3;
  b << "line " << x - 2 << ' ' << y + 2 << ' ' << x + 3 << ' ' << y - 3;
  return {a.str(), b.str()};
}

// Order and extra lines don't matter, so a mark is found among the polyline's segments.
bool Holds(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
  for (const std::string& w : wanted)
    if (std::find(lines.begin(), lines.end(), w) == lines.end()) return false;
  return true;
}

// Repeated lines count each time, which lets a test notice a mark drawn twice.
int CountOf(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
  int n = 0;
  for (const std::string& line : lines)
    n += std::find(wanted.begin(), wanted.end(), line) != wanted.end();
  return n;
}

TEST(GraphDraw, OutlineMarksAreInDeviceUnitsAndFollowTheOffset) {
  GraphBezierCurve bezier(10, 20, 300, 40, 50, 60, 200, 100, nullptr, 0, 0, 0);
  GraphZavonCurve zavon(10, 20, 300, 40, 50, 60, nullptr, 0, 0, 0);
  GraphP3CircleCurve arc(0, 0, 200, 0, 100, 100, nullptr, 0, 0, 0);
  GraphEllipseCurve ellipse(300, 300, 100, 50, 0, 180, 30, nullptr, 0, 0, 0);
  GraphLine line(10, 20, 300, 40, nullptr, 0, 0, 0);
  for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{30, 5}}) {
    SCOPED_TRACE(dx);
    // The offset is added before scaling: control point (50, 60) moved by (30, 5) is expected at
    // device (160, 130).
    const auto at = [&](int x, int y) { return Mark(2 * (x + dx), 2 * (y + dy)); };
    EXPECT_TRUE(Holds(OutlineLines(bezier, dx, dy), at(50, 60)));
    EXPECT_TRUE(Holds(OutlineLines(bezier, dx, dy), at(200, 100)));
    // One mark is two lines. Marking both of the equal control points of the underlying Bezier
    // would give 4.
    EXPECT_EQ(CountOf(OutlineLines(zavon, dx, dy), at(50, 60)), 2) << "one mark only";
    EXPECT_TRUE(Holds(OutlineLines(arc, dx, dy), at(100, 100)));
    EXPECT_TRUE(Holds(OutlineLines(ellipse, dx, dy), at(300, 300)));
    const std::vector<std::string> lineOutline = OutlineLines(line, dx, dy);
    // A plain line has no marks, so one device line is all there is. The assertion also guards the
    // index below.
    ASSERT_EQ(lineOutline.size(), 1u);
    std::ostringstream want;
    want << "line " << 2 * (10 + dx) << ' ' << 2 * (20 + dy) << ' ' << 2 * (300 + dx) << ' '
         << 2 * (40 + dy);
    EXPECT_EQ(lineOutline[0], want.str());
  }
  // The whole outline moves with the offset, marks and polylines alike.
  for (const BaseGraph* piece : std::initializer_list<const BaseGraph*>{&bezier, &arc, &ellipse}) {
    const std::vector<std::string> still = OutlineLines(*piece, 0, 0);
    const std::vector<std::string> moved = OutlineLines(*piece, 30, 5);
    // Stops the test before moved[i] could run past a shorter outline.
    ASSERT_EQ(still.size(), moved.size());
    for (std::size_t i = 0; i < still.size(); ++i) {
      std::istringstream a(still[i]), b(moved[i]);
      std::string word;
      // Skips the leading word "line"; the four numbers after it are x1 y1 x2 y2.
      a >> word, b >> word;
      for (int k = 0; k < 4; ++k) {
        int u = 0, v = 0;
        a >> u, b >> v;
        // Even positions are x and odd ones y. At two dots a unit the offset (30, 5) becomes
        // exactly 60 and 10, so no rounding tolerance is needed.
        EXPECT_EQ(v - u, k % 2 == 0 ? 60 : 10) << still[i] << " / " << moved[i];
      }
    }
  }
}

// Distances can be checked by hand: (97, 4) is 3 and 4 away from (100, 0), hence 5. On arcs an end
// angle wins over the radii when both are at distance 0, while a full circle has no ends and
// reports handle 1 at the same spot. The point (80, 58) is the arc's position at 36 degrees,
// (80.9, 58.8), cut to integers, hence distance 0.
TEST(GraphDraw, NearestEndHandles) {
  const struct {
    const char* what;
    std::unique_ptr<BaseGraph> piece;
    int x, y;
    int distance, handle;
    // True where the handle is a point of the piece, false where it stands for radii or an angle.
    bool isPoint;
  } cases[] = {
      {"line midpoint: the start wins the tie",
       std::make_unique<GraphLine>(0, 0, 100, 0, nullptr, 0, 0, 0), 50, 0, 50, 0, true},
      {"line near its end", std::make_unique<GraphLine>(0, 0, 100, 0, nullptr, 0, 0, 0), 97, 4, 5,
       1, true},
      {"bezier control 2",
       std::make_unique<GraphBezierCurve>(0, 0, 300, 0, 100, 100, 200, 100, nullptr, 0, 0, 0), 200,
       97, 3, 2, true},
      {"bezier end",
       std::make_unique<GraphBezierCurve>(0, 0, 300, 0, 100, 100, 200, 100, nullptr, 0, 0, 0), 290,
       0, 10, 3, true},
      {"zavon end is handle 2",
       std::make_unique<GraphZavonCurve>(0, 0, 300, 0, 150, 100, nullptr, 0, 0, 0), 290, 0, 10, 2,
       true},
      {"zavon control is handle 1",
       std::make_unique<GraphZavonCurve>(0, 0, 300, 0, 150, 100, nullptr, 0, 0, 0), 150, 90, 10, 1,
       true},
      {"three-point pass point",
       std::make_unique<GraphP3CircleCurve>(0, 0, 200, 0, 100, 100, nullptr, 0, 0, 0), 100, 95, 5,
       2, true},
      {"ellipse arc start angle",
       std::make_unique<GraphEllipseCurve>(0, 0, 100, 50, 0, 90, 0, nullptr, 0, 0, 0), 100, 0, 0, 2,
       false},
      {"ellipse arc end angle",
       std::make_unique<GraphEllipseCurve>(0, 0, 100, 50, 0, 90, 0, nullptr, 0, 0, 0), 0, 55, 5, 3,
       false},
      {"ellipse arc away from the ends: the radii",
       std::make_unique<GraphCircleCurve>(0, 0, 100, 0, 90, nullptr, 0, 0, 0), 80, 58, 0, 1, false},
      {"circle at its start point is still the radius",
       std::make_unique<GraphCircle>(0, 0, 100, nullptr, 0, 0, 0), 100, 0, 0, 1, false},
      {"ellipse", std::make_unique<GraphEllipse>(0, 0, 100, 50, 0, nullptr, 0, 0, 0), 0, 60, 10, 1,
       false},
  };
  for (const auto& c : cases) {
    // No case expects -1, so an output that NearestEnd leaves unset shows up as a failure.
    int distance = -1, handle = -1;
    // Starts as the opposite of the expected value for the same reason, since a bool has no spare
    // value to use.
    bool isPoint = !c.isPoint;
    c.piece->NearestEnd(c.x, c.y, distance, handle, isPoint);
    EXPECT_EQ(distance, c.distance) << c.what;
    EXPECT_EQ(handle, c.handle) << c.what;
    EXPECT_EQ(isPoint, c.isPoint) << c.what;
  }
}

}  // namespace
