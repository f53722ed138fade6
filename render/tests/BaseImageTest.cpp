// The raster: creation and its limits, conversions between every pair of raster types, the
// nearest-colour search and the dither against brute-force oracles, scaling, rotation and the
// image record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/BaseImage.h"
#include "render/ImagePalette.h"
#include "render/tests/ImageTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

class BaseImageTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }
};

// A 24-bit image whose pixel (x, y) is colour(x, y).
template <typename F>
void MakeRgb(BaseImage& image, int width, int rows, F colour) {
  ASSERT_TRUE(image.Create(IMAGE_24BIT, width, rows, nullptr, 0, nullptr));
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgb c = colour(x, y);
      unsigned char* p = image.GetRows()[y] + 3 * x;
      p[0] = static_cast<unsigned char>(c.r);
      p[1] = static_cast<unsigned char>(c.g);
      p[2] = static_cast<unsigned char>(c.b);
    }
}

// An image of the type whose pixel (x, y) holds index(x, y) of the palette.
template <typename F>
void MakeIndexed(BaseImage& image, int type, int width, int rows, int count,
                 const unsigned char* palette, F index) {
  ASSERT_TRUE(image.Create(type, width, rows, nullptr, count, palette));
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < width; ++x)
      SetPixel(image.GetRows()[y], type, image.GetRowBytes(), x, index(x, y));
}

int CityBlock(const Rgb& a, const unsigned char* b) {
  return std::abs(a.r - b[0]) + std::abs(a.g - b[1]) + std::abs(a.b - b[2]);
}

// The 8 x 8 Bayer matrix built by its recursion, scaled to 0..252.
int Bayer(int x, int y) {
  int m[8][8] = {{0}};
  for (int size = 1; size < 8; size *= 2)
    for (int i = 0; i < size; ++i)
      for (int j = 0; j < size; ++j) {
        const int v = 4 * m[i][j];
        m[i][j] = v;
        m[i][j + size] = v + 2;
        m[i + size][j] = v + 3;
        m[i + size][j + size] = v + 1;
      }
  return m[y & 7][x & 7] * 4;
}

const unsigned char kBlackWhite[6] = {0, 0, 0, 255, 255, 255};

std::vector<unsigned char> DefaultPalette() {
  std::vector<unsigned char> palette(768);
  LoadDefaultPalette(palette.data());
  return palette;
}

TEST_F(BaseImageTest, CreateTakesPaletteByType) {
  struct Case {
    int type;
    int count;
    bool givePalette;
    int expectedCount;
  } cases[] = {
      {IMAGE_1BIT, 0, false, 2},  {IMAGE_1BIT, 7, true, 2},        {IMAGE_4BIT, 0, false, 16},
      {IMAGE_4BIT, 40, true, 16}, {IMAGE_4BIT_PLANAR, 5, true, 5}, {IMAGE_8BIT, 0, true, 256},
      {IMAGE_8BIT, 9, false, 9},  {IMAGE_24BIT, 9, true, 0},
  };
  const std::vector<unsigned char> defaults = DefaultPalette();
  std::vector<unsigned char> given(768);
  for (int i = 0; i < 768; ++i)
    given[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i * 13 + 1);
  for (const Case& c : cases) {
    BaseImage image;
    ASSERT_TRUE(
        image.Create(c.type, 9, 3, nullptr, c.count, c.givePalette ? given.data() : nullptr));
    int count = 0;
    const unsigned char* palette = image.GetPalette(count);
    EXPECT_EQ(count, c.expectedCount) << "type " << c.type;
    const unsigned char* expected = c.type == IMAGE_1BIT && !c.givePalette ? kBlackWhite
                                    : c.givePalette && c.count > 0         ? given.data()
                                                                           : defaults.data();
    EXPECT_EQ(std::memcmp(palette, expected, static_cast<std::size_t>(count) * 3), 0)
        << "type " << c.type;
    for (int y = 0; y < 3; ++y)
      EXPECT_EQ(std::string(reinterpret_cast<char*>(image.GetRows()[y]), image.GetRowBytes()),
                std::string(static_cast<std::size_t>(image.GetRowBytes()), '\0'));
  }
  EXPECT_FALSE(HasError());
}

