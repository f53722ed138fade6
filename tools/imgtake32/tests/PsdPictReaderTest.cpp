// The Photoshop and QuickDraw readers on small files written out byte by byte, on copies
// that each break one thing and on hostile files; both formats written and read back;
// PackBits on its edge cases.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/imgtake32/ImageDecoder.h"
#include "tools/imgtake32/PackBits.h"
#include "tools/imgtake32/PictFile.h"
#include "tools/imgtake32/PsdFile.h"
#include "tools/imgtake32/tests/PictureBytes.h"

namespace {

using imgtake32::test::BrokenCopy;
using imgtake32::test::Bytes;
using imgtake32::test::Pixels;

// A bitmap picture of 3 x 2 pixels, its rows raw: a set bit is black.
std::string SmallPsd() {
  return Bytes({'8',  'B', 'P', 'S',        // signature
                0,    1,                    // version
                0,    0,   0,   0,   0, 0,  // reserved
                0,    1,                    // channels
                0,    0,   0,   2,          // height
                0,    0,   0,   3,          // width
                0,    1,                    // depth
                0,    0,                    // mode: bitmap
                0,    0,   0,   0,          // colour table length
                0,    0,   0,   0,          // image resources length
                0,    0,   0,   0,          // layers length
                0,    0,                    // compression: raw
                0xA0,                       // row 0: black, white, black
                0x40});                     // row 1: white, black, white
}

// A one-bit QuickDraw bitmap of 3 x 2 pixels after the file header, unpacked rows of 2 bytes.
std::string SmallPict() {
  std::string bytes(512, '\0');
  return bytes + Bytes({0,    0,                             // size
                        0,    0,    0,    0,    0, 2, 0, 3,  // frame
                        0x00, 0x11, 0x02, 0xFF,              // version 2
                        0x00, 0x1E,                          // default highlight
                        0x00, 0x90,                          // bits rectangle
                        0x00, 0x02,                          // row bytes (a bitmap: high bit clear)
                        0,    0,    0,    0,    0, 2, 0, 3,  // bounds
                        0,    0,    0,    0,    0, 2, 0, 3,  // source rectangle
                        0,    0,    0,    0,    0, 2, 0, 3,  // destination rectangle
                        0,    0,                             // mode
                        0xA0, 0x00,                          // row 0
                        0x40, 0x00,                          // row 1
                        0x00, 0xFF});                        // end
}

TEST(PsdReaderTest, ReadsABitmapAndRefusesBrokenCopies) {
  BaseImage image;
  platform::Resolution resolution;
  ImageError error = ImageError::kUnknown;
  ASSERT_TRUE(ReadPsdFile(SmallPsd(), image, resolution, error));
  EXPECT_EQ(Pixels(image), "#.#\n.#.\n");

  const BrokenCopy cases[] = {
      {"WrongSignature", 0, "8BPX", ImageError::kBadHeader},
      {"LargeDocumentVersion", 4, Bytes({0, 2}), ImageError::kBadHeader},
      {"NoChannels", 12, Bytes({0, 0}), ImageError::kBadHeader},
      {"SixteenBits", 22, Bytes({0, 16}), ImageError::kBadFormat},
      {"CmykMode", 24, Bytes({0, 4}), ImageError::kBadFormat},
      {"HugeSize", 14, Bytes({0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30}), ImageError::kBadSize},
      {"ColourTableBeyondEnd", 26, Bytes({0x7F, 0, 0, 0}), ImageError::kBadHeader},
      {"IndexedWithoutTable", 24, Bytes({0, 2}), ImageError::kBadFormat},
      {"ZipCompression", 38, Bytes({0, 2}), ImageError::kUnsupportedFileCompression},
      {"PackBitsCountsBeyondEnd", 38, Bytes({0, 1}), ImageError::kReadData},
  };
  for (const BrokenCopy& c : cases) {
    EXPECT_FALSE(ReadPsdFile(c.Of(SmallPsd()), image, resolution, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
  EXPECT_FALSE(ReadPsdFile(SmallPsd().substr(0, 40), image, resolution, error));
  EXPECT_EQ(error, ImageError::kReadData);
}

TEST(PictReaderTest, ReadsABitmapAndRefusesBrokenCopies) {
  BaseImage image;
  platform::Resolution resolution;
  ImageError error = ImageError::kUnknown;
  ASSERT_TRUE(IsPictFile(SmallPict()));
  ASSERT_TRUE(ReadPictFile(SmallPict(), image, resolution, error));
  EXPECT_EQ(Pixels(image), "#.#\n.#.\n");

  const std::size_t op = 512 + 16;  // the bits rectangle's opcode
  const BrokenCopy cases[] = {
      {"UnknownOpcodeFirst", op - 2, Bytes({0x00, 0x2C}), ImageError::kNoImageInFile},
      {"EndBeforeAnyPicture", op - 2, Bytes({0x00, 0xFF}), ImageError::kNoImageInFile},
      {"HugeBounds", op + 4, Bytes({0x8A, 0xD0, 0x8A, 0xD0, 0x75, 0x30, 0x75, 0x30}),
       ImageError::kBadSize},
      {"EmptyBounds", op + 8, Bytes({0, 0, 0, 0}), ImageError::kBadSize},
      {"RowsTooShort", op + 2, Bytes({0x00, 0x00}), ImageError::kBadSize},
  };
  for (const BrokenCopy& c : cases) {
    EXPECT_FALSE(ReadPictFile(c.Of(SmallPict()), image, resolution, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
  EXPECT_FALSE(
      ReadPictFile(SmallPict().substr(0, SmallPict().size() - 5), image, resolution, error));
  EXPECT_EQ(error, ImageError::kReadData);
}

// A direct pixel map of one row after the file header: the stored row is the unpacked one,
// packed when the row bytes say so.
std::string DirectPict(int packType, int rowBytes, int width, const std::string& row) {
  const auto hi = [](int value) { return (value >> 8) & 0xFF; };
  const auto lo = [](int value) { return value & 0xFF; };
  const std::string bounds = Bytes({0, 0, 0, 0, 0, 1, hi(width), lo(width)});
  std::string bytes(512, '\0');
  bytes += Bytes({0, 0}) + bounds + Bytes({0x00, 0x11, 0x02, 0xFF, 0x00, 0x9A});
  bytes += Bytes({0, 0, 0, 0xFF, 0x80 | hi(rowBytes), lo(rowBytes)}) + bounds;
  bytes += Bytes({0, 0, 0, packType, 0, 0, 0, 0, 0, 0x48, 0, 0, 0, 0x48, 0, 0});  // to resolution
  bytes += Bytes({0, 16, 0, 32, 0, 3, 0, 8}) + std::string(12, '\0');  // to the reserved word
  bytes += bounds + bounds + Bytes({0, 0});
  if (rowBytes < 8) {
    bytes += row;
  } else {
    std::string packed;
    PackBits(reinterpret_cast<const std::uint8_t*>(row.data()), row.size(), packed);
    bytes += static_cast<char>(packed.size()) + packed;
  }
  return bytes + Bytes({0x00, 0xFF});
}

// The red, green and blue of each pixel of a 24-bit image's first row.
std::string FirstRowColours(const BaseImage& image) {
  int width = 0;
  int height = 0;
  image.GetSize(width, height);
  std::string colours;
  for (int i = 0; i < width * 3; ++i)
    colours += (i == 0 ? "" : i % 3 == 0 ? " " : ",") + std::to_string(image.GetRows()[0][i]);
  return colours;
}

TEST(PictReaderTest, DirectRowsOfEveryPackTypeHoldTheirWidth) {
  // Pack types 0 and 4 keep a plane of each component, 2 drops the pad byte, the others keep
  // it; a row of fewer than 8 bytes is stored as it is held.
  struct Case {
    const char* name;
    int packType;
    int rowBytes;
    int width;
    std::string row;      // unpacked
    const char* colours;  // or the error when empty
    ImageError error;
  };
  const std::string padded = Bytes({0, 10, 20, 30, 0, 40, 50, 60});
  const Case cases[] = {
      {"PaddedPixels", 1, 8, 2, padded, "10,20,30 40,50,60", ImageError::kUnknown},
      {"Triplets", 2, 8, 2, Bytes({10, 20, 30, 40, 50, 60}), "10,20,30 40,50,60",
       ImageError::kUnknown},
      {"Planes", 4, 8, 2, Bytes({10, 40, 20, 50, 30, 60}), "10,20,30 40,50,60",
       ImageError::kUnknown},
      {"OnePixelStoredAsHeld", 4, 4, 1, Bytes({0, 10, 20, 30}), "10,20,30", ImageError::kUnknown},
      {"PackType3RowShorterThanWidth", 3, 8, 4, padded, "", ImageError::kBadSize},
      {"PackType1RowShorterThanWidth", 1, 8, 3, padded, "", ImageError::kBadSize},
      {"UnknownPackTypeRowShorterThanWidth", 9, 8, 3, padded, "", ImageError::kBadSize},
      {"HeldRowShorterThanWidth", 4, 4, 2, Bytes({0, 10, 20, 30}), "", ImageError::kBadSize},
  };
  for (const Case& c : cases) {
    BaseImage image;
    platform::Resolution resolution;
    ImageError error = ImageError::kUnknown;
    const bool read =
        ReadPictFile(DirectPict(c.packType, c.rowBytes, c.width, c.row), image, resolution, error);
    EXPECT_EQ(read, *c.colours != '\0') << c.name;
    if (read) {
      EXPECT_EQ(FirstRowColours(image), c.colours) << c.name;
    } else {
      EXPECT_EQ(error, c.error) << c.name;
    }
  }
}

std::string ReadTestFile(const std::string& name) {
  std::ifstream in(std::string(ZV_TEST_DATA) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HostilePictureTest, IsRefusedWithItsReason) {
  // Rows shorter than their width, pictures found to crash the reader, and a few bytes that
  // claim the largest picture there is, without its rows.
  struct Case {
    const char* file;
    ImageError error;
  };
  const Case cases[] = {
      {"pict_packtype3_shortrow.pct", ImageError::kBadSize},
      {"crashes-id_000000.pct", ImageError::kBadSize},
      {"crashes-id_000001.pct", ImageError::kBadSize},
      {"crashes-id_000002.pct", ImageError::kBadSize},
      {"crashes-id_000003.pct", ImageError::kBadSize},
      {"crashes-id_000004.pct", ImageError::kBadSize},
      {"crashes-id_000005.pct", ImageError::kBadSize},
      {"crashes-id_000006.pct", ImageError::kBadSize},
      {"crashes-id_000007.pct", ImageError::kBadSize},
      {"pict_direct_nodata.pct", ImageError::kReadData},
      {"psd_counts_only.psd", ImageError::kReadData},
  };
  for (const Case& c : cases) {
    const std::string bytes = ReadTestFile(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    ImagePages pages;
    ImageError error = ImageError::kUnknown;
    EXPECT_FALSE(DecodeImage(bytes, "", pages, error)) << c.file;
    EXPECT_EQ(error, c.error) << c.file;
  }
}

// An image of the type and size whose pixels differ along both sides; an 8-bit one uses
// `colours` entries of its palette.
void PatternImage(BaseImage& image, int type, int width, int height, int colours) {
  unsigned char palette[256 * 3] = {};
  for (int i = 0; i < 256 * 3; ++i) palette[i] = static_cast<unsigned char>(i * 7);
  const int rowBytes = type == IMAGE_24BIT ? width * 3 : width;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(rowBytes * height));
  std::vector<const unsigned char*> rows;
  for (int y = 0; y < height; ++y) {
    rows.push_back(pixels.data() + y * rowBytes);
    for (int x = 0; x < rowBytes; ++x)
      pixels[static_cast<std::size_t>(y * rowBytes + x)] =
          static_cast<unsigned char>(type == IMAGE_8BIT ? (x + y) % colours : x * 31 + y * 17);
  }
  ASSERT_TRUE(image.Create(type, width, height, rows.data(), 256, palette));
}

TEST(PictPsdRoundTripTest, PixelsAndPaletteCountComeBack) {
  struct Case {
    int type;
    int width;
    int height;
    int colours;
  };
  // One pixel's width (rows stored as held), word counts (rows above 250 bytes), a palette
  // of a few colours.
  const Case cases[] = {{IMAGE_24BIT, 1, 3, 0},
                        {IMAGE_24BIT, 7, 5, 0},
                        {IMAGE_24BIT, 300, 2, 0},
                        {IMAGE_8BIT, 7, 5, 7},
                        {IMAGE_8BIT, 300, 2, 200}};
  using Writer = bool (*)(BaseImage&, platform::Resolution, std::string&, ImageError&);
  using Reader = bool (*)(std::string_view, BaseImage&, platform::Resolution&, ImageError&);
  const std::pair<Writer, Reader> formats[] = {{&WritePictFile, &ReadPictFile},
                                               {&WritePsdFile, &ReadPsdFile}};
  for (const Case& c : cases) {
    for (const auto& [write, read] : formats) {
      const std::string name = std::to_string(c.type) + " " + std::to_string(c.width) + "x" +
                               std::to_string(c.height) +
                               (write == &WritePsdFile ? " psd" : " pict");
      BaseImage image;
      PatternImage(image, c.type, c.width, c.height, c.colours);
      std::string bytes;
      ImageError error = ImageError::kUnknown;
      ASSERT_TRUE(write(image, {203.2, 98}, bytes, error)) << name;
      BaseImage back;
      platform::Resolution resolution;
      ASSERT_TRUE(read(bytes, back, resolution, error)) << name;
      EXPECT_EQ(resolution, (platform::Resolution{203.2, 98})) << name;
      int count = 0;
      int backCount = 0;
      EXPECT_EQ(back.GetType(), image.GetType()) << name;
      ASSERT_EQ(back.GetRowBytes(), image.GetRowBytes()) << name;
      static_cast<void>(back.GetPalette(backCount));
      static_cast<void>(image.GetPalette(count));
      EXPECT_EQ(backCount, count) << name;
      for (int y = 0; y < c.height; ++y)
        EXPECT_EQ(
            std::string(reinterpret_cast<const char*>(back.GetRows()[y]), back.GetRowBytes()),
            std::string(reinterpret_cast<const char*>(image.GetRows()[y]), image.GetRowBytes()))
            << name << " row " << y;
    }
  }
}

TEST(PackBitsTest, RoundTripsAndBoundedDecoding) {
  const std::vector<std::string> rows = {
      "a", "ab", "aa", "aaab", "abcccd", std::string(300, 'x'), std::string(129, 'y') + "z"};
  for (const std::string& row : rows) {
    std::string packed;
    PackBits(reinterpret_cast<const std::uint8_t*>(row.data()), row.size(), packed);
    std::string unpacked(row.size(), '\0');
    EXPECT_TRUE(UnpackBits(reinterpret_cast<const std::uint8_t*>(packed.data()), packed.size(),
                           reinterpret_cast<std::uint8_t*>(unpacked.data()), unpacked.size()));
    EXPECT_EQ(unpacked, row);
  }
  struct Case {
    std::string packed;
    std::size_t outSize;
    bool decoded;
  };
  const Case cases[] = {
      {Bytes({0x80, 0x01, 'a', 'b'}), 2, true},  // -128 is skipped
      {Bytes({0x02, 'a', 'b'}), 3, false},       // literal cut short
      {Bytes({0xFE, 'a'}), 3, true},             // run of three
      {Bytes({0xFD, 'a'}), 3, false},            // run of four into three
      {Bytes({0xFF}), 2, false},                 // run without its byte
      {Bytes({}), 1, false},
  };
  for (const Case& c : cases) {
    std::string out(c.outSize, '\0');
    EXPECT_EQ(UnpackBits(reinterpret_cast<const std::uint8_t*>(c.packed.data()), c.packed.size(),
                         reinterpret_cast<std::uint8_t*>(out.data()), out.size()),
              c.decoded)
        << c.packed.size() << " bytes into " << c.outSize;
  }
}

}  // namespace
