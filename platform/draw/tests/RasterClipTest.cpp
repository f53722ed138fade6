// A raster device under a clip lights, inside it, exactly the pixels it lights without one,
// and nothing outside: for masking fills and thin lines, which skip what the clip hides.
#include <gtest/gtest.h>

#include <vector>

#include "platform/draw/RasterDevice.h"
#include "platform/draw/tests/DrawTestSupport.h"

namespace platform {
namespace {

using test::Pixels;
using test::SolidBrush;

constexpr int kWidth = 67;  // odd, so that no row is a whole number of wide words
constexpr int kHeight = 41;
constexpr Rect kClip{5, 3, 60, 37};

bool Inside(int x, int y) {
  return x >= kClip.left && x < kClip.right && y >= kClip.top && y < kClip.bottom;
}

// A picture of a different colour in every pixel, so that a pixel masked or lit twice shows.
void PaintPicture(RasterDevice& device) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      device.FillRect({x, y, x + 1, y + 1}, SolidBrush(Rgb(x * 3, y * 5, ((x ^ y) * 7) & 0xFF)));
    }
  }
}

TEST(RasterClip, MaskingFillMasksEachPixelInsideTheClipOnly) {
  RasterDevice plain(kWidth, kHeight);
  PaintPicture(plain);
  const std::vector<Colour> before = Pixels(plain);
  RasterDevice device(kWidth, kHeight);
  PaintPicture(device);
  device.SetClipRect(kClip);
  device.SetRop2(Rop2::MaskPen);
  device.SetPen({PenStyle::Null, 1, 0});
  const Colour tint = Rgb(0x80, 0xFF, 0xF5);
  device.SetBrush(SolidBrush(tint));
  device.Rectangle({-30, -10, kWidth + 40, kHeight + 50});
  const std::vector<Colour> after = Pixels(device);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Colour was = before[std::size_t(y * kWidth + x)];
      ASSERT_EQ(after[std::size_t(y * kWidth + x)], Inside(x, y) ? (was & tint) : was)
          << x << "," << y;
    }
  }
}

TEST(RasterClip, ThinLinesLightInsideTheClipWhatTheyLightWithout) {
  struct Case {
    const char* name;
    Point from, to;
    PenStyle style;
  };
  const Case cases[] = {
      {"across and beyond", {-100, 20}, {500, 20}, PenStyle::Solid},
      {"down, left of the clip", {2, 0}, {2, kHeight}, PenStyle::Solid},
      {"up through the clip", {30, 400}, {30, -7}, PenStyle::Solid},
      {"above the clip", {0, 1}, {kWidth, 1}, PenStyle::Solid},
      {"shallow", {-20, -3}, {90, 44}, PenStyle::Solid},
      {"shallow back", {90, 44}, {-20, -3}, PenStyle::Solid},
      {"steep", {70, -5}, {40, 60}, PenStyle::Solid},
      {"dotted from outside", {-13, 10}, {80, 25}, PenStyle::Dot},
      {"dashed up", {50, 90}, {45, -40}, PenStyle::Dash},
  };
  for (const Case& c : cases) {
    RasterDevice whole(kWidth, kHeight);
    RasterDevice clipped(kWidth, kHeight);
    PaintPicture(whole);
    PaintPicture(clipped);
    const std::vector<Colour> before = Pixels(clipped);
    clipped.SetClipRect(kClip);
    for (RasterDevice* device : {&whole, &clipped}) {
      device->SetRop2(Rop2::XorPen);  // a pixel lit twice would show as unlit
      device->SetPen({c.style, 1, Rgb(0xFF, 0x5A, 0x33)});
      device->Line(c.from, c.to);
    }
    const std::vector<Colour> expected = Pixels(whole);
    const std::vector<Colour> drawn = Pixels(clipped);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t i = std::size_t(y * kWidth + x);
        ASSERT_EQ(drawn[i], Inside(x, y) ? expected[i] : before[i])
            << c.name << " " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace platform