TEST_F(BaseImageTest, DefaultPaletteEntries) {
  const std::vector<unsigned char> p = DefaultPalette();
  auto entry = [&](int i) { return Rgb{p[3 * i], p[3 * i + 1], p[3 * i + 2]}; };
  EXPECT_EQ(entry(6), (Rgb{168, 84, 0}));
  EXPECT_EQ(entry(15), (Rgb{255, 255, 255}));
  EXPECT_EQ(entry(16), (Rgb{12, 12, 12}));
  EXPECT_EQ(entry(27), (Rgb{232, 232, 232}));
  EXPECT_EQ(entry(28), (Rgb{0, 0, 77}));        // (0,0,0) is left out of the grid
  EXPECT_EQ(entry(29), (Rgb{0, 0, 255}));       // and so is (0,0,162)
  EXPECT_EQ(entry(255), (Rgb{255, 255, 162}));  // the last grid colour before white
}

TEST_F(BaseImageTest, CreateWithRowsCopiesThemAndCountsAnEightBitPalette) {
  unsigned char row0[4] = {1, 2, 3, 4};
  unsigned char row1[4] = {9, 40, 7, 0};
  const unsigned char* data[2] = {row0, row1};
  BaseImage image;
  ASSERT_TRUE(image.Create(IMAGE_8BIT, 4, 2, data, 0, nullptr));
  int count = 0;
  image.GetPalette(count);
  EXPECT_EQ(count, 41);
  EXPECT_EQ(std::memcmp(image.GetRows()[1], row1, 4), 0);
  BaseImage copy;
  ASSERT_TRUE(copy.CopyFrom(image));
  EXPECT_TRUE(SamePixels(copy, PictureOf(image)));
}

// An image made again over rows of the same length (a page raster reused page after page)
// must come out as a fresh one would: zero rows, the rows given, the new type's palette.
TEST_F(BaseImageTest, CreateOverAHeldRasterGivesWhatAFreshOneWould) {
  const unsigned char row[12] = {200, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const unsigned char* data[2] = {row, row};
  struct Case {
    int type;
    int width;
    bool withRows;
  };
  const Case cases[] = {{IMAGE_24BIT, 4, false},
                        {IMAGE_8BIT, 12, false},
                        {IMAGE_8BIT, 12, true},
                        {IMAGE_24BIT, 4, true}};
  for (const Case& c : cases) {
    BaseImage held;
    MakeRgb(held, 4, 2, [](int x, int y) { return Rgb{255, 255, 255 - x - y}; });
    BaseImage fresh;
    const unsigned char* const* given = c.withRows ? data : nullptr;
    ASSERT_TRUE(held.Create(c.type, c.width, 2, given, 0, nullptr));
    ASSERT_TRUE(fresh.Create(c.type, c.width, 2, given, 0, nullptr));
    EXPECT_EQ(held.GetType(), c.type);
    EXPECT_TRUE(SamePixels(held, PictureOf(fresh))) << c.type << " " << c.withRows;
    int heldCount = 0;
    int freshCount = 0;
    const unsigned char* heldPalette = held.GetPalette(heldCount);
    const unsigned char* freshPalette = fresh.GetPalette(freshCount);
    EXPECT_EQ(heldCount, freshCount);
    EXPECT_EQ(std::memcmp(heldPalette, freshPalette, 256 * 3), 0);
  }
}

TEST_F(BaseImageTest, CreateRefusesBadSizesAndTypesWithoutAllocating) {
  struct Case {
    int type, width, rows;
    std::string message;
  } cases[] = {
      {IMAGE_1BIT, 0, 0, "影像大小為零"},
      {IMAGE_1BIT, 5, 0, "影像大小為零"},
      {IMAGE_1BIT, 0, 5, "影像大小為零"},
      {5, 1, 1, "影像形態不對"},
      {-1, 1, 1, "影像形態不對"},
      {IMAGE_1BIT, -1, 5, ImageError(ERR_BAD_DATA)},
      {IMAGE_8BIT, 5, -32768, ImageError(ERR_BAD_DATA)},
      {IMAGE_1BIT, 32768, 1, ErrorMessage(ERR_NO_MEMORY)},
      {IMAGE_1BIT, 1, 40000, ErrorMessage(ERR_NO_MEMORY)},
      // 1.2 GB of pixels: more than an image may take, refused before any allocation.
      {IMAGE_24BIT, 20000, 20000, ErrorMessage(ERR_NO_MEMORY)},
      // A row past the 24-bit raster of 2^28 pixels, the most a decoder reads.
      {IMAGE_24BIT, 16384, 16385, ErrorMessage(ERR_NO_MEMORY)},
  };
  for (const Case& c : cases) {
    ClearError();
    BaseImage image;
    ASSERT_TRUE(image.Create(IMAGE_1BIT, 3, 3, nullptr, 0, nullptr));
    EXPECT_FALSE(image.Create(c.type, c.width, c.rows, nullptr, 0, nullptr))
        << c.type << " " << c.width << "x" << c.rows;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.message)) << c.width << "x" << c.rows;
    EXPECT_EQ(image.GetRows(), nullptr);
  }
}

