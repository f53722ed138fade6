// Windows bitmaps: write-then-read of every raster type, the fixtures ImageMagick made, the
// hand-made forms (short palettes, gaps before the pixels, top-down rows, the old header,
// both run-length codings) and one corrupt copy per check.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/BmpFile.h"
#include "render/ImagePalette.h"
#include "render/tests/ImageTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/BmpSamples.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

// The error state outlives a single test, so it is cleared before each one; otherwise the closing
// HasError checks could fail on an error that an earlier test provoked on purpose.
class BmpFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  static bool Read(const std::string& bytes, BaseImage& image) {
    Memory stream;
    LoadMemory(stream, bytes);
    return ReadBmpFile(image, stream);
  }
};

// Works on its own copy, so one good sample can feed many cases. The length stays the same only
// while the value fits between the offset and the end; std::string::replace would otherwise grow
// the string, and throws if the offset lies past the end.
std::string Patch(std::string bytes, std::size_t at, const std::string& value) {
  return bytes.replace(at, value.size(), value);
}

// Picture from rows of palette indexes (or colours) given top row first.
Picture Indexed(int width, const std::vector<int>& indexes, const std::vector<Rgb>& palette) {
  Picture picture;
  picture.width = width;
  // The height follows from the count, so the list must hold whole rows: 15 indexes at width 5
  // give 3 rows. A partial last row would be dropped from the height but not from the pixels.
  picture.height = static_cast<int>(indexes.size()) / width;
  for (int i : indexes) picture.pixels.push_back(palette[static_cast<std::size_t>(i)]);
  return picture;
}

TEST_F(BmpFileTest, WriteThenReadEveryType) {
  std::vector<unsigned char> palette(768);
  LoadDefaultPalette(palette.data());
  // The loop value is both the raster type and the subscript into bits and entries below, so those
  // arrays must keep the order of the type constants.
  for (int type = 0; type <= 4; ++type) {
    BaseImage image;
    // Thirteen pixels fill no row exactly at any of these depths, so each type has to pad its
    // rows.
    const int width = 13;
    ASSERT_TRUE(
        image.Create(type, width, 5, nullptr, type == IMAGE_8BIT ? 200 : 0, palette.data()));
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < width; ++x) {
        if (type == IMAGE_24BIT) {
          for (int k = 0; k < 3; ++k)
            image.GetRows()[y][3 * x + k] = static_cast<unsigned char>(x * 19 + y * 7 + k * 80);
        } else {
          // The largest index is 12 * 3 + 4 * 5 = 56, so 8-bit pixels stay below their 200 colours
          // without wrapping, while the other types wrap at 16.
          SetPixel(image.GetRows()[y], type, image.GetRowBytes(), x,
                   (x * 3 + y * 5) % (type == IMAGE_8BIT ? 200 : 16));
        }
      }
    // Taken before the write, because writing may repack the raster; both the image afterwards and
    // the file read back are held against this copy.
    const Picture before = PictureOf(image);
    Memory stream;
    ASSERT_TRUE(stream.Open("c"));
    ASSERT_TRUE(WriteBmpFile(image, stream, 600));
    const std::string bytes = MemoryBytes(stream);

    const int bits[5] = {1, 4, 4, 8, 24};
    const int entries[5] = {2, 16, 16, 256, 0};
    // Rows are rounded up to four bytes: at 24 bits, 13 pixels are 312 bits, (312 + 31) / 32 = 10
    // words, so 40 bytes for 39 of data.
    const int stride = (width * bits[type] + 31) / 32 * 4;
    // 14 bytes of file header and 40 of info header, then four bytes a palette entry. For 8 bits
    // that is 54 + 1024 = 1078, since all 256 entries are written although the image has 200
    // colours.
    const int offset = 54 + 4 * entries[type];
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(offset + stride * 5));
    EXPECT_EQ(bytes.substr(0, 14),
              std::string("BM") + Le32(static_cast<int>(bytes.size())) + Le32(0) + Le32(offset));
    // The resolution is stored in pixels per metre: 600 per inch / 0.0254 gives 23622. The two
    // closing zeros are the colour counts, where zero stands for the full table.
    EXPECT_EQ(bytes.substr(14, 40), Le32(40) + Le32(width) + Le32(5) + Le16(1) + Le16(bits[type]) +
                                        Le32(0) + Le32(stride * 5) + Le32(23622) + Le32(23622) +
                                        Le32(0) + Le32(0));
    // A planar image is written from its packed form and stays packed.
    EXPECT_EQ(image.GetType(), type == IMAGE_4BIT_PLANAR ? IMAGE_4BIT : type);
    EXPECT_TRUE(SamePixels(image, before));

    BaseImage back;
    ASSERT_TRUE(Read(bytes, back)) << type;
    EXPECT_EQ(back.GetType(), type == IMAGE_4BIT_PLANAR ? IMAGE_4BIT : type);
    EXPECT_TRUE(SamePixels(back, before)) << type;
  }
  EXPECT_FALSE(HasError());
}

