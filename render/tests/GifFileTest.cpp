// GIF files: the fixtures ImageMagick made, every colour-table size, code sizes larger than
// the table, rows that end inside a byte, the block structure, and one corrupt copy per check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/GifFile.h"
#include "render/ImagePalette.h"
#include "render/tests/ImageTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/GifSamples.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

// Builds small GIF byte strings, or loads fixture files, and passes them through one helper into
// the reader, then checks the raster type, packed rows, palette and error text that come out.
// Accepted files are judged by pixel index and colour, refused ones by their exact message. The
// error text is state shared between tests, so it is cleared before each test and, in the corrupt
// cases, before each case; the closing checks that no error is set depend on that.
class GifFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  // The stream goes out of scope on return while the callers go on examining the image, so the
  // raster and palette have to outlive the bytes they were read from.
  static bool Read(const std::string& bytes, BaseImage& image) {
    Memory stream;
    LoadMemory(stream, bytes);
    return ReadGifFile(image, stream);
  }
};

// The i / 5 term shifts the sequence by one after every five pixels, which breaks up a plain
// repeat. With modulo 16, pixels 4 and 5 are 28 % 16 = 12 and 36 % 16 = 4. With 256, pixel 35
// gives 245 + 7 = 252, so 36 pixels already reach the high indices.
std::vector<int> Pattern(int count, int modulo) {
  std::vector<int> pixels;
  for (int i = 0; i < count; ++i) pixels.push_back((i * 7 + i / 5) % modulo);
  return pixels;
}

// Expects the narrowest of three raster types that holds the indices: tables of 4 and 8 entries
// share the 4-bit type with 16, and 32 to 128 share the 8-bit type with 256.
int TypeFor(int entries) {
  return entries == 2 ? IMAGE_1BIT : entries <= 16 ? IMAGE_4BIT : IMAGE_8BIT;
}

TEST_F(GifFileTest, FixturesOfEveryTableSize) {
  struct Case {
    const char* file;
    int entries;
  } cases[] = {{"gif-c2.gif", 2},     {"gif-c3.gif", 4},    {"gif-c5.gif", 8},
               {"gif-c16.gif", 16},   {"gif-c20.gif", 32},  {"gif-c40.gif", 64},
               {"gif-c100.gif", 128}, {"gif-c200.gif", 256}};
  for (const Case& c : cases) {
    BaseImage image;
    ASSERT_TRUE(Read(ReadFixture(c.file), image)) << c.file;
    EXPECT_EQ(image.GetType(), TypeFor(c.entries)) << c.file;
    int count = 0;
    image.GetPalette(count);
    // The count is the size of the stored table, a power of two, and not the number of colours the
    // picture uses.
    EXPECT_EQ(count, c.entries) << c.file;
  }
  BaseImage image;
  ASSERT_TRUE(Read(ReadFixture("gif-c200.gif"), image));
  EXPECT_TRUE(SamePixels(image, ReadNetpbm("c200.ppm")));
  EXPECT_FALSE(HasError());
}

// Pixels are packed by the raster type, whatever the code size: a 16-colour table with
// 8-bit codes used to overflow its rows.
TEST_F(GifFileTest, EveryTableSizeWithItsOwnAndTheLargestCodeSize) {
  for (int entries = 2; entries <= 256; entries *= 2) {
    // GIF code sizes start at 2 even for two colours, hence the floor. With 8 the codes are wider
    // than a small table needs, so a raster packed by code size instead of table size would fail
    // here.
    for (int minimum : {std::max(2, TableBits(entries) + 1), 8}) {
      // An odd width of 9 makes the rows end inside a byte at both 1 bit (9 bits) and 4 bits (36
      // bits), so row padding is covered too.
      const std::vector<int> pixels = Pattern(9 * 4, entries);
      BaseImage image;
      ASSERT_TRUE(Read(GifFile(9, 4, entries, minimum, pixels), image))
          << entries << " " << minimum;
      ASSERT_EQ(image.GetType(), TypeFor(entries));
      const std::string table = GifTable(entries);
      for (int i = 0; i < 36; ++i) {
        const int p = pixels[static_cast<std::size_t>(i)];
        ASSERT_EQ(PixelIndex(image, i % 9, i / 9), p)
            << entries << " " << minimum << " pixel " << i;
        ASSERT_EQ(PixelColour(image, i % 9, i / 9),
                  (Rgb{static_cast<unsigned char>(table[3 * p]),
                       static_cast<unsigned char>(table[3 * p + 1]),
                       static_cast<unsigned char>(table[3 * p + 2])}));
      }
    }
  }
  EXPECT_FALSE(HasError());
}

