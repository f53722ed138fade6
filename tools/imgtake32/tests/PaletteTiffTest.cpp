// Palette TIFF files as writers make them: a colour map of 16-bit values as the format asks,
// and one of 8-bit values, which libtiff scales up with no more than a warning. Both convert
// pixel for pixel; pixel data cut short is still refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "render/BaseImage.h"
#include "render/ImagePixels.h"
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

constexpr int kShort = 3;
constexpr int kLong = 4;
constexpr int kAscii = 2;

// A directory entry: a short's value in the low bytes of `value`.
struct Entry {
  int tag;
  int type;
  int count;
  int value;
};

// A little-endian TIFF file of 4 x 2 pixels of `bits` bits (2 or 8), indexing kColours; the
// colour map holds each colour's 8-bit values times `scale`: 257 makes them the 16-bit values
// the format asks for, 1 leaves them 8-bit. The map lies before the strip, or with `mapLast`
// after the directory at the end of the file, where writers put it.
struct PaletteFile {
  explicit PaletteFile(int scale, int bits = 2, bool mapLast = false, bool withMap = true)
      : scale(scale), bits(bits), mapLast(mapLast), withMap(withMap) {}

  int scale;
  int bits;
  bool mapLast;
  bool withMap;
  std::vector<Entry> more;  // further entries, after the map's

  int StripBytes() const { return 2 * (4 * bits / 8); }
  int MapBytes() const { return 3 * 2 * (1 << bits); }
  int DirectoryBytes() const { return 2 + 12 * Entries() + 4; }
  int Entries() const { return 9 + (withMap ? 1 : 0) + static_cast<int>(more.size()); }
  int DirectoryAt() const { return mapLast ? 8 + StripBytes() : 8; }
  int MapAt() const { return DirectoryAt() + DirectoryBytes(); }
  int StripAt() const { return mapLast ? 8 : MapAt() + MapBytes(); }
  // Where the map's entry holds the map's offset.
  int MapOffsetAt() const { return DirectoryAt() + 2 + 12 * 9 + 8; }

  std::string Bytes() const {
    std::string file = "II";
    PutU16(file, 42);
    PutU32(file, DirectoryAt());
    if (mapLast) AppendStrip(file);
    PutU16(file, Entries());
    std::vector<Entry> entries = {
        {256, kShort, 1, 4},            // width
        {257, kShort, 1, 2},            // length
        {258, kShort, 1, bits},         // bits a sample
        {259, kShort, 1, 1},            // no compression
        {262, kShort, 1, 3},            // palette colour
        {273, kLong, 1, StripAt()},     // the strip's offset
        {277, kShort, 1, 1},            // samples a pixel
        {278, kShort, 1, 2},            // rows a strip
        {279, kLong, 1, StripBytes()},  // the strip's bytes
    };
    if (withMap) entries.push_back({320, kShort, 3 << bits, MapAt()});
    entries.insert(entries.end(), more.begin(), more.end());
    for (const Entry& entry : entries) {
      PutU16(file, entry.tag);
      PutU16(file, entry.type);
      PutU32(file, entry.count);
      PutU32(file, entry.value);
    }
    PutU32(file, 0);  // no next directory
    // The colour map: the reds, then the greens, then the blues.
    for (int channel = 0; channel < 3; ++channel)
      for (int index = 0; index < 1 << bits; ++index)
        PutU16(file, index < 4 ? kColours[index][channel] * scale : 0);
    if (!mapLast) AppendStrip(file);
    return file;
  }

  // Row 0: indices 0, 1, 2, 3; row 1: indices 3, 2, 1, 0.
  void AppendStrip(std::string& file) const {
    file += bits == 2 ? std::string("\x1B\xE4") : std::string("\0\1\2\3\3\2\1\0", 8);
  }
};

std::string PaletteTiff(int scale) { return PaletteFile(scale).Bytes(); }

// A BMP file's pixels as red, green, blue in hex, a line a row, whatever its depth; the
// reason when the file is not one.
std::string ColourRows(const std::string& path) {
  BaseImage image;
  if (!imgtake32::test::ReadBmp(path, image)) return "<unreadable>";
  int width = 0;
  int height = 0;
  image.GetSize(width, height);
  int count = 0;
  const unsigned char* palette = image.GetPalette(count);
  std::string rows;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* row = image.GetRows()[y];
      const unsigned char* rgb =
          image.GetType() == IMAGE_24BIT
              ? row + 3 * x
              : palette + 3 * GetPixel(row, image.GetType(), image.GetRowBytes(), x);
      char pixel[8];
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

TEST(PaletteTiffTest, ColourMapDamagedOrMissingIsRefusedAtEveryDepth) {
  // libtiff reads a palette picture of 8 bits without its map as grey, saying nothing of a
  // missing map and only warning of a damaged one as it reads the directory. A warning of
  // what it made good (a map of 8-bit values, a tag it does not know) is no damage; any other
  // of the directory is.
  platform::test::TempDir runtime;
  platform::test::TempDir temp;
  ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
  constexpr char kBadHeader[] = "影像檔檔頭資料有誤";
  struct Case {
    std::string name;
    std::string file;
    const char* reply;
  };
  std::vector<Case> cases;
  for (const int bits : {2, 8}) {
    const std::string depth = std::to_string(bits) + "-";
    const PaletteFile whole(257, bits, true);
    const std::string bytes = whole.Bytes();
    std::string pastEnd = bytes;
    pastEnd.replace(static_cast<std::size_t>(whole.MapOffsetAt()), 2, "\xFF\x7F");
    PaletteFile unknownTag = whole;
    unknownTag.more.push_back({65000, kShort, 1, 7});
    PaletteFile damagedText = whole;
    damagedText.more.push_back({33432, kAscii, 40, 0x7FFF});  // a copyright past the end
    cases.push_back({depth + "whole", bytes, "ok"});
    cases.push_back({depth + "eight", PaletteFile(1, bits, true).Bytes(), "ok"});
    cases.push_back({depth + "unknown-tag", unknownTag.Bytes(), "ok"});
    cases.push_back(
        {depth + "cut-in-map",
         bytes.substr(0, static_cast<std::size_t>(whole.MapAt() + whole.MapBytes() / 2)),
         kBadHeader});
    cases.push_back({depth + "map-past-end", pastEnd, kBadHeader});
    cases.push_back({depth + "no-map", PaletteFile(257, bits, true, false).Bytes(), kBadHeader});
    cases.push_back({depth + "damaged-text", damagedText.Bytes(), kBadHeader});
  }
  const std::string pixels =
      "000000 C81E3C 14B45A FFFFFF\n"
      "FFFFFF 14B45A C81E3C 000000\n";
  for (const Case& c : cases) {
    const std::string source = temp / (c.name + ".tif");
    const std::string target = temp / (c.name + ".bmp");
    WriteFile(source, c.file);
    const bool ok = std::string(c.reply) == "ok";
    EXPECT_EQ(RunImgTake({source, target}), ok ? 0 : 1) << c.name;
    EXPECT_EQ(Big5(Reply()), Big5(c.reply)) << c.name;
    EXPECT_EQ(platform::test::NativeExists(target), ok) << c.name;
    if (ok) {
      EXPECT_EQ(ColourRows(target), pixels) << c.name;
    }
  }
}

}  // namespace palette_tiff_test
