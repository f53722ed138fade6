// A one-pixel line across or down, drawn as one run, lights under every raster operation
// exactly the pixels it lights one at a time: from its first end up to but without its last,
// inside the clip only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/draw/RasterDevice.h"
#include "platform/draw/tests/DrawTestSupport.h"

namespace platform {
namespace straight_line_test {

using test::Pixels;
using test::SolidBrush;

constexpr int kWidth = 37;
constexpr int kHeight = 23;
constexpr Rect kClip{4, 3, 31, 19};
constexpr Colour kInk = Rgb(0x5A, 0xC3, 0x3C);

// A different colour in every pixel, so that a pixel combined twice or not at all shows.
void PaintPicture(RasterDevice& device) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      device.FillRect({x, y, x + 1, y + 1}, SolidBrush(Rgb(x * 7, y * 11, ((x ^ y) * 5) & 0xFF)));
    }
  }
}

// The line's pixels one at a time, each a rectangle of one pixel filled under the operation.
void LightEachPixel(RasterDevice& device, Point from, Point to) {
  const int dx = to.x > from.x ? 1 : to.x < from.x ? -1 : 0;
  const int dy = to.y > from.y ? 1 : to.y < from.y ? -1 : 0;
  const int steps = std::abs(to.x - from.x) + std::abs(to.y - from.y);
  device.SetPen({PenStyle::Null, 1, 0});
  device.SetBrush(SolidBrush(kInk));
  for (int i = 0; i < steps; ++i) {
    const int x = from.x + dx * i;
    const int y = from.y + dy * i;
    device.Rectangle({x, y, x + 2, y + 2});  // without a pen, one short of the far corner
  }
}

TEST(StraightLine, LightsThePixelsThatOneAtATimeLight) {
  struct Case {
    const char* name;
    Point from, to;
  };
  const Case cases[] = {
      {"right", {2, 5}, {30, 5}},
      {"left", {30, 6}, {2, 6}},
      {"down", {7, 1}, {7, 22}},
      {"up", {8, 22}, {8, 1}},
      {"a dot", {12, 10}, {12, 9}},
      {"a dot on the clip's edge", {4, 3}, {4, 2}},
      {"a dot beside the clip", {31, 10}, {31, 9}},
      {"beyond both sides", {-50, 12}, {90, 12}},
      {"ending on the clip's edge", {31, 13}, {40, 13}},
      {"above the clip", {0, 2}, {kWidth, 2}},
      {"left of the clip", {3, 0}, {3, kHeight}},
      {"off the device", {-9, 30}, {50, 30}},
  };
  const Rop2 rops[] = {Rop2::CopyPen, Rop2::XorPen, Rop2::MaskPen, Rop2::MergePen};
  for (const bool clipped : {false, true}) {
    for (const Rop2 rop : rops) {
      for (const Case& c : cases) {
        RasterDevice line(kWidth, kHeight);
        RasterDevice pixels(kWidth, kHeight);
        for (RasterDevice* device : {&line, &pixels}) {
          PaintPicture(*device);
          if (clipped) device->SetClipRect(kClip);
          device->SetRop2(rop);
        }
        line.SetPen({PenStyle::Solid, 1, kInk});
        line.Line(c.from, c.to);
        LightEachPixel(pixels, c.from, c.to);
        const std::vector<Colour> expected = Pixels(pixels);
        const std::vector<Colour> drawn = Pixels(line);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
          ASSERT_EQ(drawn[i], expected[i])
              << c.name << " rop " << int(rop) << (clipped ? " clipped " : " ") << i % kWidth << ","
              << i / kWidth;
        }
      }
    }
  }
}

}  // namespace straight_line_test
}  // namespace platform
