// Bitmaps of every depth written as JPEG: the file's header gives the resolution, and Qt's
// reader finds the picture's size and, block by block, its colours (within what the lossy
// coding moves them).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/draw/JpegWriter.h"
#include "platform/draw/tests/QtImageReader.h"
#include "testsupport/draw/PdfPages.h"

namespace platform {
namespace jpegwritertest {
namespace {

using test::Near;

// 32 x 16 pixels: the left half one colour, the right half another, so that each half holds
// whole coding blocks and keeps its colour.
constexpr int kWidth = 32;
constexpr int kHeight = 16;
constexpr Colour kLeft = Rgb(220, 30, 30);
constexpr Colour kRight = Rgb(20, 40, 200);

struct Depth {
  int bitsPerPixel;
  std::vector<std::uint8_t> bits;
  int rowBytes;
};

// The picture at a depth: palette index 0 on the left and 1 on the right, or the two colours
// as blue, green, red bytes.
Depth Make(int bitsPerPixel) {
  Depth d{bitsPerPixel, {}, (kWidth * bitsPerPixel + 7) / 8};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool right = x >= kWidth / 2;
      if (bitsPerPixel == 24) {
        const Colour c = right ? kRight : kLeft;
        d.bits.insert(d.bits.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
      } else if (bitsPerPixel == 8) {
        d.bits.push_back(right ? 1 : 0);
      } else if (x % 8 == 0) {
        d.bits.push_back(right ? 0xFF : 0x00);
      }
    }
  }
  return d;
}

TEST(JpegWriterTest, EveryDepthReadsBackWithItsSizeColoursAndResolution) {
  const Colour palette[] = {kLeft, kRight};
  for (const int bitsPerPixel : {1, 8, 24}) {
    SCOPED_TRACE(bitsPerPixel);
    const Depth depth = Make(bitsPerPixel);
    Bitmap bitmap;
    bitmap.width = kWidth;
    bitmap.height = kHeight;
    bitmap.bitsPerPixel = bitsPerPixel;
    bitmap.rowBytes = depth.rowBytes;
    bitmap.bits = depth.bits.data();
    bitmap.palette = palette;
    bitmap.paletteSize = 2;
    std::string bytes;
    ASSERT_TRUE(EncodeJpeg(bitmap, 300, bytes));
    // The JFIF header: dots per inch (unit 1), 300 across and down.
    ASSERT_GT(bytes.size(), 20u);
    EXPECT_EQ(bytes.substr(0, 4), "\xFF\xD8\xFF\xE0");
    EXPECT_EQ(bytes.substr(6, 5), std::string("JFIF\0", 5));
    EXPECT_EQ(bytes.substr(13, 5), std::string("\x01\x01\x2C\x01\x2C", 5));
    const test::Image read = test::ReadImageWithQt(bytes, "JPEG");
    ASSERT_EQ(read.width, kWidth);
    ASSERT_EQ(read.height, kHeight);
    EXPECT_TRUE(Near(read.At(4, 8), kLeft)) << std::hex << read.At(4, 8);
    EXPECT_TRUE(Near(read.At(27, 8), kRight)) << std::hex << read.At(27, 8);
  }
}

TEST(JpegWriterTest, ABitmapThatIsNotValidGivesNoBytes) {
  const std::uint8_t row[4] = {};
  Bitmap bitmap;
  bitmap.width = 4;
  bitmap.height = 1;
  bitmap.bitsPerPixel = 3;
  bitmap.rowBytes = 4;
  bitmap.bits = row;
  std::string bytes = "old";
  EXPECT_FALSE(EncodeJpeg(bitmap, 300, bytes));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace jpegwritertest
}  // namespace platform