TEST_F(BaseImageTest, EveryPictureADecoderReadsFitsARaster) {
  // Up to 2^28 pixels of 24 bits, as a 10000 x 10000 colour picture, and of every other type.
  for (const int type : {IMAGE_1BIT, IMAGE_4BIT, IMAGE_8BIT, IMAGE_24BIT}) {
    EXPECT_TRUE(BaseImage::CheckRaster(type, 10000, 10000)) << type;
    EXPECT_TRUE(BaseImage::CheckRaster(type, 16384, 16384)) << type;
  }
  ClearError();
}

// Every conversion between two types keeps colours that both palettes hold exactly.
TEST_F(BaseImageTest, ConversionsBetweenAllTypesKeepExactColours) {
  const std::vector<unsigned char> defaults = DefaultPalette();
  for (int from = 0; from <= 4; ++from) {
    for (int to = 0; to <= 4; ++to) {
      // Black and white fit every type; the 16 basic colours every type but the 1-bit one.
      const bool twoColours = from == IMAGE_1BIT || to == IMAGE_1BIT;
      const unsigned char* palette = twoColours ? kBlackWhite : defaults.data();
      const int count = twoColours ? 2 : 16;
      auto index = [&](int x, int y) { return (x * 3 + y * 5 + x * y) % count; };
      BaseImage image;
      if (from == IMAGE_24BIT) {
        MakeRgb(image, 13, 5, [&](int x, int y) {
          const unsigned char* e = palette + 3 * index(x, y);
          return Rgb{e[0], e[1], e[2]};
        });
      } else {
        MakeIndexed(image, from, 13, 5, count, palette, index);
      }
      const Picture before = PictureOf(image);
      ASSERT_TRUE(image.Convert(to, CONVERT_NEAREST, to == IMAGE_24BIT ? 0 : count, palette))
          << from << " to " << to;
      EXPECT_EQ(image.GetType(), to);
      EXPECT_TRUE(SamePixels(image, before)) << from << " to " << to;
      int paletteCount = 0;
      image.GetPalette(paletteCount);
      if (to == IMAGE_8BIT) {
        EXPECT_EQ(paletteCount, count) << "highest index + 1";
      }
      if (to == IMAGE_24BIT) {
        EXPECT_EQ(paletteCount, 0);
      }
    }
  }
  EXPECT_FALSE(HasError());
}

