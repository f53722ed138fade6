// The drawing interface through the recording device: cached state, fills, culling against
// the page window, paths, clipping, the abort check, and the refused font-embedding output.
#include "render/GDI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/Error.h"
#include "base/Settings.h"
#include "platform/draw/RecordingDevice.h"
#include "render/DynaGDI.h"
#include "render/tests/RecordingTestSupport.h"

namespace {

using platform::RecordingDevice;

constexpr platform::DeviceCaps kPrinterCaps{600, 600, false, 5000, 7000};

// The log since the last call, then forgets it.
// The log without its font lines, which the font tests check.
std::string WithoutFonts(const std::string& log) {
  std::string kept;
  std::size_t start = 0;
  while (start < log.size()) {
    const std::size_t end = log.find('\n', start) + 1;
    if (log.compare(start, 5, "font ") != 0) kept += log.substr(start, end - start);
    start = end;
  }
  return kept;
}

// A GDI at one dot a unit on a page window of 0, 0 to 1000, 1000, its set-up calls dropped.
struct Fixture {
  explicit Fixture(const platform::DeviceCaps& caps = {})
      : device(caps), gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 1000, 1000) {
    device.Clear();
  }
  RecordingDevice device;
  GDI gdi;
};

TEST(BaseGDI, RepeatedSettingsReachTheDeviceOnce) {
  RecordingDevice device;
  RecordingDevice other;
  BaseGDI gdi(&device, 0, 0);
  EXPECT_EQ(TakeRecording(device), "rop2 copypen\nclip none\n");
  gdi.SetColor(0x0000FF);
  gdi.SetColor(0x0000FF);
  gdi.SetPattern(0);
  gdi.SetPenStyle(BaseGDI::kSolidPen);
  gdi.SetPenWidth(1);
  gdi.SetROP2(BaseGDI::kCopyPen);
  EXPECT_EQ(TakeRecording(device),
            "pen solid 1 0x0000FF\nbrush solid 0x0000FF\ntextcolor 0x0000FF\n");

  // A newly attached device starts unset: the same colour reaches it.
  gdi.AttachHDC(&other);
  EXPECT_EQ(WithoutFonts(TakeRecording(device)),
            "pen solid 1 0x000000\nbrush solid 0xFFFFFF\nrop2 copypen\nclip none\n")
      << "the first device is put back as it started";
  gdi.SetColor(0x0000FF);
  EXPECT_EQ(TakeRecording(other),
            "rop2 copypen\nclip none\n"
            "pen solid 1 0x0000FF\nbrush solid 0x0000FF\ntextcolor 0x0000FF\n");
}

TEST(BaseGDI, DevicePrimitivesFollowWindowsPixelRules) {
  RecordingDevice device;
  BaseGDI gdi(&device, 100, 200);  // the origin is added to every device point
  device.Clear();
  gdi.Line(5, 5, 5, 9);  // straight lines keep their last pixel
  gdi.Line(9, 5, 5, 5);
  gdi.Line(5, 5, 5, 5);  // a point is one pixel
  gdi.Line(0, 0, 3, 4);  // a diagonal leaves it out
  gdi.FillRectangle(7, 8, 2, 3);
  gdi.Ellipse(10, 10, 3, 2);
  gdi.Ellipse(10, 10, 0, 2);
  gdi.Dot(10, 10, 5, 4);
  gdi.Dot(10, 10, 0, 4);
  gdi.SetClipRect(1, 2, 3, 4);
  EXPECT_EQ(TakeRecording(device),
            "line 105 205 105 210\n"
            "line 109 205 104 205\n"
            "line 105 205 105 204\n"
            "line 100 200 103 204\n"
            "pen null\nrectangle 102 203 109 210\npen solid 1 0x000000\n"
            "ellipse 107 208 114 213\n"
            "line 110 208 110 213\n"
            "ellipse 108 208 113 212\n"
            "line 110 208 110 212\n"
            "clip 101 202 104 205\n");
}

