// Writing a picture as JPEG: done here, never by the conversion program (whose stand-in
// cannot even be started), and read back by Qt's reader with the picture's size and
// colours; a raster that cannot be written leaves the target as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "platform/draw/tests/QtImageReader.h"
#include "render/ImageFile.h"
#include "render/ImageFormats.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

constexpr int kJpg = 1;
constexpr Rgb kLeft{220, 30, 30};
constexpr Rgb kRight{20, 40, 200};

bool Near(platform::Colour read, const Rgb& want) {
  const int got[] = {int(read & 0xFF), int(read >> 8 & 0xFF), int(read >> 16 & 0xFF)};
  return std::abs(got[0] - want.r) <= 24 && std::abs(got[1] - want.g) <= 24 &&
         std::abs(got[2] - want.b) <= 24;
}

// 32 x 16 pixels, the left half one colour and the right half another, as a 24-bit raster
// or as a planar one of a two-colour palette.
void Paint(BaseImage& image, int type) {
  const unsigned char palette[] = {kLeft.r, kLeft.g, kLeft.b, kRight.r, kRight.g, kRight.b};
  ASSERT_TRUE(image.Create(IMAGE_24BIT, 32, 16, nullptr, 0, nullptr));
  for (int y = 0; y < 16; ++y) {
    unsigned char* row = image.GetRows()[y];
    for (int x = 0; x < 32; ++x) {
      const Rgb& c = x < 16 ? kLeft : kRight;
      row[3 * x] = static_cast<unsigned char>(c.r);
      row[3 * x + 1] = static_cast<unsigned char>(c.g);
      row[3 * x + 2] = static_cast<unsigned char>(c.b);
    }
  }
  if (type != IMAGE_24BIT) {
    ASSERT_TRUE(image.Convert(type, CONVERT_NEAREST, 2, palette));
  }
}

class ImageJpegTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list names the conversion program, which is there but cannot run.
    std::ofstream(programs / kImageConverterName) << "not a program";
    std::ofstream(programs / kImageConverterFormats) << "bmp 4 Windows Bitmap\njpg 1 JPEG\n";
    LoadImageFormats(programs.path().c_str());
    ASSERT_EQ(ImageFormatCount(), 2);
    ClearError();
  }
  platform::test::TempDir programs;
  platform::test::TempDir work;
};

TEST_F(ImageJpegTest, APictureIsWrittenHereOverTheTarget) {
  for (const int type : {int(IMAGE_24BIT), int(IMAGE_4BIT_PLANAR)}) {
    SCOPED_TRACE(type);
    ImageFile image;
    Paint(image, type);
    const std::string target = work / "out.jpg";
    std::ofstream(target) << "the previous picture";
    ASSERT_TRUE(image.WriteToFile(300, target.c_str(), kJpg)) << GetErrorText();
    const platform::test::Image read =
        platform::test::ReadImageWithQt(platform::test::ReadWholeFile(target), "JPEG");
    ASSERT_EQ(read.width, 32);
    ASSERT_EQ(read.height, 16);
    EXPECT_TRUE(Near(read.At(4, 8), kLeft));
    EXPECT_TRUE(Near(read.At(27, 8), kRight));
    // The raster keeps its own order of colours.
    EXPECT_EQ(PixelColour(image, 0, 0), kLeft);
    EXPECT_EQ(work.List(), std::vector<std::string>{"out.jpg"});
  }
}

TEST_F(ImageJpegTest, ARasterThatCannotBeWrittenLeavesTheTarget) {
  ImageFile empty;
  const std::string target = work / "kept.jpg";
  std::ofstream(target) << "the previous picture";
  EXPECT_FALSE(empty.WriteToFile(300, target.c_str(), kJpg));
  EXPECT_TRUE(HasError());
  EXPECT_EQ(platform::test::ReadWholeFile(target), "the previous picture");
  EXPECT_EQ(work.List(), std::vector<std::string>{"kept.jpg"});
}

}  // namespace
