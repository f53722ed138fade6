// ZVI files: the header checks, raw rows, each of the seven row codings built byte by byte,
// and rows coded by libtiff's G3 one-dimensional coder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/ZviFile.h"
#include "render/tests/ImageTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

class ZviFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  static bool Read(const std::string& bytes, BaseImage& image) {
    Memory stream;
    LoadMemory(stream, bytes);
    return ReadZviFile(image, stream);
  }

  // One coded row of the width, decoded: its bytes.
  static std::string DecodeRow(int width, int mode, const std::string& data) {
    BaseImage image;
    EXPECT_TRUE(Read(Header(width, 1, 14, 1) + Row(mode, data), image));
    if (image.GetRows() == nullptr) return "<none>";
    return std::string(reinterpret_cast<char*>(image.GetRows()[0]), image.GetRowBytes());
  }

  static std::string Header(int width, int rows, int offset, int compression) {
    return std::string("ZVI", 4) + Le16(256) + Le16(width) + Le16(rows) + Le16(offset) +
           ::Bytes({0, compression});
  }
  static std::string Row(int mode, const std::string& data) {
    return Le16(mode << 12 | static_cast<int>(data.size())) + data;
  }
};

// Pixels from..to-1 of a row of `bytes` bytes set.
std::string Black(int bytes, const std::vector<std::pair<int, int>>& runs) {
  std::string row(static_cast<std::size_t>(bytes), '\0');
  for (const auto& [from, to] : runs)
    for (int x = from; x < to; ++x)
      row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
  return row;
}