TEST(GDI, FillBoxIsTranslatedAndClippedToThePageWindow) {
  RecordingDevice device;
  GDI gdi(&device, 100, 50, 2.0f, 2.0f, 0, 0, 130, 1000);
  device.Clear();
  gdi.FillBox(110, 60, 20, 10, 3, 3, 0x00FF00, 0);
  EXPECT_EQ(TakeRecording(device),
            "pen solid 1 0x00FF00\nbrush solid 0x00FF00\ntextcolor 0x00FF00\n"
            "brush pattern 0x00FF00 0xFFFFFF 00 00 0C 0C 00 00 C0 C0\n"
            "rop2 notxorpen\n"
            "pen null\nrectangle 20 20 61 41\npen solid 1 0x00FF00\n");
  // Cut at the page window's right edge, 130.
  gdi.FillBox(120, 60, 20, 10, 3, 3, 0x00FF00, 0);
  EXPECT_EQ(TakeRecording(device), "pen null\nrectangle 40 20 61 41\npen solid 1 0x00FF00\n");
  // FillRect ends one dot before the far corner.
  gdi.FillRect(110, 60, 130, 70, 0, 1, 0x00FF00, 0);
  EXPECT_EQ(TakeRecording(device),
            "brush solid 0x00FF00\nrop2 copypen\n"
            "pen null\nrectangle 20 20 61 41\npen solid 1 0x00FF00\n");
}

TEST(GDI, FillsOutsideThePageOrReversedDrawNothing) {
  Fixture f;
  f.gdi.FillBox(1001, 10, 50, 50, 0, 1, 0x0000FF, 0);   // right of the page window
  f.gdi.FillBox(100, 100, -20, 30, 0, 1, 0x0000FF, 0);  // far corner before near corner
  f.gdi.FillRect(100, 100, 80, 130, 0, 1, 0x0000FF, 0);
  f.gdi.FillRect(10, 10, 1500, 10, 0, 1, 0x0000FF, 0);
  EXPECT_EQ(TakeRecording(f.device), "");
  EXPECT_EQ(f.gdi.GetColor(), BaseGDI::kNoColour) << "the cached colour is not touched";
}

TEST(GDI, UnknownFillPatternIsSolid) {
  Fixture f;
  f.gdi.FillBox(0, 0, 4, 4, 200, 1, 0x000000, 0);
  f.gdi.FillBox(0, 0, 4, 4, -3, 1, 0x000000, 0);
  EXPECT_EQ(TakeRecording(f.device),
            "pen solid 1 0x000000\nbrush solid 0x000000\ntextcolor 0x000000\n"
            "pen null\nrectangle 0 0 5 5\npen solid 1 0x000000\n"
            "pen null\nrectangle 0 0 5 5\npen solid 1 0x000000\n");
}

TEST(GDI, PathCollectsPointsAndFillsOnce) {
  Fixture f;
  f.gdi.BeginPath();
  EXPECT_TRUE(f.gdi.IsInPath());
  int index = 0, rest = 0;
  f.gdi.DrawLine(10, 10, 50, 10, 30, 0xC4, 0x0000FF, &index, &rest);  // width, style ignored
  f.gdi.DrawLine(50, 10, 50, 40, 30, 4, 0x0000FF, &index, &rest);
  f.gdi.CloseFigure();
  f.gdi.DrawLine(100, 100, 100, 100, 0, 0, 0, nullptr, nullptr);  // a figure of one point
  f.gdi.CloseFigure();
  f.gdi.DrawArc(200, 200, 20, 20, 0, 90, 0, 5, 0, 0, nullptr, nullptr);
  EXPECT_EQ(TakeRecording(f.device), "") << "nothing is drawn while collecting";
  EXPECT_EQ(index, 0);
  f.gdi.FillPath(0, 1, 0xFF0000, 0);
  EXPECT_FALSE(f.gdi.IsInPath());
  // A screen's arc steps 10 degrees; the path polygons are closed.
  EXPECT_EQ(TakeRecording(f.device),
            "pen solid 1 0xFF0000\nbrush solid 0xFF0000\ntextcolor 0xFF0000\n"
            "polypolygon 10 10 50 10 50 40 10 10 | 100 100 100 100 | 220 200 219 203 218 206 "
            "217 210 215 212 212 215 210 217 206 218 203 219 200 220 220 200\n");
}

