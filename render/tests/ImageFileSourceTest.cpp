// Loading an image from its source file and writing it as a file, with the built-in formats
// (no conversion program).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/Error.h"
#include "render/ImageFile.h"
#include "render/ImageFormats.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

// Loads fixture pictures and writes one back, using just the readers and the writer that need no
// converter. Each test first calls LoadImageFormats(nullptr), which puts the built-in list in
// place, and these indexes are positions in that list. Files are written in a temporary directory
// and read again through a second ImageFile.
constexpr int kBmp = 1;
constexpr int kGif = 2;
constexpr int kPcx = 4;

TEST(ImageFileSourceTest, LoadsEachBuiltInFormatByItsReader) {
  LoadImageFormats(nullptr);
  const struct {
    int format;
    const char* file;
  } cases[] = {{kBmp, "bmp24.bmp"},
               {kGif, "gif-c16.gif"},
               {kPcx, "pcx24.pcx"},
               {ImageFile::kNoFormat, "bmp8.bmp"}};
  // The last case names no format, so the reader has to be found without an index.
  for (const auto& c : cases) {
    ImageFile image;
    ASSERT_TRUE(image.SetSource(c.format, FixturePath(c.file).c_str()));
    EXPECT_TRUE(image.LoadFromSource()) << c.file;
    int width = 0;
    int rows = 0;
    image.GetSize(width, rows);
    EXPECT_GT(width * rows, 0) << c.file;
  }
  // A given format decides the reader: BMP content announced as GIF is refused, not recognised.
  ImageFile wrongReader;
  ASSERT_TRUE(wrongReader.SetSource(kGif, FixturePath("bmp24.bmp").c_str()));
  EXPECT_FALSE(wrongReader.LoadFromSource());
}

TEST(ImageFileSourceTest, WritesBmpOverTheSourceAndRefusesOtherFormats) {
  LoadImageFormats(nullptr);
  platform::test::TempDir dir;
  const std::string path = dir / "picture.bmp";
  // A copy of the fixture is used because the test later writes over its own source.
  std::ofstream(path) << ReadFixture("bmp8.bmp");
  ImageFile image;
  ASSERT_TRUE(image.SetSource(kBmp, path.c_str()));
  ASSERT_TRUE(image.LoadFromSource());
  const Picture before = PictureOf(image);

  ClearError();
  // The built-in list gives GIF an output class of 0. The refusal comes without leaving even an
  // empty target file.
  EXPECT_FALSE(image.WriteToFile(300, (dir / "picture.gif").c_str(), kGif));
  EXPECT_STREQ(GetErrorText(), "影像資料格式不正確");
  EXPECT_EQ(dir.List(), std::vector<std::string>{"picture.bmp"});

  // Index -1 and no path: the source's own format and file.
  ASSERT_TRUE(image.WriteToFile(300, nullptr, -1));
  // A fresh object reads the file, so the pixels cannot come from the raster still held in memory.
  ImageFile again;
  ASSERT_TRUE(again.SetSource(kBmp, path.c_str()));
  ASSERT_TRUE(again.LoadFromSource());
  EXPECT_TRUE(SamePixels(again, before));
  EXPECT_EQ(dir.List(), std::vector<std::string>{"picture.bmp"});
}

}  // namespace
