// Bitmaps on the raster device, 1:1 and stretched, pixel by pixel: every depth, palettes,
// clipping, refused descriptions; and their lines in the recording device's log.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/RasterDevice.h"
#include "platform/draw/RecordingDevice.h"
#include "platform/draw/tests/DrawTestSupport.h"

namespace platform {
namespace {

using test::kBlack;
using test::kWhite;

// The test picture, 5 x 3 palette indexes.
constexpr int kWidth = 5;
constexpr int kHeight = 3;
constexpr int kIndexes[kHeight][kWidth] = {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {1, 1, 0, 0, 2}};
constexpr Colour kPalette[] = {kBlack, Rgb(255, 0, 0), Rgb(0, 160, 0), Rgb(0, 0, 255),
                               Rgb(10, 20, 30)};
// The 1-bit picture: a set bit where the index is not a multiple of 3, drawn in two colours
// of its own.
constexpr Colour kTwoColours[] = {Rgb(250, 240, 0), Rgb(0, 0, 128)};

// Rows of each depth. Bytes past the picture hold set bits, which must not show.
constexpr std::uint8_t kBits1[] = {
    0x6F, 0, 0, 0,  // 0 1 1 0 1 | padding
    0xB7, 0, 0, 0,  // 1 0 1 1 0
    0xCF, 0, 0, 0,  // 1 1 0 0 1
};
constexpr std::uint8_t kBits4[] = {
    0x01, 0x23, 0x4F, 0xEE,  // 0 1 2 3 4 | padding
    0x43, 0x21, 0x0F, 0xEE,  // 4 3 2 1 0
    0x11, 0x00, 0x2F, 0xEE,  // 1 1 0 0 2
};
constexpr std::uint8_t kRow8[kHeight][6] = {
    {0, 1, 2, 3, 4, 9}, {4, 3, 2, 1, 0, 9}, {1, 1, 0, 0, 2, 9}};
const std::uint8_t* const kRows8[kHeight] = {kRow8[0], kRow8[1], kRow8[2]};
// Blue, green, red: black, red, green, blue, (10, 20, 30).
#define K0 0x00, 0x00, 0x00
#define K1 0x00, 0x00, 0xFF
#define K2 0x00, 0xA0, 0x00
#define K3 0xFF, 0x00, 0x00
#define K4 0x1E, 0x14, 0x0A
constexpr std::uint8_t kBits24[] = {
    K0, K1, K2, K3, K4, 0xFF,  // one byte of padding
    K4, K3, K2, K1, K0, 0xFF,  //
    K1, K1, K0, K0, K2, 0xFF,
};
#undef K0
#undef K1
#undef K2
#undef K3
#undef K4

struct Format {
  const char* name;
  Bitmap bitmap;
  const Colour* colours;  // what index i looks like
};

std::vector<Format> Formats() {
  return {
      {"1 bit", {kWidth, kHeight, 1, 4, kBits1, kTwoColours, 2}, kTwoColours},
      {"4 bits", {kWidth, kHeight, 4, 4, kBits4, kPalette, 5}, kPalette},
      {"8 bits in rows", {kWidth, kHeight, 8, 6, nullptr, kPalette, 5, kRows8}, kPalette},
      {"24 bits", {kWidth, kHeight, 24, 16, kBits24, nullptr, 0}, kPalette},
  };
}

Colour Expected(const Format& format, int x, int y) {
  const int index = kIndexes[y][x];
  return format.colours[format.bitmap.bitsPerPixel == 1 ? int(index % 3 != 0) : index];
}

// Every device pixel: inside `dest` the picture pixel (column(i), row(j)) of device pixel
// (dest.left + i, dest.top + j), else `background`.
template <typename Column, typename Row>
::testing::AssertionResult Shows(const RasterDevice& device, const Format& format, const Rect& dest,
                                 Column column, Row row, Colour background = kWhite) {
  const DeviceCaps caps = device.Caps();
  for (int y = 0; y < caps.height; ++y) {
    for (int x = 0; x < caps.width; ++x) {
      const bool inside = x >= dest.left && x < dest.right && y >= dest.top && y < dest.bottom;
      const Colour want =
          inside ? Expected(format, column(x - dest.left), row(y - dest.top)) : background;
      if (device.GetPixel(x, y) != want) {
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                             << device.GetPixel(x, y) << ", expected " << want;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

int Same(int i) { return i; }

TEST(Bitmap, EveryDepthDrawsExactly) {
  for (const Format& format : Formats()) {
    SCOPED_TRACE(format.name);
    RasterDevice unscaled(10, 6);
    unscaled.DrawBitmap({2, 1}, format.bitmap);
    EXPECT_TRUE(Shows(unscaled, format, {2, 1, 7, 4}, Same, Same));

    RasterDevice enlarged(13, 11);
    enlarged.StretchBitmap({1, 1, 11, 10}, format.bitmap);  // twice as wide, three times as high
    EXPECT_TRUE(Shows(
        enlarged, format, {1, 1, 11, 10}, [](int i) { return i / 2; },
        [](int j) { return j / 3; }));

    // Shrunk, each device pixel takes the picture pixel under its centre.
    static constexpr int kColumns[] = {0, 2, 4};
    static constexpr int kRows[] = {0, 2};
    RasterDevice shrunk(4, 3);
    shrunk.StretchBitmap({0, 0, 3, 2}, format.bitmap);
    EXPECT_TRUE(Shows(
        shrunk, format, {0, 0, 3, 2}, [](int i) { return kColumns[i]; },
        [](int j) { return kRows[j]; }));
  }
}

TEST(Bitmap, ClippedAndPartlyOffTheDevice) {
  const Format format = Formats()[2];
  RasterDevice clipped(10, 6);
  clipped.SetClipRect({3, 2, 6, 4});
  clipped.DrawBitmap({2, 1}, format.bitmap);
  const DeviceCaps caps = clipped.Caps();
  for (int y = 0; y < caps.height; ++y) {
    for (int x = 0; x < caps.width; ++x) {
      const bool shown = x >= 3 && x < 6 && y >= 2 && y < 4;
      EXPECT_EQ(clipped.GetPixel(x, y), shown ? Expected(format, x - 2, y - 1) : kWhite)
          << x << "," << y;
    }
  }

  RasterDevice corner(4, 4);
  corner.DrawBitmap({-2, -1}, format.bitmap);
  EXPECT_TRUE(Shows(corner, format, {-2, -1, 3, 2}, Same, Same));

  // A stretch far beyond the device samples only the device's pixels: all of them fall
  // on the picture's middle pixel.
  RasterDevice huge(6, 4);
  huge.StretchBitmap({-1000000000, -1000000000, 1000000000, 1000000000}, format.bitmap);
  const Colour middle = Expected(format, 2, 1);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(huge.GetPixel(x, y), middle) << x << "," << y;
  }
}

TEST(Bitmap, PixelsAreCopiedWhateverTheRasterOperation) {
  const Colour background = Rgb(0x0F, 0xF0, 0xA5);
  for (const Format& format : Formats()) {
    SCOPED_TRACE(format.name);
    RasterDevice device(7, 5, 96, background);
    device.SetRop2(Rop2::XorPen);
    device.DrawBitmap({1, 1}, format.bitmap);
    EXPECT_TRUE(Shows(device, format, {1, 1, 6, 4}, Same, Same, background));
  }
}

TEST(Bitmap, IndexesBeyondThePaletteAreBlack) {
  const Bitmap twoEntries{kWidth, kHeight, 8, 6, nullptr, kPalette + 3, 2, kRows8};
  const Bitmap noPalette{kWidth, kHeight, 8, 6, nullptr, nullptr, 5, kRows8};
  RasterDevice device(5, 6);
  device.DrawBitmap({0, 0}, twoEntries);
  device.DrawBitmap({0, 3}, noPalette);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int index = kIndexes[y][x];
      EXPECT_EQ(device.GetPixel(x, y), index < 2 ? kPalette[3 + index] : kBlack) << x << "," << y;
      EXPECT_EQ(device.GetPixel(x, y + 3), kBlack) << x << "," << y;
    }
  }
}

TEST(Bitmap, UnreadableDescriptionsDrawNothing) {
  const std::uint8_t* const withNullRow[kHeight] = {kRow8[0], nullptr, kRow8[2]};
  const struct {
    const char* name;
    Bitmap bitmap;
  } cases[] = {
      {"no width", {0, kHeight, 8, 6, nullptr, kPalette, 5, kRows8}},
      {"negative height", {kWidth, -3, 8, 6, nullptr, kPalette, 5, kRows8}},
      {"2 bits", {kWidth, kHeight, 2, 6, nullptr, kPalette, 5, kRows8}},
      {"16 bits", {kWidth, kHeight, 16, 16, kBits24, nullptr, 0}},
      {"rows too short", {kWidth, kHeight, 24, 14, kBits24, nullptr, 0}},
      {"no rows", {kWidth, kHeight, 8, 6, nullptr, kPalette, 5}},
      {"a missing row", {kWidth, kHeight, 8, 6, nullptr, kPalette, 5, withNullRow}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RasterDevice device(8, 6);
    device.DrawBitmap({1, 1}, c.bitmap);
    device.StretchBitmap({0, 0, 8, 6}, c.bitmap);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) ASSERT_EQ(device.GetPixel(x, y), kWhite) << x << "," << y;
    }
  }
  // Empty or inverted rectangles, and a bitmap whose far edge lies beyond the coordinates.
  RasterDevice device(8, 6);
  const Bitmap bitmap = Formats()[2].bitmap;
  device.StretchBitmap({4, 0, 4, 6}, bitmap);
  device.StretchBitmap({6, 5, 1, 1}, bitmap);
  device.DrawBitmap({2147483647 - 2, 0}, bitmap);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) ASSERT_EQ(device.GetPixel(x, y), kWhite) << x << "," << y;
  }
}

TEST(Bitmap, RecordingDeviceLogsSizeDepthAndDestination) {
  RecordingDevice device;
  device.DrawBitmap({1, 2}, Formats()[1].bitmap);
  device.StretchBitmap({0, -4, 64, 32}, Formats()[3].bitmap);
  EXPECT_EQ(device.Text(),
            "bitmap 1 2 5x3 4bpp\n"
            "stretchbitmap 0 -4 64 32 5x3 24bpp\n");
}

}  // namespace
}  // namespace platform
