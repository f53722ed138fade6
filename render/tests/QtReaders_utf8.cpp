// Our BMP and GIF readers, and our BMP writer, against Qt's own image readers on the same
// bytes. Built without the Big5 execution charset because Qt's readers come with Qt's headers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Memory.h"
#include "platform/draw/tests/QtImageReader.h"
#include "render/BaseImage.h"
#include "render/BmpFile.h"
#include "render/GifFile.h"
#include "render/ImagePalette.h"
#include "testsupport/render/BmpSamples.h"
#include "testsupport/render/GifSamples.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

// Turns Qt's result into the Picture that SamePixels compares, taking the three channels from the
// lowest byte up. A failed read is recorded as a test failure but still returns an empty picture,
// because a function with a return value cannot use the fatal ASSERT macros.
Picture QtPicture(const std::string& bytes, const char* format) {
  const platform::test::Image image = platform::test::ReadImageWithQt(bytes, format);
  Picture picture;
  EXPECT_FALSE(image.pixels.empty()) << "Qt cannot read it";
  picture.width = image.width;
  picture.height = image.height;
  for (const platform::Colour c : image.pixels)
    picture.pixels.push_back({int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)});
  return picture;
}

// The reader is a parameter so that BMP and GIF share one comparison. A refusal by our reader is
// reported apart from a pixel difference, and Qt is not consulted then.
template <typename Reader>
::testing::AssertionResult SameAsQt(const std::string& bytes, const char* format, Reader read) {
  Memory stream;
  LoadMemory(stream, bytes);
  BaseImage image;
  if (!read(image, stream)) return ::testing::AssertionFailure() << "our reader refused it";
  return SamePixels(image, QtPicture(bytes, format));
}

TEST(QtReadersTest, BitmapsReadAsQtReadsThem) {
  for (const char* name : {"bmp1.bmp", "bmp4.bmp", "bmp8.bmp", "bmp8-rle.bmp", "bmp24.bmp"})
    EXPECT_TRUE(SameAsQt(ReadFixture(name), "BMP", ReadBmpFile)) << name;
  struct Sample {
    const char* what;
    std::string bytes;
  } samples[] = {{"three colours and a gap", FewColoursBmp()},
                 {"top-down rows", TopDownBmp()},
                 {"12-byte header", CoreHeaderBmp()},
                 {"RLE8 ending early", Rle8Bmp()},
                 {"RLE4", Rle4Bmp()}};
  for (const Sample& s : samples) EXPECT_TRUE(SameAsQt(s.bytes, "BMP", ReadBmpFile)) << s.what;
}

TEST(QtReadersTest, BitmapsWeWriteReadAsQtReadsThem) {
  std::vector<unsigned char> palette(768);
  LoadDefaultPalette(palette.data());
  for (int type = 0; type <= 4; ++type) {
    BaseImage image;
    // A width of 21 leaves rows that need padding, since BMP rows fill whole groups of four bytes:
    // at 24 bits a row has 63 bytes and is stored in 64.
    ASSERT_TRUE(image.Create(type, 21, 6, nullptr, type == IMAGE_1BIT ? 0 : 100, palette.data()));
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 21; ++x) {
        if (type == IMAGE_24BIT) {
          // Large sums wrap to a byte: x 20, y 5, k 2 gives 580, stored as 68. The step of 70
          // keeps the three channels apart, so a swapped order would show.
          for (int k = 0; k < 3; ++k)
            image.GetRows()[y][3 * x + k] = static_cast<unsigned char>(x * 12 + y * 40 + k * 70);
        } else {
          SetPixel(image.GetRows()[y], type, image.GetRowBytes(), x, (x * 7 + y) % 16);
        }
      }
    // Copied before writing, so that the last check can tell whether WriteBmpFile altered the
    // image it was given.
    const Picture ours = PictureOf(image);
    Memory stream;
    ASSERT_TRUE(stream.Open("c"));
    ASSERT_TRUE(WriteBmpFile(image, stream, 300));
    EXPECT_TRUE(SamePixels(image, QtPicture(MemoryBytes(stream), "BMP"))) << "type " << type;
    EXPECT_TRUE(SamePixels(image, ours));
  }
}

TEST(QtReadersTest, GifsReadAsQtReadsThem) {
  for (const char* name : {"gif-c2.gif", "gif-c3.gif", "gif-c5.gif", "gif-c16.gif", "gif-c20.gif",
                           "gif-c40.gif", "gif-c100.gif", "gif-c200.gif"})
    EXPECT_TRUE(SameAsQt(ReadFixture(name), "GIF", ReadGifFile)) << name;
  // Sixteen colours with 8-bit codes, and two with 8-bit codes.
  std::vector<int> pixels;
  // i / 11 is the row number, which shifts the pattern from row to row: pixel 11, the first of row
  // 1, gets (55 + 1) % 16 = 8.
  for (int i = 0; i < 11 * 5; ++i) pixels.push_back((i * 5 + i / 11) % 16);
  EXPECT_TRUE(SameAsQt(GifFile(11, 5, 16, 8, pixels), "GIF", ReadGifFile));
  // Keeps only the lowest bit, so that each index fits the two-colour palette: 13 becomes 1 and 8
  // becomes 0.
  for (int& p : pixels) p &= 1;
  EXPECT_TRUE(SameAsQt(GifFile(11, 5, 2, 8, pixels), "GIF", ReadGifFile));
}

}  // namespace
