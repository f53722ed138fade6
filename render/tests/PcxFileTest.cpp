// PC Paintbrush files: the fixtures ImageMagick made, the 4-bit layouts and padded scan lines
// built byte by byte, and one corrupt copy per check.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "base/File.h"
#include "base/Memory.h"
#include "render/PcxFile.h"
#include "render/tests/ImageTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

class PcxFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  static bool Read(const std::string& bytes, BaseImage& image) {
    Memory stream;
    LoadMemory(stream, bytes);
    return ReadPcxFile(image, stream);
  }
};

// The 128-byte header with the fields the reader uses; the palette holds entry i as
// (i * 16, i * 8, 255 - i * 16).
std::string Header(int bits, int planes, int xmin, int ymin, int xmax, int ymax, int bytesPerLine) {
  std::string palette;
  for (int i = 0; i < 16; ++i) palette += Bytes({i * 16, i * 8, 255 - i * 16});
  std::string header = Bytes({10, 5, 1, bits}) +  // maker, version, coding, bits
                       Le16(xmin) + Le16(ymin) + Le16(xmax) + Le16(ymax) +  //
                       Le16(72) + Le16(72) + palette +           // resolution, 16 colours
                       Bytes({0, planes}) + Le16(bytesPerLine);  // reserved, planes, line
  return header + std::string(128 - header.size(), '\0');
}

TEST_F(PcxFileTest, FixturesMatchTheirSources) {
  struct Case {
    const char* pcx;
    const char* source;
    int type;
  } cases[] = {{"pcx8.pcx", "c200.ppm", IMAGE_8BIT}, {"pcx24.pcx", "rgb.ppm", IMAGE_24BIT}};
  for (const Case& c : cases) {
    BaseImage image;
    ASSERT_TRUE(Read(ReadFixture(c.pcx), image)) << c.pcx;
    EXPECT_EQ(image.GetType(), c.type);
    EXPECT_TRUE(SamePixels(image, ReadNetpbm(c.source))) << c.pcx;
  }
  EXPECT_FALSE(HasError());
}

