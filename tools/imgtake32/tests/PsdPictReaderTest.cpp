// The Photoshop and QuickDraw readers on small files written out byte by byte, and on copies
// that each break one thing; PackBits on its edge cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/imgtake32/PackBits.h"
#include "tools/imgtake32/PictFile.h"
#include "tools/imgtake32/PsdFile.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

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

std::string Pixels(const BaseImage& image) {
  int width = 0;
  int height = 0;
  image.GetSize(width, height);
  int count = 0;
  const unsigned char* palette = image.GetPalette(count);
  std::string dump;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* row = image.GetRows()[y];
      const int index = image.GetType() == IMAGE_1BIT ? row[x / 8] >> (7 - x % 8) & 1 : row[x];
      dump.push_back(palette[index * 3] == 0 ? '#' : '.');
    }
    dump.push_back('\n');
  }
  return dump;
}

TEST(PsdReaderTest, ReadsABitmapAndRefusesBrokenCopies) {
  BaseImage image;
  ImageError error = ImageError::kUnknown;
  ASSERT_TRUE(ReadPsdFile(SmallPsd(), image, error));
  EXPECT_EQ(Pixels(image), "#.#\n.#.\n");

  struct Case {
    const char* name;
    std::size_t at;
    std::string bytes;
    ImageError error;
  };
  const Case cases[] = {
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
  for (const Case& c : cases) {
    std::string broken = SmallPsd();
    broken.replace(c.at, c.bytes.size(), c.bytes);
    EXPECT_FALSE(ReadPsdFile(broken, image, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
  EXPECT_FALSE(ReadPsdFile(SmallPsd().substr(0, 40), image, error));
  EXPECT_EQ(error, ImageError::kReadData);
}

TEST(PictReaderTest, ReadsABitmapAndRefusesBrokenCopies) {
  BaseImage image;
  ImageError error = ImageError::kUnknown;
  ASSERT_TRUE(IsPictFile(SmallPict()));
  ASSERT_TRUE(ReadPictFile(SmallPict(), image, error));
  EXPECT_EQ(Pixels(image), "#.#\n.#.\n");

  const std::size_t op = 512 + 16;  // the bits rectangle's opcode
  struct Case {
    const char* name;
    std::size_t at;
    std::string bytes;
    ImageError error;
  };
  const Case cases[] = {
      {"UnknownOpcodeFirst", op - 2, Bytes({0x00, 0x2C}), ImageError::kNoImageInFile},
      {"EndBeforeAnyPicture", op - 2, Bytes({0x00, 0xFF}), ImageError::kNoImageInFile},
      {"HugeBounds", op + 4, Bytes({0x8A, 0xD0, 0x8A, 0xD0, 0x75, 0x30, 0x75, 0x30}),
       ImageError::kBadSize},
      {"EmptyBounds", op + 8, Bytes({0, 0, 0, 0}), ImageError::kBadSize},
      {"RowsTooShort", op + 2, Bytes({0x00, 0x00}), ImageError::kReadData},
  };
  for (const Case& c : cases) {
    std::string broken = SmallPict();
    broken.replace(c.at, c.bytes.size(), c.bytes);
    EXPECT_FALSE(ReadPictFile(broken, image, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
  EXPECT_FALSE(ReadPictFile(SmallPict().substr(0, SmallPict().size() - 5), image, error));
  EXPECT_EQ(error, ImageError::kReadData);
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