// The bucketed search against a full scan: the entry found is always one of least
// city-block distance, for pixel-by-pixel lookups and for once-per-entry lookups.
TEST_F(BaseImageTest, NearestColourMatchesBruteForce) {
  const std::vector<unsigned char> defaults = DefaultPalette();
  std::vector<unsigned char> odd(256 * 3);
  for (int i = 0; i < 256 * 3; ++i)
    odd[static_cast<std::size_t>(i)] = static_cast<unsigned char>((i * 7919) % 251);
  struct Case {
    int type;
    int count;
    const unsigned char* palette;
  } cases[] = {{IMAGE_8BIT, 256, defaults.data()},
               {IMAGE_8BIT, 97, odd.data()},
               {IMAGE_4BIT, 16, odd.data() + 30},
               {IMAGE_4BIT_PLANAR, 3, defaults.data() + 9}};
  for (const Case& c : cases) {
    for (bool fromPalette : {false, true}) {
      BaseImage image;
      auto colour = [](int x, int y) {
        return Rgb{(x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256};
      };
      if (fromPalette) {
        // 256 entries of varied colours, one per pixel column.
        std::vector<unsigned char> source(768);
        for (int i = 0; i < 256; ++i) {
          const Rgb e = colour(i, i / 16);
          source[3 * i] = static_cast<unsigned char>(e.r);
          source[3 * i + 1] = static_cast<unsigned char>(e.g);
          source[3 * i + 2] = static_cast<unsigned char>(e.b);
        }
        MakeIndexed(image, IMAGE_8BIT, 256, 2, 256, source.data(), [](int x, int) { return x; });
      } else {
        MakeRgb(image, 64, 48, colour);
      }
      const Picture before = PictureOf(image);
      ASSERT_TRUE(image.Convert(c.type, CONVERT_NEAREST, c.count, c.palette));
      int width = 0, rows = 0;
      image.GetSize(width, rows);
      for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
          const Rgb want = before.At(x, y);
          int best = 768;
          for (int e = 0; e < c.count; ++e)
            best = std::min(best, CityBlock(want, c.palette + 3 * e));
          const int got = PixelIndex(image, x, y);
          ASSERT_LT(got, c.count);
          ASSERT_EQ(CityBlock(want, c.palette + 3 * got), best)
              << "pixel " << x << "," << y << " type " << c.type;
        }
    }
  }
}

// Of two equally near entries the first in the index order wins: within a bucket the entries
// are ordered by green + blue - red, not by their palette position.
TEST_F(BaseImageTest, EquallyNearEntriesFollowTheIndexOrder) {
  const unsigned char palette[6] = {90, 100, 100, 110, 100, 100};
  BaseImage image;
  MakeRgb(image, 1, 1, [](int, int) { return Rgb{100, 100, 100}; });
  ASSERT_TRUE(image.Convert(IMAGE_8BIT, CONVERT_NEAREST, 2, palette));
  EXPECT_EQ(PixelIndex(image, 0, 0), 1);
}

TEST_F(BaseImageTest, OneBitKindsAgainstTheirThresholds) {
  BaseImage image;
  auto colour = [](int x, int y) {
    return Rgb{(x * 29 + y) % 256, (x * 7 + y * 31) % 256, (y * 17) % 256};
  };
  for (int kind : {CONVERT_NEAREST, CONVERT_ANY_LIGHT, CONVERT_DITHER}) {
    MakeRgb(image, 40, 24, colour);
    ASSERT_TRUE(image.Convert(IMAGE_1BIT, kind, 2, kBlackWhite));
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 40; ++x) {
        const Rgb c = colour(x, y);
        const int luminance = (19 * c.r + 38 * c.g + 7 * c.b) / 64;
        const int threshold = kind == CONVERT_ANY_LIGHT ? 0
                              : kind == CONVERT_DITHER  ? Bayer(x, y)
                                                        : 127;
        ASSERT_EQ(PixelIndex(image, x, y), luminance > threshold ? 1 : 0)
            << "kind " << kind << " pixel " << x << "," << y;
      }
  }
  // A uniform grey of luminance 128 becomes the dither pattern itself.
  MakeRgb(image, 8, 8, [](int, int) { return Rgb{128, 128, 128}; });
  ASSERT_TRUE(image.Convert(IMAGE_1BIT, CONVERT_DITHER, 2, kBlackWhite));
  EXPECT_EQ(image.GetRows()[0][0], 0b10101010);  // 0, 128, 32, 160, 8, 136, 40, 168
  EXPECT_EQ(image.GetRows()[1][0], 0b01010101);  // 192, 64, 224, 96, 200, 72, 232, 104
}

TEST_F(BaseImageTest, PackedAndPlanarRegroupKeepingIndexesAndPalette) {
  std::vector<unsigned char> palette(48);
  for (int i = 0; i < 48; ++i)
    palette[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i * 5);
  // Palette entries 3 and 9 are the same colour: a nearest-colour pass would merge them.
  std::memcpy(palette.data() + 27, palette.data() + 9, 3);
  BaseImage image;
  auto index = [](int x, int y) { return (x + 2 * y) % 16; };
  MakeIndexed(image, IMAGE_4BIT, 11, 3, 16, palette.data(), index);
  for (int to : {IMAGE_4BIT_PLANAR, IMAGE_4BIT}) {
    ASSERT_TRUE(image.Convert(to, CONVERT_NEAREST, 0, nullptr));
    EXPECT_EQ(image.GetType(), to);
    int count = 0;
    EXPECT_EQ(std::memcmp(image.GetPalette(count), palette.data(), 48), 0);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 11; ++x) ASSERT_EQ(PixelIndex(image, x, y), index(x, y));
  }
}