TEST_F(ZviFileTest, RawRowsAtTheirOffsetWithWhiteAndBlack) {
  BaseImage image;
  ASSERT_TRUE(Read(Header(12, 2, 18, 0) + "gap!" + ::Bytes({0xF0, 0x10, 0x0F, 0x20}), image));
  EXPECT_EQ(image.GetType(), IMAGE_1BIT);
  EXPECT_EQ(PixelColour(image, 0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(PixelColour(image, 4, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(image.GetRows()[1][1], 0x20);
  EXPECT_FALSE(HasError());
}

TEST_F(ZviFileTest, EachRowCoding) {
  struct Case {
    const char* what;
    int width;
    int mode;
    std::string data;
    std::string row;
  } cases[] = {
      {"raw", 20, 0, ::Bytes({0xAB, 0xCD, 0xEF, 0x99}), ::Bytes({0xAB, 0xCD, 0xEF})},
      {"raw, short", 20, 0, ::Bytes({0xAB}), ::Bytes({0xAB, 0, 0})},
      {"nibbles: black row", 10, 1, ::Bytes({0xFF}), ::Bytes({0xFF, 0xC0})},
      {"nibbles: white row", 10, 1, ::Bytes({0xFE, 0x12}), ::Bytes({0, 0})},
      // 3 (1 nibble), 9, 73, 585 and 4681 (2 to 5 nibbles) with the smallest values, then a
      // filler nibble.
      {"nibbles: each code length", 6000, 1,
       ::Bytes({0x28, 0x0C, 0x00, 0xE0, 0x00, 0xF0, 0x00, 0x0F}), Black(750, {{3, 12}, {85, 670}})},
      // 30, 347, 876 and 8: the value bits of each length.
      {"nibbles: values", 2000, 1, ::Bytes({0x95, 0xD1, 0x2E, 0x12, 0x37}),
       Black(250, {{30, 377}, {1253, 1261}})},
      {"nibbles: black first", 16, 1, ::Bytes({0xF8, 0x20}), Black(2, {{0, 3}})},
      {"byte runs, cut at the row's end", 40, 2, ::Bytes({0x11, 0xC3, 0xFF, 0xC9, 0x0F}),
       ::Bytes({0x11, 0xFF, 0xFF, 0xFF, 0x0F})},
      {"patterns", 80, 3, ::Bytes({0x02, 0xAA, 0xBB, 0x83, 0x12, 0x34, 0x41, 0x77, 0xC2, 1, 2, 3}),
       ::Bytes({0xAA, 0xBB, 0x12, 0x34, 0x12, 0x34, 0x12, 0x34, 0x77, 0x01})},
      // White 0 (00110101), black 20 (00001101000).
      {"T.4: a black row", 20, 4, ::Bytes({0x35, 0x0D, 0x00}), ::Bytes({0xFF, 0xFF, 0xF0})},
      // White 64 (11011) and 0 (00110101), then black 16 (0000010111).
      {"T.4: make-up code", 80, 4, ::Bytes({0xD9, 0xA8, 0x2E}), Black(10, {{64, 80}})},
      // White 2 (0111), then twelve bits no black code begins with: the rest is black.
      {"T.4: unknown code", 20, 4, ::Bytes({0x70, 0x01}), Black(3, {{2, 20}})},
      // Black first; runs 1 (1), 3 (011), 4 (00100).
      {"gamma runs", 16, 5, ::Bytes({0xD9, 0x00}), ::Bytes({0x8F, 0x00})},
      // c = 2, v = 0: entry 2 (1 10), literal 0x5A (0 01011010), entry 3 (1 11).
      {"byte table", 24, 6, ::Bytes({0x02, 0x11, 0x22, 0x33, 0x44, 0xC5, 0xAE}),
       ::Bytes({0x33, 0x5A, 0x44})},
      // c = 1, v = 1: entries 1 (1), 3 (011), a literal (00 00001111), entry 2 (010).
      {"byte table, variable", 32, 6, ::Bytes({0x11, 0xA1, 0xB2, 0xC3, 0xB0, 0x3D, 0x00}),
       ::Bytes({0xA1, 0xC3, 0x0F, 0xB2})},
      // Tables larger than the row's data leave it white.
      {"byte table past the data", 24, 6, ::Bytes({0x0F, 1, 2, 3}), ::Bytes({0, 0, 0})},
      {"variable table past the buffer", 24, 6, std::string(1, '\x1C') + std::string(4000, '\xFF'),
       ::Bytes({0, 0, 0})},
      {"blank", 16, 7, ::Bytes({0xFF, 0xFF}), ::Bytes({0, 0})},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeRow(c.width, c.mode, c.data), c.row) << c.what;
  EXPECT_FALSE(HasError());
}

TEST_F(ZviFileTest, RowCodeZeroRepeatsTheRowAbove) {
  BaseImage image;
  ASSERT_TRUE(
      Read(Header(16, 3, 14, 1) + Le16(0) + Row(0, ::Bytes({0x12, 0x34})) + Le16(0), image));
  EXPECT_EQ(image.GetRows()[0][0], 0x00);  // nothing above the first row
  EXPECT_EQ(image.GetRows()[1][0], 0x12);
  EXPECT_EQ(image.GetRows()[2][1], 0x34);
}

// The picture that make-fixtures.sh coded: rows 0-39 a white and a black run that need each
// make-up code, then short runs; row 40 black, row 41 white, row 42 short runs from black,
// rows 43 and 44 every run of 1 to 63 in both colours.
std::string T4PatternRow(int k) {
  constexpr int kWidth = 2752;
  std::vector<int> runs;
  if (k == 40) runs = {0, kWidth};
  if (k == 41) runs = {kWidth};
  if (k < 40) runs = {64 * (k + 1) + k * 5 % 64, 64 * (40 - k) + k * 11 % 64};
  if (k == 42) runs = {0};
  for (int t = k == 43 ? 1 : 41; k >= 43 && t <= (k == 43 ? 40 : 63); ++t)
    runs.insert(runs.end(), {t, t});
  int total = 0;
  for (int run : runs) total += run;
  for (int j = 0; total < kWidth; ++j) {
    runs.push_back(1 + (k * 3 + j * 7) % 63);
    total += runs.back();
  }
  std::vector<std::pair<int, int>> black;
  int x = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i % 2 == 1) black.push_back({x, std::min(x + runs[i], kWidth)});
    x += runs[i];
  }
  return Black(kWidth / 8, black);
}

TEST_F(ZviFileTest, RowsCodedByLibtiffsG3Coder) {
  BaseImage image;
  ASSERT_TRUE(Read(ReadFixture("t4-mode4.zvi"), image));
  int width = 0, rows = 0;
  image.GetSize(width, rows);
  ASSERT_EQ(width, 2752);
  ASSERT_EQ(rows, 45);
  for (int k = 0; k < rows; ++k)
    EXPECT_EQ(std::string(reinterpret_cast<char*>(image.GetRows()[k]), 344), T4PatternRow(k))
        << "row " << k;
}

TEST_F(ZviFileTest, CorruptCopiesAreRefused) {
  const std::string good = Header(16, 2, 14, 1) + Row(7, "") + Row(7, "");
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"magic", "ZVJ" + good.substr(3), ImageError(ERR_BAD_FORMAT)},
      {"magic without its zero", "ZVIX" + good.substr(4), ImageError(ERR_BAD_FORMAT)},
      {"version", good.substr(0, 4) + Le16(257) + good.substr(6), ImageError(ERR_BAD_FORMAT)},
      {"compression 2", Header(16, 2, 14, 2) + good.substr(14), ImageError(ERR_BAD_FORMAT)},
      {"negative data offset", Header(16, 2, -4, 1) + good.substr(14), ImageError(ERR_BAD_DATA)},
      {"offset past the end", Header(16, 2, 900, 1) + good.substr(14), ErrorMessage(ERR_READ)},
      {"more rows than codes", Header(16, 30000, 14, 1) + good.substr(14), ErrorMessage(ERR_READ)},
      {"raw rows cut short", Header(16, 2, 14, 0) + ::Bytes({1, 2, 3}), ErrorMessage(ERR_READ)},
      {"row data cut short", Header(16, 2, 14, 1) + Row(0, ::Bytes({1, 2})) + Le16(5) + "ab",
       ErrorMessage(ERR_READ)},
      {"width 0", Header(0, 2, 14, 1) + good.substr(14), "影像大小為零"},
      {"negative height", Header(16, -2, 14, 1) + good.substr(14), ImageError(ERR_BAD_DATA)},
      {"header cut short", good.substr(0, 10), ErrorMessage(ERR_READ)},
  };
  for (const Case& c : cases) {
    ClearError();
    BaseImage image;
    EXPECT_FALSE(Read(c.bytes, image)) << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.message)) << c.what;
  }
}

}  // namespace
