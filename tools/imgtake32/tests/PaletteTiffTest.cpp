// Palette TIFF files as writers make them: a colour map of 16-bit values as the format asks,
// and one of 8-bit values, which libtiff scales up with no more than a warning. Both convert
// pixel for pixel; pixel data cut short is still refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "render/BaseImage.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "tools/imgtake32/RunImgTake.h"
#include "tools/imgtake32/tests/ConverterReply.h"
#include "tools/imgtake32/tests/PictureBytes.h"

namespace palette_tiff_test {

using imgtake32::test::Reply;
using imgtake32::test::WriteFile;

// The colour map's entries: black, a red, a green and white.
constexpr int kColours[4][3] = {{0, 0, 0}, {200, 30, 60}, {20, 180, 90}, {255, 255, 255}};

void PutU16(std::string& file, int value) {
  file.push_back(static_cast<char>(value & 0xFF));
  file.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& file, int value) {
  PutU16(file, value & 0xFFFF);
  PutU16(file, value >> 16);
}

// A little-endian TIFF file of 4 x 2 pixels of 2 bits, indexing kColours; the colour map
// holds each colour's 8-bit values times `scale`: 257 makes them the 16-bit values the format
// asks for, 1 leaves them 8-bit.
std::string PaletteTiff(int scale) {
  std::string file = "II";
  PutU16(file, 42);
  PutU32(file, 8);   // the directory's offset
  PutU16(file, 10);  // its entries
  const auto entry = [&file](int tag, int type, int count, int value) {
    PutU16(file, tag);
    PutU16(file, type);
    PutU32(file, count);
    PutU32(file, value);  // a short's value in the low bytes
  };
  constexpr int kShort = 3;
  constexpr int kLong = 4;
  entry(256, kShort, 1, 4);     // width
  entry(257, kShort, 1, 2);     // length
  entry(258, kShort, 1, 2);     // bits a sample
  entry(259, kShort, 1, 1);     // no compression
  entry(262, kShort, 1, 3);     // palette colour
  entry(273, kLong, 1, 158);    // the strip's offset: after the colour map
  entry(277, kShort, 1, 1);     // samples a pixel
  entry(278, kShort, 1, 2);     // rows a strip
  entry(279, kLong, 1, 2);      // the strip's bytes
  entry(320, kShort, 12, 134);  // the colour map's offset: after the directory
  PutU32(file, 0);              // no next directory
  // The colour map: the reds, then the greens, then the blues.
  for (int channel = 0; channel < 3; ++channel)
    for (const auto& colour : kColours) PutU16(file, colour[channel] * scale);
  file.push_back('\x1B');  // row 0: indices 0, 1, 2, 3
  file.push_back('\xE4');  // row 1: indices 3, 2, 1, 0
  return file;
}

// A 24-bit BMP file's pixels as red, green, blue in hex, a line a row; the reason when the
// file is not one.
std::string ColourRows(const std::string& path) {
  BaseImage image;
  if (!imgtake32::test::ReadBmp(path, image)) return "<unreadable>";
  if (image.GetType() != IMAGE_24BIT) return "<not 24 bits>";
  int width = 0;
  int height = 0;
  image.GetSize(width, height);
  std::string rows;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      char pixel[8];
      const unsigned char* rgb = image.GetRows()[y] + 3 * x;
      std::snprintf(pixel, sizeof pixel, "%02X%02X%02X ", rgb[0], rgb[1], rgb[2]);
      rows += pixel;
    }
    rows.back() = '\n';
  }
  return rows;
}

TEST(PaletteTiffTest, EightAndSixteenBitColourMapsConvertAndCutDataIsRefused) {
  platform::test::TempDir runtime;
  platform::test::TempDir temp;
  ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
  const std::string pixels =
      "000000 C81E3C 14B45A FFFFFF\n"
      "FFFFFF 14B45A C81E3C 000000\n";
  struct Case {
    const char* name;
    std::string file;
    const char* reply;
  };
  const std::string eightBit = PaletteTiff(1);
  const Case cases[] = {
      {"sixteen", PaletteTiff(257), "ok"},
      {"eight", eightBit, "ok"},
      {"eight-cut", eightBit.substr(0, eightBit.size() - 1), "無法讀取影像資料"},
  };
  for (const Case& c : cases) {
    const std::string source = temp / (std::string(c.name) + ".tif");
    const std::string target = temp / (std::string(c.name) + ".bmp");
    WriteFile(source, c.file);
    EXPECT_EQ(RunImgTake({source, target}), std::string(c.reply) == "ok" ? 0 : 1) << c.name;
    EXPECT_EQ(Big5(Reply()), Big5(c.reply)) << c.name;
    if (std::string(c.reply) == "ok") {
      EXPECT_EQ(ColourRows(target), pixels) << c.name;
    } else {
      EXPECT_FALSE(platform::test::NativeExists(target)) << c.name;
    }
  }
}

}  // namespace palette_tiff_test