TEST_F(BaseImageTest, ALongerPaletteWithTheSameStartIsAdoptedWithoutTouchingPixels) {
  const std::vector<unsigned char> defaults = DefaultPalette();
  BaseImage image;
  MakeIndexed(image, IMAGE_8BIT, 5, 2, 4, defaults.data(), [](int x, int) { return x % 4; });
  const std::string row(reinterpret_cast<char*>(image.GetRows()[0]), 5);
  ASSERT_TRUE(image.Convert(IMAGE_8BIT, CONVERT_NEAREST, 40, defaults.data()));
  int count = 0;
  EXPECT_EQ(std::memcmp(image.GetPalette(count), defaults.data(), 120), 0);
  EXPECT_EQ(count, 40);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(image.GetRows()[0]), 5), row);
}

TEST_F(BaseImageTest, ConvertWithoutPaletteUsesTheDefault) {
  BaseImage image;
  MakeRgb(image, 2, 1, [](int x, int) { return x ? Rgb{0, 0, 168} : Rgb{255, 255, 255}; });
  ASSERT_TRUE(image.Convert(IMAGE_8BIT, CONVERT_NEAREST, 0, nullptr));
  EXPECT_EQ(PixelIndex(image, 0, 0), 15);
  EXPECT_EQ(PixelIndex(image, 1, 0), 1);
  int count = 0;
  image.GetPalette(count);
  EXPECT_EQ(count, 16);
}

// A source column may stray at most one pixel from its proportional place and columns never
// go back; rows are taken at y0 + k * rows / new rows.
TEST_F(BaseImageTest, ScaleSamplesEveryType) {
  const std::vector<unsigned char> defaults = DefaultPalette();
  struct Size {
    int width, rows;
  } sizes[] = {{5, 3}, {15, 7}, {40, 20}, {1, 1}};
  for (int type = 0; type <= 4; ++type) {
    for (const Size& size : sizes) {
      BaseImage image;
      auto index = [](int x, int y) {
        return (x * 7 + y * 3) % 16 % 2 + (x % 5 == 0 ? 0 : (x + y) % 8) * 2;
      };
      if (type == IMAGE_24BIT)
        MakeRgb(image, 23, 11, [](int x, int y) { return Rgb{x * 10, y * 20, x ^ y}; });
      else
        MakeIndexed(
            image, type, 23, 11, 16, type == IMAGE_1BIT ? kBlackWhite : defaults.data(),
            [&](int x, int y) { return type == IMAGE_1BIT ? index(x, y) & 1 : index(x, y); });
      const Picture source = PictureOf(image);
      const int x0 = 3, y0 = 2, x1 = 16, y1 = 9;  // 14 x 8 pixels
      ASSERT_TRUE(image.Scale(size.width, size.rows, x0, y0, x1, y1));
      int width = 0, rows = 0;
      image.GetSize(width, rows);
      ASSERT_EQ(width, size.width);
      ASSERT_EQ(rows, size.rows);
      for (int k = 0; k < rows; ++k) {
        const int sy = y0 + k * 8 / rows;
        int previous = x0;
        for (int d = 0; d < width; ++d) {
          // The source column: the one of those near d * 14 / width whose colour matches.
          const int centre = x0 + d * 14 / width;
          int found = -1;
          for (int s = std::max(previous, centre - 1); s <= std::min(x1, centre + 1) && found < 0;
               ++s)
            if (source.At(s, sy) == PixelColour(image, d, k)) found = s;
          ASSERT_GE(found, 0) << "type " << type << " to " << width << "x" << rows << " at " << d
                              << "," << k;
          previous = found;
        }
      }
    }
  }
}

