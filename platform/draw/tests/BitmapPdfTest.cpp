// Bitmaps on the PDF device: each depth 1:1, stretched and clipped, rasterised by poppler's
// pdftoppm and compared with the raster device's drawing of the same calls; stored without
// lossy compression.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/draw/PdfDevice.h"
#include "platform/draw/RasterDevice.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace platform {
namespace {

// The one page of `pdf` rendered at `factor` dots a device pixel, sampled at the centre of
// each device pixel; pixels 0x00BBGGRR row by row, empty when it cannot be rendered.
std::vector<Colour> RenderPage(const test::TempDir& dir, const std::string& pdf, int dpi,
                               int factor, int width, int height) {
  if (test::RunTool({"pdftoppm", "-r", std::to_string(dpi * factor), "-aa", "no", "-aaVector", "no",
                     "-singlefile", pdf, dir / "page"}) != 0) {
    return {};
  }
  const std::string bytes = test::ReadWholeFile(dir / "page.ppm");
  int w = 0, h = 0, maxval = 0, header = 0;
  if (std::sscanf(bytes.c_str(), "P6 %d %d %d%n", &w, &h, &maxval, &header) != 3 ||
      w != width * factor || h != height * factor || maxval != 255 ||
      bytes.size() < std::size_t(header) + 1 + std::size_t(w) * h * 3) {
    return {};
  }
  std::vector<Colour> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at =
          std::size_t(header) + 1 +
          3 * (std::size_t(factor * y + factor / 2) * w + factor * x + factor / 2);
      const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
      pixels.push_back(Rgb(p[0], p[1], p[2]));
    }
  }
  return pixels;
}

// Each channel within 2: what rounding may move, never a wrong colour.
bool WithinRounding(Colour a, Colour b) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 2) return false;
  }
  return true;
}

// 16 x 16 pictures of each depth; the 24-bit one has 256 colours, which lossy compression
// would blur.
constexpr int kSide = 16;

struct Pictures {
  std::vector<Colour> palette;
  std::vector<std::uint8_t> bits1, bits4, bits8, bits24;

  Pictures() {
    for (int i = 0; i < 256; ++i)
      palette.push_back(Rgb(std::uint8_t(i * 37), std::uint8_t(255 - i), std::uint8_t(i * 11)));
    bits1.assign(4 * kSide, 0);
    bits4.assign(8 * kSide, 0);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if ((x / 2 + y) % 3 == 0)
          bits1[std::size_t(4 * y + x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        bits4[std::size_t(8 * y + x / 2)] |= std::uint8_t(((x + 2 * y) % 16) << (x % 2 ? 0 : 4));
        bits8.push_back(std::uint8_t(16 * y + x));
        bits24.insert(bits24.end(), {std::uint8_t(255 - 9 * x), std::uint8_t(7 * x + 8 * y),
                                     std::uint8_t(16 * y + x)});  // blue, green, red
      }
    }
  }
  Bitmap Depth(int bits) const {
    switch (bits) {
      case 1:
        return {kSide, kSide, 1, 4, bits1.data(), palette.data() + 40, 2};
      case 4:
        return {kSide, kSide, 4, 8, bits4.data(), palette.data() + 100, 16};
      case 8:
        return {kSide, kSide, 8, kSide, bits8.data(), palette.data(), 256};
      default:
        return {kSide, kSide, 24, 3 * kSide, bits24.data(), nullptr, 0};
    }
  }
};

constexpr int kPageWidth = 320;
constexpr int kPageHeight = 170;

void DrawBitmaps(DrawDevice& device, const Pictures& pictures) {
  const int depths[] = {1, 4, 8, 24};
  for (int k = 0; k < 4; ++k) {
    device.StretchBitmap({10 + 76 * k, 10, 74 + 76 * k, 74}, pictures.Depth(depths[k]));
    device.DrawBitmap({10 + 24 * k, 100}, pictures.Depth(depths[k]));
  }
  device.SetClipRect({240, 110, 270, 140});
  device.StretchBitmap({230, 100, 294, 164}, pictures.Depth(24));
  device.ClearClip();
}

TEST(BitmapPdf, MatchesTheRasterDeviceWithoutLossyCompression) {
  if (!test::OnPath("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  test::TempDir dir;
  const Pictures pictures;
  constexpr int kDpi = 72;
  PdfDevice pdf(kDpi);
  ASSERT_TRUE(pdf.StartDocument(dir / "bitmaps.pdf", "bitmaps"));
  ASSERT_TRUE(pdf.StartPage({kPageWidth, kPageHeight}));
  DrawBitmaps(pdf, pictures);
  ASSERT_TRUE(pdf.EndDocument());
  EXPECT_EQ(test::ReadWholeFile(dir / "bitmaps.pdf").find("/DCTDecode"), std::string::npos);

  RasterDevice raster(kPageWidth, kPageHeight, kDpi);
  DrawBitmaps(raster, pictures);

  // Four dots a pixel, so that poppler draws every image pixel as a block of its own.
  const std::vector<Colour> got =
      RenderPage(dir, dir / "bitmaps.pdf", kDpi, 4, kPageWidth, kPageHeight);
  ASSERT_EQ(got.size(), std::size_t(kPageWidth) * kPageHeight);
  int wrong = 0;
  for (int y = 0; y < kPageHeight; ++y) {
    for (int x = 0; x < kPageWidth; ++x) {
      const Colour want = raster.GetPixel(x, y);
      const Colour have = got[std::size_t(y) * kPageWidth + x];
      if (!WithinRounding(have, want) && ++wrong <= 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << ": pdf " << std::hex << have << ", raster "
                      << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace platform