TEST(GDI, PathLimitsAndTheWhiteMask) {
  Fixture f;
  // Masking with white changes nothing: path mode ends and nothing is drawn.
  f.gdi.BeginPath();
  f.gdi.DrawLine(0, 0, 10, 10, 0, 0, 0, nullptr, nullptr);
  f.gdi.DrawLine(10, 10, 0, 10, 0, 0, 0, nullptr, nullptr);
  f.gdi.FillPath(0, 0, 0xFFFFFF, 0);
  EXPECT_FALSE(f.gdi.IsInPath());
  EXPECT_EQ(TakeRecording(f.device), "");

  // 300 figures: the first 256 are filled.
  f.gdi.BeginPath();
  for (int i = 0; i < 300; ++i) {
    f.gdi.DrawLine(i, 0, i, 10, 0, 0, 0, nullptr, nullptr);
    f.gdi.DrawLine(i, 10, i + 1, 10, 0, 0, 0, nullptr, nullptr);
    f.gdi.CloseFigure();
  }
  f.gdi.FillPath(0, 1, 0, 0);
  std::string log = TakeRecording(f.device);
  EXPECT_EQ(std::count(log.begin(), log.end(), '|'), 255);
  EXPECT_NE(log.find("| 255 0 255 10 256 10 255 0\n"), std::string::npos);

  // Points beyond 8192 are dropped without error.
  f.gdi.BeginPath();
  for (int i = 0; i < 5000; ++i) f.gdi.DrawLine(i, 0, i, 10 + i % 2, 0, 0, 0, nullptr, nullptr);
  f.gdi.FillPath(0, 1, 0, 0);
  log = TakeRecording(f.device);
  EXPECT_EQ(std::count(log.begin(), log.end(), ' '), 2 * BaseGDI::kMaxPolygonPoints);
  EXPECT_EQ(log.substr(log.size() - 16), " 4095 0 4095 11\n");
}

TEST(GDI, ThickLinesOnScreensAndPrinters) {
  Fixture screen;
  screen.gdi.DrawLine(100, 100, 200, 100, 5, 0, 0, nullptr, nullptr);
  EXPECT_EQ(TakeRecording(screen.device),
            "pen solid 1 0x000000\nbrush solid 0x000000\ntextcolor 0x000000\n"
            "pen null\nrectangle 100 98 202 105\npen solid 1 0x000000\n");
  // A diagonal: round ends and a filled quadrilateral.
  screen.gdi.DrawLine(100, 100, 140, 130, 5, 0, 0, nullptr, nullptr);
  EXPECT_EQ(TakeRecording(screen.device),
            "ellipse 98 98 103 103\nellipse 138 128 143 133\n"
            "polypolygon 101 99 141 129 139 131 99 101 101 99\n");

  // On a printer the diagonal is a chain of 5 x 5 dots, one per unit of its major axis.
  Fixture printer(kPrinterCaps);
  EXPECT_FALSE(printer.gdi.IsScreen());
  printer.gdi.DrawLine(100, 100, 140, 130, 5, 0, 0, nullptr, nullptr);
  const auto& lines = printer.device.Lines();
  ASSERT_EQ(lines.size(), 3u + 2 + 41);
  EXPECT_EQ(lines[5], "ellipse 98 98 103 103");
  EXPECT_EQ(lines[6], "ellipse 99 99 104 104");
  EXPECT_EQ(lines.back(), "ellipse 138 128 143 133");
  for (std::size_t i = 3; i < lines.size(); ++i) {
    int l, t, r, b;
    ASSERT_EQ(std::sscanf(lines[i].c_str(), "ellipse %d %d %d %d", &l, &t, &r, &b), 4) << lines[i];
    EXPECT_EQ(r - l, 5);
    EXPECT_EQ(b - t, 5);
  }
}

TEST(GDI, ArrowHeadsAndTheShortenedShaft) {
  Fixture f;
  // Width 10: heads 60 long and 30 wide, the shaft from 50 to 150.
  f.gdi.DrawLine(0, 100, 200, 100, 10, 0xC0, 0, nullptr, nullptr);
  EXPECT_EQ(TakeRecording(f.device),
            "pen solid 1 0x000000\nbrush solid 0x000000\ntextcolor 0x000000\n"
            "polypolygon 0 100 60 115 60 85 0 100\n"
            "polypolygon 200 100 140 85 140 115 200 100\n"
            "pen null\nrectangle 50 95 152 107\npen solid 1 0x000000\n");
}

