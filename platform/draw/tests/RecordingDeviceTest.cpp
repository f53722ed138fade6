// The recording device's log: one readable line per call.
#include "platform/draw/RecordingDevice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The expected text has a line for each drawing or setting call in order, 19 in all; asking for
// Caps leaves none. Colours are logged with red in the low byte, so Rgb(255, 0, 0) reads 0x0000FF.
TEST(RecordingDevice, LogsEveryCall) {
  const DeviceCaps caps{600, 300, false, 4961, 7016};
  RecordingDevice device(caps);
  EXPECT_EQ(device.Caps(), caps);

  device.SetPen({PenStyle::Dot, 1, Rgb(255, 0, 0)});
  device.SetPen({PenStyle::Dash, 1, 0});
  device.SetPen({PenStyle::Null, 1, 0});
  device.SetBrush({BrushStyle::Pattern, 0x000000, 0xFFFFFF, {0x80, 0, 0, 0, 0x08, 0, 0, 0xFF}});
  device.SetBrush({BrushStyle::Null, 0, 0, {}});
  device.SetRop2(Rop2::XorPen);
  // An operation without a name is logged by its number, where the raster device would refuse it.
  device.SetRop2(static_cast<Rop2>(42));
  device.SetClipRect({0, 0, 10, 10});
  device.ClearClip();
  device.Line({0, 0}, {10, 5});
  device.Rectangle({1, 2, 3, 4});
  device.FillRect({5, 6, 7, 8}, {BrushStyle::Solid, Rgb(0, 0, 255), 0, {}});
  device.Ellipse({-5, -5, 5, 5});
  const Point points[] = {{0, 0}, {4, 0}, {4, 4}, {8, 8}, {9, 9}, {9, 8}};
  const int counts[] = {3, 3};
  device.PolyPolygon(points, counts);
  // After the first two points four are left, but five are wanted. The log gives the five asked
  // for, not the one that is lacking.
  const int tooMany[] = {2, 5};
  device.PolyPolygon(points, tooMany);
  device.SetTextColor(0x123456);
  // Bytes beyond ASCII, the quote and the backslash are logged in hex, so the quoted text stays
  // unambiguous on its one line.
  device.TextOut({3, 4}, "A\xA4\xA4\"\\");
  EXPECT_EQ(device.GetTextExtent("ab"), (Size{0, 0}));
  device.DrawBitmap({1, 2}, {32, 16, 8, 32, nullptr, nullptr, 0});

  EXPECT_EQ(device.Text(),
            "pen dot 1 0x0000FF\n"
            "pen dash 1 0x000000\n"
            "pen null\n"
            "brush pattern 0x000000 0xFFFFFF 80 00 00 00 08 00 00 FF\n"
            "brush null\n"
            "rop2 xorpen\n"
            "rop2 42\n"
            "clip 0 0 10 10\n"
            "clip none\n"
            "line 0 0 10 5\n"
            "rectangle 1 2 3 4\n"
            "fillrect 5 6 7 8 solid 0xFF0000\n"
            "ellipse -5 -5 5 5\n"
            "polypolygon 0 0 4 0 4 4 | 8 8 9 9 9 8\n"
            "polypolygon 0 0 4 0 | (5 points missing)\n"
            "textcolor 0x123456\n"
            "text 3 4 \"A\\xA4\\xA4\\x22\\x5C\"\n"
            "textextent \"ab\"\n"
            "bitmap 1 2 32x16 8bpp\n");
  EXPECT_EQ(device.Lines().size(), 19u);
  device.Clear();
  EXPECT_EQ(device.Text(), "");
}

}  // namespace
}  // namespace platform