TEST_F(BaseImageTest, EnlargingOneBitRowsStretchesRuns) {
  BaseImage image;
  // Width 10: pixels 1, 2 and 7 set.
  MakeIndexed(image, IMAGE_1BIT, 10, 1, 2, kBlackWhite,
              [](int x, int) { return x == 1 || x == 2 || x == 7; });
  BaseImage wide;
  ASSERT_TRUE(wide.CopyFrom(image));
  ASSERT_TRUE(wide.Scale(40, 1, 0, 0, 9, 0));  // 10 < 40 / 2: runs, each pixel four wide
  for (int x = 0; x < 40; ++x)
    ASSERT_EQ(PixelIndex(wide, x, 0), x / 4 == 1 || x / 4 == 2 || x / 4 == 7) << x;
  ASSERT_TRUE(image.Scale(15, 1, 0, 0, 9, 0));  // sampled
  for (int x = 0; x < 15; ++x) {
    const int s = x * 10 / 15;
    const bool near =
        s == 1 || s == 2 || s == 7 || (s + 1 <= 9 && (s + 1 == 1 || s + 1 == 2 || s + 1 == 7));
    if (!near) {
      EXPECT_EQ(PixelIndex(image, x, 0), 0) << x;
    }
  }
}

TEST_F(BaseImageTest, ScaleRefusesAnEmptyOrNegativeRange) {
  BaseImage image;
  MakeRgb(image, 6, 4, [](int x, int y) { return Rgb{x, y, 0}; });
  const Picture before = PictureOf(image);
  struct Case {
    int x0, y0, x1, y1;
  } cases[] = {{3, 0, 2, 3}, {0, 3, 5, 2}, {-1, 0, 5, 3}, {0, -2, 5, 3}, {6, 0, 99, 3}};
  for (const Case& c : cases) {
    ClearError();
    EXPECT_FALSE(image.Scale(10, 10, c.x0, c.y0, c.x1, c.y1));
    EXPECT_EQ(Big5(GetErrorText()), Big5("指定縮放的範圍不正確"));
    EXPECT_TRUE(SamePixels(image, before));
  }
  // A far end beyond the image is cut to it, and a size of 0 counts as 1.
  ClearError();
  ASSERT_TRUE(image.Scale(0, 0, 2, 1, 1000, 1000));
  EXPECT_EQ(PixelColour(image, 0, 0), (Rgb{2, 1, 0}));
  ASSERT_FALSE(image.Scale(-3, 2, 0, 0, 0, 0));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ImageError(ERR_BAD_DATA)));
}

TEST_F(BaseImageTest, QuarterTurnsMoveEveryPixelOfEveryType) {
  const std::vector<unsigned char> defaults = DefaultPalette();
  for (int type = 0; type <= 4; ++type) {
    BaseImage image;
    if (type == IMAGE_24BIT)
      MakeRgb(image, 13, 6, [](int x, int y) { return Rgb{x, y, x * y}; });
    else
      MakeIndexed(
          image, type, 13, 6, 16, type == IMAGE_1BIT ? kBlackWhite : defaults.data(),
          [&](int x, int y) { return (x * 5 + y * 3 + x * y) % (type == IMAGE_1BIT ? 2 : 16); });
    const Picture source = PictureOf(image);
    for (int degrees : {90, 180, 270, -90}) {
      BaseImage turned;
      ASSERT_TRUE(turned.CopyFrom(image));
      ASSERT_TRUE(turned.Rotate(degrees));
      int width = 0, rows = 0;
      turned.GetSize(width, rows);
      const int quarter = (degrees + 360) % 360 / 90;
      ASSERT_EQ(width, quarter == 2 ? 13 : 6);
      ASSERT_EQ(rows, quarter == 2 ? 6 : 13);
      for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
          // Clockwise: the source's top-left corner goes to the top-right after a quarter.
          const int sx = quarter == 1 ? y : quarter == 2 ? 12 - x : 12 - y;
          const int sy = quarter == 1 ? 5 - x : quarter == 2 ? 5 - y : x;
          ASSERT_EQ(PixelColour(turned, x, y), source.At(sx, sy))
              << type << " " << degrees << " " << x << "," << y;
        }
    }
  }
}