TEST(GDI, HairlinesShowOnScreensOnly) {
  Fixture screen;
  screen.gdi.DrawLine(10, 10, 50, 30, 0, 0x80, 0x0000FF, nullptr, nullptr);
  EXPECT_EQ(TakeRecording(screen.device),
            "pen solid 1 0x000000\nbrush solid 0x000000\ntextcolor 0x000000\n"
            "pen dot 1 0x000000\nline 10 10 50 30\npen solid 1 0x000000\n");
  screen.gdi.SetShowHairlines(false);
  screen.gdi.DrawLine(10, 10, 50, 30, 0, 0, 0, nullptr, nullptr);
  screen.gdi.DrawArc(100, 100, 50, 30, 0, 90, 0, 0, 0, 0, nullptr, nullptr);
  screen.gdi.DrawBezier(0, 0, 100, 0, 30, 50, 60, 50, 0, 0, 0, nullptr, nullptr);
  EXPECT_EQ(TakeRecording(screen.device), "");

  Fixture printer(kPrinterCaps);
  printer.gdi.DrawLine(10, 10, 50, 30, 0, 0, 0, nullptr, nullptr);
  printer.gdi.DrawArc(100, 100, 50, 30, 0, 90, 0, 0, 0, 0, nullptr, nullptr);
  EXPECT_EQ(TakeRecording(printer.device), "");
}

TEST(GDI, MonoLinesDrawColoursBlackButKeepWhite) {
  Fixture f;
  f.gdi.SetMonoLines(true);
  f.gdi.DrawLine(0, 10, 20, 10, 1, 0, 0x0000FF, nullptr, nullptr);
  EXPECT_EQ(f.device.Lines().front(), "pen solid 1 0x000000");
  f.device.Clear();
  f.gdi.DrawLine(0, 10, 20, 10, 1, 0, 0xFFFFFF, nullptr, nullptr);
  EXPECT_EQ(f.device.Lines().front(), "pen solid 1 0xFFFFFF");
  f.device.Clear();
  f.gdi.FillBox(0, 0, 5, 5, 0, 1, 0x0000FF, 0);  // fills keep their colour
  EXPECT_EQ(f.device.Lines().front(), "pen solid 1 0x0000FF");
}

TEST(GDI, LinesCurvesAndArcsOutsideThePageAreCulled) {
  Fixture f;
  f.gdi.DrawLine(1100, 10, 1200, 10, 10, 0, 0, nullptr, nullptr);
  f.gdi.DrawLine(-100, 10, -6, 10, 10, 0, 0, nullptr, nullptr);     // its width ends at -1
  f.gdi.DrawLine(-100, 10, -6, 10, 10, 0x40, 0, nullptr, nullptr);  // an arrow reaches 0
  EXPECT_NE(TakeRecording(f.device), "");
  f.gdi.DrawBezier(0, 1100, 100, 1100, 30, 1200, 60, 1200, 4, 0, 0, nullptr, nullptr);
  f.gdi.DrawArc(2000, 500, 100, 50, 0, 270, 30, 4, 0, 0, nullptr, nullptr);
  f.gdi.DrawArc(500, 500, 100, 50, 45, 45, 0, 4, 0, 0, nullptr, nullptr);  // no arc at all
  EXPECT_EQ(TakeRecording(f.device), "");
  f.gdi.DrawLine(-100, 10, -5, 10, 10, 0, 0, nullptr, nullptr);  // touches the window
  EXPECT_NE(TakeRecording(f.device), "");
}

TEST(GDI, WaveLines) {
  Fixture f;
  Fixture line;
  line.gdi.DrawLine(0, 50, 100, 50, 10, 0x84, 0, nullptr, nullptr);
  f.gdi.DrawWaveLine(0, 50, 100, 50, 12, 10, 0x84, 0, nullptr, nullptr);
  EXPECT_EQ(TakeRecording(f.device), TakeRecording(line.device))
      << "a band no higher than the width + 2 is a line";

  // Collected as a path, the zigzag shows its corners: 7 waves of 42.86 over 300, 14 either
  // side of the axis.
  f.gdi.BeginPath();
  f.gdi.DrawWaveLine(0, 100, 300, 100, 30, 2, 0, 0, nullptr, nullptr);
  f.gdi.FillPath(0, 1, 0, 0);
  const std::string log = TakeRecording(f.device);
  EXPECT_EQ(log.rfind("polypolygon 0 100 10 114 32 86 53 114 ", 0), 0u) << log;
  EXPECT_NE(log.find(" 289 86 300 100 0 100\n"), std::string::npos) << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), ' '), 2 * 17);
}