TEST_F(BmpFileTest, FixturesMatchTheirSources) {
  // The plain and the run-length coded 8-bit fixtures share one source, so both decoders must
  // arrive at the same pixels.
  struct Case {
    const char* bmp;
    const char* source;
    int type;
  } cases[] = {{"bmp1.bmp", "bw.pbm", IMAGE_1BIT},
               {"bmp8.bmp", "c200.ppm", IMAGE_8BIT},
               {"bmp8-rle.bmp", "c200.ppm", IMAGE_8BIT},
               {"bmp24.bmp", "rgb.ppm", IMAGE_24BIT}};
  for (const Case& c : cases) {
    BaseImage image;
    ASSERT_TRUE(Read(ReadFixture(c.bmp), image)) << c.bmp;
    EXPECT_EQ(image.GetType(), c.type);
    EXPECT_TRUE(SamePixels(image, ReadNetpbm(c.source))) << c.bmp;
  }
}

TEST_F(BmpFileTest, HandMadeForms) {
  const Rgb black{0, 0, 0}, white{255, 255, 255};
  struct Case {
    const char* what;
    std::string bytes;
    int type;
    int paletteCount;
    Picture expected;
  } cases[] = {
      {"three colours and a gap", FewColoursBmp(), IMAGE_8BIT, 3,
       Indexed(5, {1, 0, 0, 0, 2, 0, 1, 2, 0, 1, 2, 2, 2, 2, 2},
               {{255, 0, 0}, {0, 200, 0}, {10, 10, 250}})},
      {"top-down rows", TopDownBmp(), IMAGE_24BIT, 0,
       Picture{3,
               2,
               {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {30, 20, 10}, {60, 50, 40}, {90, 80, 70}}}},
      {"12-byte header", CoreHeaderBmp(), IMAGE_1BIT, 2,
       Indexed(10, {1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1}, {black, white})},
      {"RLE8 ending early", Rle8Bmp(), IMAGE_8BIT, 256,
       Indexed(6, {0, 0, 0, 0, 0, 0, 0, 4, 4, 0, 0, 0, 5, 5, 1, 2, 3, 9},
               std::vector<Rgb>(10, black))},
      // A run into the row's padding, as some writers code it: the padding pixels are dropped.
      {"RLE8 coding the padding", Patch(Rle8Bmp(), Rle8Bmp().size() - 12, Bytes({3, 9})),
       IMAGE_8BIT, 256,
       Indexed(6, {0, 0, 0, 0, 0, 0, 0, 4, 4, 0, 0, 0, 5, 5, 1, 2, 3, 9},
               std::vector<Rgb>(10, black))},
      {"RLE4", Rle4Bmp(), IMAGE_4BIT, 16, Picture{}},
  };
  for (Case& c : cases) {
    BaseImage image;
    ASSERT_TRUE(Read(c.bytes, image)) << c.what;
    EXPECT_EQ(image.GetType(), c.type) << c.what;
    int count = 0;
    image.GetPalette(count);
    EXPECT_EQ(count, c.paletteCount) << c.what;
    // This case has no expected Picture; its indexes are compared directly, six to a row, so i % 6
    // is the column and i / 6 the row.
    if (c.type == IMAGE_4BIT) {
      const int want[12] = {10, 11, 10, 11, 10, 11, 1, 2, 1, 3, 4, 5};
      for (int i = 0; i < 12; ++i) EXPECT_EQ(PixelIndex(image, i % 6, i / 6), want[i]) << i;
    } else {
      EXPECT_TRUE(SamePixels(image, c.expected)) << c.what;
    }
    // The expected palette of the RLE8 cases is black throughout, so comparing colours cannot tell
    // one index from another. The indexes are checked here: the top row, which the data never
    // reaches, must be 0, and the last pixel of the bottom row 9.
    if (c.type == IMAGE_8BIT && c.paletteCount == 256) {
      for (int x = 0; x < 6; ++x) EXPECT_EQ(PixelIndex(image, x, 0), 0);
      EXPECT_EQ(PixelIndex(image, 5, 2), 9);
    }
  }
  EXPECT_FALSE(HasError());
}