TEST_F(PcxFileTest, FourPlanesOfOneBitAndOnePlaneOfFourBits) {
  // 10 x 1 in four planes of 2 bytes each (a run for plane 0, literals for the others):
  // plane k holds bit k of each pixel.
  const std::string planar =
      Header(1, 4, 0, 0, 9, 0, 2) + Bytes({0xC2, 0xFF,    // plane 0: both bytes set
                                           0x55, 0x40,    // plane 1: 0101 0101 01
                                           0x00, 0x00,    // plane 2
                                           0x80, 0x00});  // plane 3: pixel 0 only
  BaseImage image;
  ASSERT_TRUE(Read(planar, image));
  EXPECT_EQ(image.GetType(), IMAGE_4BIT_PLANAR);
  const int want[10] = {9, 3, 1, 3, 1, 3, 1, 3, 1, 3};
  for (int x = 0; x < 10; ++x) EXPECT_EQ(PixelIndex(image, x, 0), want[x]) << x;
  EXPECT_EQ(PixelColour(image, 0, 0), (Rgb{144, 72, 111}));

  // 3 x 2 at 4 bits, lines of 4 bytes: the padding byte of each plane is dropped.
  const std::string packed = Header(4, 1, 5, 7, 7, 8, 4) + Bytes({0x12, 0x30, 0xC2, 0xEE,  //
                                                                  0x45, 0x60, 0x00, 0x99});
  ASSERT_TRUE(Read(packed, image));
  EXPECT_EQ(image.GetType(), IMAGE_4BIT);
  const int pixels[6] = {1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(PixelIndex(image, i % 3, i / 3), pixels[i]) << i;
  EXPECT_FALSE(HasError());
}

TEST_F(PcxFileTest, ScanLinesLongerThanTheRowDropTheirPadding) {
  // Width 9 at 1 bit: 2 bytes of each line are the row's, the third is padding.
  const std::string bytes = Header(1, 1, 0, 0, 8, 1, 3) + Bytes({0xAA, 0x80, 0x77,  //
                                                                 0xC3, 0x0F});  // a run of three
  BaseImage image;
  ASSERT_TRUE(Read(bytes, image));
  EXPECT_EQ(image.GetRows()[0][0], 0xAA);
  EXPECT_EQ(image.GetRows()[0][1], 0x80);
  EXPECT_EQ(image.GetRows()[1][0], 0x0F);
  EXPECT_EQ(image.GetRows()[1][1], 0x0F);
  EXPECT_EQ(PixelColour(image, 0, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(PixelColour(image, 1, 0), (Rgb{0, 0, 0}));
}

// The reader leaves the stream right after the pixel data, also when it takes the coded
// lines in pieces: a memory stream and a disk file, small fixtures and lines over many
// pieces, each followed by bytes of something else.
TEST_F(PcxFileTest, StreamStandsRightAfterThePixelData) {
  std::string lines;
  for (int y = 0; y < 100; ++y)
    for (int k = 0; k < 3; ++k)
      for (int x = 0; x < 100; ++x) lines += static_cast<char>((x + 2 * y + 50 * k) % 192);
  const struct {
    const char* what;
    std::string pcx;
    std::size_t pixelBytes;  // where the pixel data end
  } cases[] = {
      {"pcx24.pcx", ReadFixture("pcx24.pcx"), ReadFixture("pcx24.pcx").size()},
      {"pcx8.pcx", ReadFixture("pcx8.pcx"), ReadFixture("pcx8.pcx").size() - 769},
      {"100 x 100 literals", Header(8, 3, 0, 0, 99, 99, 100) + lines, 128 + lines.size()},
  };
  platform::test::TempDir dir;
  for (const auto& c : cases) {
    // An 8-bit file ends with its palette: nothing may follow it.
    const bool trailed = c.pcx.size() == c.pixelBytes;
    const std::string bytes = c.pcx + (trailed ? "TRAILER" : "");
    Memory memory;
    LoadMemory(memory, bytes);
    const std::string path = dir / "trailed.pcx";
    File file(path.c_str());
    ASSERT_TRUE(file.Open("cd") &&
                file.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())) && file.Close());
    ASSERT_TRUE(file.Open("r"));
    for (BaseFileIO* stream :
         {static_cast<BaseFileIO*>(&memory), static_cast<BaseFileIO*>(&file)}) {
      BaseImage image;
      ASSERT_TRUE(ReadPcxFile(image, *stream)) << c.what;
      EXPECT_EQ(stream->Tell(), static_cast<std::int32_t>(c.pixelBytes)) << c.what;
      if (trailed) {
        char trailer[7] = {};
        EXPECT_EQ(stream->Read(trailer, 7), 7) << c.what;
        EXPECT_EQ(std::string(trailer, 7), "TRAILER") << c.what;
      }
      if (image.GetType() == IMAGE_24BIT && c.pcx.size() > 5000) {
        EXPECT_EQ(image.GetRows()[99][3 * 99 + 2], (99 + 2 * 99 + 100) % 192) << c.what;
        EXPECT_EQ(image.GetRows()[41][3 * 7 + 1], (7 + 2 * 41 + 50) % 192) << c.what;
      }
    }
    EXPECT_TRUE(file.Close());
  }
  EXPECT_FALSE(HasError());
}

TEST_F(PcxFileTest, CorruptCopiesAreRefused) {
  const std::string line = Bytes({0xAA, 0x80, 0x77});
  const std::string good = Header(1, 1, 0, 0, 8, 1, 3) + line + line;
  const std::string eightBit =
      Header(8, 1, 0, 0, 1, 0, 2) + Bytes({1, 2}) + "\x0C" + std::string(768, '\0');
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"maker byte", std::string("\x0B") + good.substr(1), ImageError(ERR_BAD_FORMAT)},
      {"not run-length coded", good.substr(0, 2) + std::string(1, '\0') + good.substr(3),
       ImageError(ERR_BAD_FORMAT)},
      {"2 bits", Header(2, 1, 0, 0, 8, 1, 3) + line + line, ImageError(ERR_BAD_FORMAT)},
      {"8 bits in two planes", Header(8, 2, 0, 0, 8, 1, 9) + line, ImageError(ERR_BAD_FORMAT)},
      {"no palette marker", eightBit.substr(0, 130) + "\x0B" + eightBit.substr(131),
       ImageError(ERR_BAD_FORMAT)},
      {"file too short for its palette", eightBit.substr(0, 200), ErrorMessage(ERR_READ)},
      {"line shorter than the row", Header(1, 1, 0, 0, 8, 1, 1) + line + line,
       ImageError(ERR_BAD_DATA)},
      {"zero line", Header(8, 3, 0, 0, 8, 1, 0) + line, ImageError(ERR_BAD_DATA)},
      {"xmax before xmin", Header(1, 1, 5, 0, 4, 1, 3) + line + line, ImageError(ERR_BAD_DATA)},
      {"ymax before ymin", Header(1, 1, 0, 3, 8, 1, 3) + line + line, ImageError(ERR_BAD_DATA)},
      {"run past the line", Header(1, 1, 0, 0, 8, 1, 3) + Bytes({0xC4, 0}) + line,
       ImageError(ERR_BAD_DATA)},
      {"data cut short", good.substr(0, good.size() - 1), ErrorMessage(ERR_READ)},
      {"far more rows than bytes", Header(8, 3, 0, 0, 999, 9999, 1000) + line,
       ErrorMessage(ERR_READ)},
      {"wider than an image may be", Header(1, 1, -30000, 0, 30000, 0, 7501) + line,
       ErrorMessage(ERR_NO_MEMORY)},
  };
  for (const Case& c : cases) {
    ClearError();
    BaseImage image;
    EXPECT_FALSE(Read(c.bytes, image)) << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.message)) << c.what;
  }
}

}  // namespace