TEST_F(GifFileTest, RowsEndingInsideAByteStartTheNextRowAtItsFirstBit) {
  // 7 x 3 at 1 bit: each row one byte, its lowest bit unused.
  const std::vector<int> pixels = {1, 0, 1, 1, 0, 0, 1,  //
                                   1, 1, 1, 1, 1, 1, 1,  //
                                   0, 0, 0, 0, 0, 0, 1};
  BaseImage image;
  ASSERT_TRUE(Read(GifFile(7, 3, 2, 2, pixels), image));
  // Pixels fill a byte from its highest bit: 1011001 takes the upper seven bits and the unused
  // eighth stays 0.
  EXPECT_EQ(image.GetRows()[0][0], 0b10110010);
  EXPECT_EQ(image.GetRows()[1][0], 0b11111110);
  EXPECT_EQ(image.GetRows()[2][0], 0b00000010);
}

TEST_F(GifFileTest, BlockStructure) {
  const std::string extension = std::string("!") + Bytes({0xF9, 4, 1, 0, 0, 0, 0}) + "!" +
                                Bytes({0xFE, 3}) + "abc" + Bytes({0});
  BaseImage image;
  // Extensions only: success without a raster.
  ASSERT_TRUE(Read(GifHead(4, 4, 2) + extension + ";", image));
  EXPECT_EQ(image.GetRows(), nullptr);

  // Without any table: 8 bits with the default palette.
  ASSERT_TRUE(Read(GifHead(2, 1, 0) + GifImage(2, 1, 0, GifPixels(8, {15, 200})) + ";", image));
  EXPECT_EQ(image.GetType(), IMAGE_8BIT);
  EXPECT_EQ(PixelColour(image, 0, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(PixelIndex(image, 1, 0), 200);

  // A local table replaces the global one; a second image replaces the first.
  const std::string two = GifHead(3, 1, 2) + extension +
                          GifImage(3, 1, 0, GifPixels(2, {1, 0, 1})) +
                          GifImage(2, 2, 0x80 | 3, GifTable(16) + GifPixels(4, {9, 8, 7, 6})) + ";";
  ASSERT_TRUE(Read(two, image));
  // Size field 3 stands for 2 << 3 = 16 entries, so the second image needs 4 bits although the
  // global table has only two colours. The image object already holds an earlier raster, which
  // each successful read has to replace.
  EXPECT_EQ(image.GetType(), IMAGE_4BIT);
  EXPECT_EQ(PixelIndex(image, 1, 1), 6);
  EXPECT_EQ(PixelColour(image, 0, 0), (Rgb{45, 246, 27}));

  // Codes that do not begin with a clear code start decoding all the same.
  ASSERT_TRUE(Read(GifHead(3, 1, 2) + GifImage(3, 1, 0, GifCodes(2, {1, 1, 0, 5})) + ";", image));
  // With code size 2 the clear code is 4 and the end code 5, so 1, 1, 0 are plain colours and give
  // the bits 110.
  EXPECT_EQ(image.GetRows()[0][0], 0b11000000);

  // Repeated strings from the code table, including the entry that is being made.
  // clear, 1, 6 (= 1 1), 7 (= 1 1 1), end: six set pixels.
  ASSERT_TRUE(
      Read(GifHead(6, 1, 2) + GifImage(6, 1, 0, GifCodes(2, {4, 1, 6, 7, 5})) + ";", image));
  EXPECT_EQ(image.GetRows()[0][0], 0b11111100);
  EXPECT_FALSE(HasError());
}

// The colour a graphic control block makes transparent is the white of the page; the block
// speaks of the image after it only.
TEST_F(GifFileTest, TheTransparentColourIsWhite) {
  // The payload is four bytes: flags, whose lowest bit switches transparency on, two delay bytes
  // left at 0, and the transparent index. The last 0 ends the block.
  const auto control = [](int flags, int index) {
    return std::string("!") + Bytes({0xF9, 4, flags, 0, 0, index, 0});
  };
  const std::string pixels = GifImage(2, 1, 0, GifPixels(2, {0, 1}));
  // The colours first and second are entries 0 and 1 of the generated table, as they appear when
  // no transparency applies.
  const Rgb white{255, 255, 255}, first{0, 255, 0}, second{5, 254, 3};
  struct Case {
    const char* what;
    std::string blocks;
    Rgb left, right;
  } cases[] = {
      {"index 1 transparent", control(1, 1) + pixels, first, white},
      {"index 0 transparent", control(1, 0) + pixels, white, second},
      {"flag not set", control(0, 1) + pixels, first, second},
      {"index past the table", control(1, 7) + pixels, first, second},
      {"for the image before only", control(1, 1) + pixels + pixels, first, second},
      {"in a local table", control(1, 1) + GifImage(2, 1, 0x80, GifTable(2) + GifPixels(2, {0, 1})),
       first, white},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BaseImage image;
    ASSERT_TRUE(Read(GifHead(2, 1, 2) + c.blocks + ";", image));
    EXPECT_EQ(PixelColour(image, 0, 0), c.left);
    EXPECT_EQ(PixelColour(image, 1, 0), c.right);
  }
  EXPECT_FALSE(HasError());
}

TEST_F(GifFileTest, InterlacedImagesAreRefusedBeforeDecoding) {
  BaseImage image;
  EXPECT_FALSE(
      Read(GifHead(4, 1, 2) + GifImage(4, 1, 0x40, GifPixels(2, {1, 1, 1, 1})) + ";", image));
  EXPECT_EQ(Big5(GetErrorText()), Big5("不提供讀取交錯GIF檔"));
  // Flag 0x40 in the image descriptor marks interlacing. The missing raster shows that the refusal
  // comes before one is attached to the image.
  EXPECT_EQ(image.GetRows(), nullptr);
}

TEST_F(GifFileTest, CorruptCopiesAreRefused) {
  const std::string head = GifHead(4, 1, 2);
  const std::string good = head + GifImage(4, 1, 0, GifPixels(2, {1, 0, 1, 1})) + ";";
  std::string noTerminator = GifImage(4, 1, 0, GifPixels(2, {1, 0, 1, 1}));
  // The last byte is the zero length that closes the image data. A 3 there announces another
  // sub-block, and bad data is expected, not a read error, though only one byte follows.
  noTerminator.back() = 3;  // a further sub-block after the end code
  std::string longBlock = GifPixels(2, {1, 0, 1, 1});
  // Byte 0 is the code size and byte 1 the length of the first sub-block. The end code is still
  // intact, so the reader must also consume the rest of the sub-block to notice the shortage.
  longBlock[1] = static_cast<char>(longBlock[1] + 5);  // 5 bytes more than the file holds
  longBlock.pop_back();
  // Cutting at 15 leaves the 13 bytes of signature and screen descriptor plus 2 of the 6 table
  // bytes. In the code cases 4 clears and the next free entry after the first colour is 6, so 7 is
  // one too far, and 6 directly after the clear has no string yet.
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"signature", "GIF88a" + good.substr(6), ImageError(ERR_BAD_FORMAT)},
      {"unknown block", head + "x;", ImageError(ERR_BAD_DATA)},
      {"no end byte", good.substr(0, good.size() - 1), ErrorMessage(ERR_READ)},
      {"cut in the table", good.substr(0, 15), ErrorMessage(ERR_READ)},
      {"cut inside the image data", good.substr(0, good.size() - 3), ErrorMessage(ERR_READ)},
      {"cut after the end code, inside its sub-block", head + GifImage(4, 1, 0, longBlock),
       ErrorMessage(ERR_READ)},
      {"code past the next entry", head + GifImage(4, 1, 0, GifCodes(2, {4, 1, 7, 5})) + ";",
       ImageError(ERR_BAD_DATA)},
      {"first code not a colour", head + GifImage(4, 1, 0, GifCodes(2, {4, 6, 5})) + ";",
       ImageError(ERR_BAD_DATA)},
      {"codes end before the end code", head + GifImage(4, 1, 0, GifCodes(2, {4, 1, 1})) + ";",
       ImageError(ERR_BAD_DATA)},
      {"data after the end code", head + noTerminator + ";", ImageError(ERR_BAD_DATA)},
      {"code size 12", head + GifImage(4, 1, 0, Bytes({12, 1, 0, 0})) + ";",
       ImageError(ERR_BAD_DATA)},
      {"code size 0", head + GifImage(4, 1, 0, Bytes({0, 1, 0, 0})) + ";",
       ImageError(ERR_BAD_DATA)},
      {"more pixels than any data could fill",
       head + GifImage(30000, 30000, 0, GifPixels(2, {1})) + ";", ImageError(ERR_BAD_DATA)},
      {"width 0", head + GifImage(0, 1, 0, GifPixels(2, {1})) + ";", "影像大小為零"},
      {"wider than an image may be", head + GifImage(40000, 1, 0, GifPixels(2, {1})) + ";",
       ErrorMessage(ERR_NO_MEMORY)},
  };
  for (const Case& c : cases) {
    // Cleared for each case so that a message left by the previous one cannot satisfy the
    // comparison below.
    ClearError();
    BaseImage image;
    EXPECT_FALSE(Read(c.bytes, image)) << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.message)) << c.what;
  }
}

}  // namespace