TEST_F(BmpFileTest, CorruptCopiesAreRefused) {
  const std::string good = FewColoursBmp();
  const std::string rle = Rle8Bmp();
  // The run-length patches are placed from the end of the sample, whose last 20 bytes are the
  // coded data. Rows are six pixels padded to eight, so a run of nine overshoots even the padding.
  const std::size_t rleData = rle.size() - 20;
  // Offsets patched below: 10 start of pixels, 14 header size, 18 width, 22 height, 28 bits a
  // pixel, 30 compression, 46 colours used. INT_MIN is a case of its own because its negation,
  // needed for a top-down height, does not fit an int.
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"magic", Patch(good, 0, "BX"), ImageError(ERR_BAD_FORMAT)},
      {"108-byte header", Patch(good, 14, Le32(108)), ImageError(ERR_BAD_FORMAT)},
      {"124-byte header", Patch(good, 14, Le32(124)), ImageError(ERR_BAD_FORMAT)},
      {"16 bits", Patch(good, 28, Le16(16)), "影像檔格式不對"},
      {"2 bits", Patch(good, 28, Le16(2)), "影像檔格式不對"},
      {"RLE4 with 8 bits", Patch(good, 30, Le32(2)), ImageError(ERR_BAD_FORMAT)},
      {"RLE8 with 4 bits", Patch(Patch(good, 28, Le16(4)), 30, Le32(1)),
       ImageError(ERR_BAD_FORMAT)},
      {"compression 3", Patch(good, 30, Le32(3)), ImageError(ERR_BAD_FORMAT)},
      {"300 colours", Patch(good, 46, Le32(300)), ImageError(ERR_BAD_DATA)},
      {"negative colours", Patch(good, 46, Le32(-1)), ImageError(ERR_BAD_DATA)},
      {"pixels inside the header", Patch(good, 10, Le32(30)), ImageError(ERR_BAD_DATA)},
      {"pixels beyond the end", Patch(good, 10, Le32(5000)), ErrorMessage(ERR_READ)},
      {"pixels cut short", good.substr(0, good.size() - 5), ErrorMessage(ERR_READ)},
      {"header cut short", good.substr(0, 30), ErrorMessage(ERR_READ)},
      {"width 0", Patch(good, 18, Le32(0)), "影像大小為零"},
      {"negative width", Patch(good, 18, Le32(-5)), ImageError(ERR_BAD_DATA)},
      {"huge width", Patch(good, 18, Le32(40000)), ErrorMessage(ERR_NO_MEMORY)},
      {"lowest height", Patch(good, 22, Le32(INT_MIN)), ErrorMessage(ERR_NO_MEMORY)},
      {"huge height, few bytes", Patch(good, 22, Le32(30000)), ErrorMessage(ERR_READ)},
      {"RLE run past the row's padding", Patch(rle, rleData, Bytes({9, 5})),
       ImageError(ERR_BAD_DATA)},
      {"RLE literal past the row's padding", Patch(rle, rleData + 2, Bytes({0, 7})),
       ImageError(ERR_BAD_DATA)},
      {"RLE move below the last row", Patch(rle, rleData + 12, Bytes({0, 2, 0, 9})),
       ImageError(ERR_BAD_DATA)},
      {"RLE without its end", rle.substr(0, rle.size() - 2), ErrorMessage(ERR_READ)},
  };
  for (const Case& c : cases) {
    // Cleared for every case, so a message left by the previous one cannot pass for this one's.
    ClearError();
    BaseImage image;
    EXPECT_FALSE(Read(c.bytes, image)) << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.message)) << c.what;
  }
}

// A size that the file cannot hold is refused before the raster is replaced.
TEST_F(BmpFileTest, RefusedBeforeAnyAllocation) {
  BaseImage image;
  ASSERT_TRUE(image.Create(IMAGE_1BIT, 4, 4, nullptr, 0, nullptr));
  // Five 8-bit pixels take eight bytes a row, so 30000 rows would need 240000 bytes, far more than
  // the sample has.
  EXPECT_FALSE(Read(Patch(FewColoursBmp(), 22, Le32(30000)), image));
  EXPECT_EQ(image.GetRows()[0][0], 0) << "the old raster was left alone";
}

}  // namespace