TEST_F(BaseImageTest, WholeTurnsLeaveTheImageAlone) {
  BaseImage image;
  MakeRgb(image, 7, 3, [](int x, int y) { return Rgb{x, y, 9}; });
  const Picture before = PictureOf(image);
  for (int degrees : {0, 360, -360, 720}) {
    ASSERT_TRUE(image.Rotate(degrees));
    EXPECT_TRUE(SamePixels(image, before)) << degrees;
  }
}

TEST_F(BaseImageTest, TurnedCornersTakeTheBrightestColourOrWhite) {
  const std::vector<unsigned char> defaults = DefaultPalette();
  // 16-colour palette without white: entries 0..14 of the default palette and a dark grey.
  std::vector<unsigned char> dark(defaults.begin(), defaults.begin() + 45);
  dark.insert(dark.end(), {20, 20, 20});
  for (int count : {15, 16}) {
    BaseImage image;
    MakeIndexed(image, IMAGE_4BIT, 20, 20, count, dark.data(),
                [](int x, int y) { return (x + y) % 8; });
    ASSERT_TRUE(image.Rotate(45));
    int entries = 0;
    const unsigned char* palette = image.GetPalette(entries);
    if (count == 15) {
      // Room for one more: white is appended and fills the corners.
      EXPECT_EQ(entries, 16);
      EXPECT_EQ(PixelColour(image, 0, 0), (Rgb{255, 255, 255}));
    } else {
      // Full: the brightest entry, (255,255,84), fills them.
      EXPECT_EQ(entries, 16);
      EXPECT_EQ(PixelColour(image, 0, 0), (Rgb{palette[42], palette[43], palette[44]}));
      EXPECT_EQ(PixelColour(image, 0, 0), (Rgb{255, 255, 84}));
    }
  }
  BaseImage rgb;
  MakeRgb(rgb, 10, 10, [](int, int) { return Rgb{1, 2, 3}; });
  ASSERT_TRUE(rgb.Rotate(30));
  EXPECT_EQ(PixelColour(rgb, 0, 0), (Rgb{255, 255, 255}));
  int width = 0, rows = 0;
  rgb.GetSize(width, rows);
  EXPECT_EQ(PixelColour(rgb, width / 2, rows / 2), (Rgb{1, 2, 3}));
}

TEST_F(BaseImageTest, TurnsThatWouldPassTheSizeLimitAreRefused) {
  BaseImage image;
  ASSERT_TRUE(image.Create(IMAGE_1BIT, 32767, 1000, nullptr, 0, nullptr));
  EXPECT_FALSE(image.Rotate(88));  // 32747 + 34 rows
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_NO_MEMORY)));
  int width = 0, rows = 0;
  image.GetSize(width, rows);
  EXPECT_EQ(width, 32767);
  EXPECT_EQ(rows, 1000);
  // A single pixel keeps a pixel whatever the angle.
  BaseImage dot;
  ASSERT_TRUE(dot.Create(IMAGE_24BIT, 1, 1, nullptr, 0, nullptr));
  ClearError();
  EXPECT_TRUE(dot.Rotate(45));
  EXPECT_FALSE(HasError());
}

TEST_F(BaseImageTest, RecordRoundTripsEveryType) {
  const std::vector<unsigned char> defaults = DefaultPalette();
  for (int type = 0; type <= 4; ++type) {
    BaseImage image;
    if (type == IMAGE_24BIT)
      MakeRgb(image, 9, 4, [](int x, int y) { return Rgb{x * 9, y * 50, 7}; });
    else
      MakeIndexed(image, type, 9, 4, type == IMAGE_1BIT ? 2 : 12, defaults.data() + 3,
                  [&](int x, int y) { return (x + y) % (type == IMAGE_1BIT ? 2 : 12); });
    Memory stream;
    ASSERT_TRUE(stream.Open("c"));
    ASSERT_TRUE(image.Write(stream));
    const std::string bytes = MemoryBytes(stream);
    const int paletteCount = type == IMAGE_1BIT ? 2 : type == IMAGE_24BIT ? 0 : 12;
    ASSERT_EQ(bytes.size(), 8u + 3u * paletteCount + 4u * image.GetRowBytes());
    EXPECT_EQ(bytes.substr(0, 8), Le16(type) + Le16(9) + Le16(4) + Le16(paletteCount));
    BaseImage back;
    ASSERT_EQ(stream.Seek(0, 0), 0);
    ASSERT_TRUE(back.Read(stream));
    EXPECT_TRUE(SamePixels(back, PictureOf(image)));
    Memory again;
    ASSERT_TRUE(again.Open("c"));
    ASSERT_TRUE(back.Write(again));
    EXPECT_EQ(MemoryBytes(again), bytes);
  }
  // An empty image writes a record that reads back as an empty image.
  BaseImage empty;
  Memory stream;
  ASSERT_TRUE(stream.Open("c"));
  ASSERT_TRUE(empty.Write(stream));
  ASSERT_EQ(stream.Seek(0, 0), 0);
  BaseImage back;
  EXPECT_TRUE(back.Read(stream));
  EXPECT_EQ(back.GetRows(), nullptr);
}