TEST(GDI, QuadraticCurveUsesItsControlPointTwice) {
  Fixture f;
  Fixture quad;
  f.gdi.DrawBezier(10, 10, 200, 40, 80, 150, 80, 150, 6, 4, 0, nullptr, nullptr);
  const std::string cubic = TakeRecording(f.device);
  quad.gdi.DrawQuadBezier(10, 10, 200, 40, 80, 150, 6, 4, 0, nullptr, nullptr);
  EXPECT_EQ(TakeRecording(quad.device), cubic);
  EXPECT_NE(cubic, "");
}

// A back-end that clips by its own means.
class ClipRecorder : public GDI {
 public:
  ClipRecorder() : GDI(nullptr, 0, 0, 1.0f, 1.0f, 5, 6, 700, 800) {}
  void SetClip(int x1, int y1, int x2, int y2) override {
    clips += std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
             std::to_string(y2) + "\n";
  }
  std::string clips;
};

TEST(GDI, ClippingTranslatesAndResetGoesThroughTheVirtualSetClip) {
  RecordingDevice device;
  GDI gdi(&device, 10, 20, 2.0f, 2.0f, 0, 0, 500, 600);
  device.Clear();
  gdi.SetClip(10, 20, 30, 40);
  gdi.ResetClip();
  EXPECT_EQ(TakeRecording(device), "clip 0 0 41 41\nclip -19 -39 981 1161\n");

  ClipRecorder recorder;
  recorder.ResetClip();
  EXPECT_EQ(recorder.clips, "5 6 700 800\n");
}

int gPumps = 0;
void CountPump() { ++gPumps; }

TEST(GDI, AbortFlagIsReadAfterPumpingMessages) {
  Fixture f;
  GDI::PumpHook previous = GDI::SetPumpHook(&CountPump);
  gPumps = 0;
  f.gdi.FillBox(0, 0, 10, 10, 0, 1, 0, 0);
  EXPECT_EQ(gPumps, 0) << "no flag, no pumping";
  bool cancel = false;
  f.gdi.SetAbortFlag(&cancel);
  EXPECT_FALSE(f.gdi.CheckAbort());
  EXPECT_EQ(gPumps, 1);
  cancel = true;
  f.device.Clear();
  f.gdi.FillBox(0, 0, 10, 10, 0, 1, 0x123456, 0);
  f.gdi.DrawLine(0, 0, 10, 10, 2, 0, 0x123456, nullptr, nullptr);
  f.gdi.BeginPath();
  EXPECT_FALSE(f.gdi.IsInPath());
  EXPECT_EQ(TakeRecording(f.device), "");
  EXPECT_EQ(gPumps, 4);
  f.gdi.SetPenSize(0);
  f.gdi.LineSegment(0, 0, 0, 3);  // pieces of a line that began are not checked
  EXPECT_EQ(TakeRecording(f.device), "line 0 0 0 4\n");
  GDI::SetPumpHook(previous);
}

TEST(DynaGDI, RefusesToGatherFonts) {
  const std::string refusal = "本版本不支援DodeViv，請取消存檔加存字形功能";
  // Any error of the first settings read (a missing settings file) is not this test's.
  static_cast<void>(LoadSettings());
  ClearError();
  {
    DynaGDI gdi("C:\\DOC\\A.QEL");
    EXPECT_FALSE(gdi.IsScreen());
    EXPECT_EQ(GetErrorText(), refusal);
    EXPECT_FALSE(gdi.ReportUnsupported());
  }
  ClearError();
  DynaGDI gdi(nullptr);
  EXPECT_FALSE(HasError());
  gdi.DrawLine(0, 0, 100, 100, 5, 0, 0, nullptr, nullptr);
  gdi.FillBox(0, 0, 100, 100, 0, 1, 0, 0);
  EXPECT_FALSE(HasError());
  gdi.CharOut(10, 10, 0xA4A4);
  EXPECT_EQ(GetErrorText(), refusal);
  ClearError();
  EXPECT_FALSE(gdi.ReportUnsupported());
  EXPECT_EQ(GetErrorText(), refusal);
  ClearError();
}

}  // namespace