// Rows are read many at a time: a record longer than one read (24-bit, 3000 x 2000 is 18 MB)
// comes back row for row, and one cut short in its last row is refused.
TEST_F(BaseImageTest, ARecordLongerThanOneReadRoundTrips) {
  BaseImage image;
  MakeRgb(image, 3000, 2000, [](int x, int y) { return Rgb{x % 251, y % 241, (x + y) % 239}; });
  Memory stream;
  ASSERT_TRUE(stream.Open("c"));
  ASSERT_TRUE(image.Write(stream));
  const std::string bytes = MemoryBytes(stream);
  BaseImage back;
  ASSERT_EQ(stream.Seek(0, 0), 0);
  ASSERT_TRUE(back.Read(stream));
  EXPECT_TRUE(SamePixels(back, PictureOf(image)));

  Memory cut;
  ASSERT_TRUE(cut.Open("c"));
  ASSERT_TRUE(cut.Write(bytes.data(), static_cast<std::int32_t>(bytes.size() - 1)));
  ASSERT_EQ(cut.Seek(0, 0), 0);
  EXPECT_FALSE(back.Read(cut));
  EXPECT_EQ(back.GetRows(), nullptr);
}

TEST_F(BaseImageTest, BadRecordsAreRefused) {
  // type, width, rows, palette count, palette, rows: a valid 1-bit record of 9 x 2.
  const std::string valid = Le16(0) + Le16(9) + Le16(2) + Le16(2) +
                            Bytes({0, 0, 0, 255, 255, 255}) + Bytes({0xFF, 0x80, 0x00, 0x00});
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;  // empty: none posted
  } cases[] = {
      {"palette count 257", Le16(3) + Le16(1) + Le16(1) + Le16(257) + std::string(800, '\0'), ""},
      {"type 5", Le16(5) + valid.substr(2), ""},
      {"negative type", Le16(-1) + valid.substr(2), ""},
      {"negative palette count", valid.substr(0, 6) + Le16(-2) + valid.substr(8), ""},
      {"short header", valid.substr(0, 7), ErrorMessage(ERR_READ)},
      {"short palette", valid.substr(0, 12), ErrorMessage(ERR_READ)},
      {"short rows", valid.substr(0, valid.size() - 1), ErrorMessage(ERR_READ)},
      {"rows the stream cannot hold", Le16(4) + Le16(30000) + Le16(30000) + Le16(0),
       ErrorMessage(ERR_NO_MEMORY)},
      {"rows the stream cannot hold", Le16(4) + Le16(3000) + Le16(3000) + Le16(0),
       ErrorMessage(ERR_READ)},
      {"negative width", valid.substr(0, 2) + Le16(-9) + valid.substr(4), ImageError(ERR_BAD_DATA)},
      {"zero width", valid.substr(0, 2) + Le16(0) + valid.substr(4), "影像大小為零"},
  };
  for (const Case& c : cases) {
    ClearError();
    Memory stream;
    LoadMemory(stream, c.bytes);
    BaseImage image;
    EXPECT_FALSE(image.Read(stream)) << c.what;
    EXPECT_EQ(image.GetRows(), nullptr) << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.message)) << c.what;
  }
  Memory stream;
  LoadMemory(stream, valid);
  BaseImage image;
  ASSERT_TRUE(image.Read(stream));
  EXPECT_EQ(PixelIndex(image, 8, 0), 1);
}

}  // namespace
