// The document programs' side with the built converter and the shipped format list: the
// list keeps the built-in formats' indexes, and JPEG and Group 4 TIFF pictures load through
// the handshake; a picture is written as TIFF through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "render/ImageFile.h"
#include "render/ImageFormats.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

using platform::test::RunToolCapturing;

int FormatIndex(const char* extension) {
  for (int i = 0; i < ImageFormatCount(); ++i)
    if (std::string(ImageFormatExtension(i)) == extension) return i;
  return -1;
}

class ImageInsertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
    LoadImageFormats(ZV_BIN_DIR);
    ASSERT_FALSE(ImageConverterPath().empty());
  }
  void TearDown() override { LoadImageFormats(nullptr); }

  platform::test::TempDir runtime;
  platform::test::TempDir temp;
};

TEST_F(ImageInsertTest, ShippedListKeepsTheBuiltInIndexesAndWritesOnlyWhatIsWritten) {
  const char* const extensions[] = {"blk", "bmp", "gif", "zvi", "pcx",
                                    "jpg", "png", "tif", "psd", "pic"};
  const int classes[] = {0, 4, 0, 0, 0, 1, 1, 1, 1, 1};
  ASSERT_EQ(ImageFormatCount(), 10);
  for (int i = 0; i < 10; ++i) {
    int outputClass = -1;
    ASSERT_NE(ImageFormatName(i, outputClass), nullptr);
    EXPECT_STREQ(ImageFormatExtension(i), extensions[i]);
    EXPECT_EQ(outputClass, classes[i]) << extensions[i];
  }
}

TEST_F(ImageInsertTest, JpegAndGroup4TiffLoadThroughTheConverter) {
  if (!platform::test::OnPath("convert")) GTEST_SKIP() << "ImageMagick missing";
  ASSERT_EQ(
      RunToolCapturing({"/usr/bin/convert", "-size", "33x21", "gradient:red-blue", temp / "in.jpg"})
          .status,
      0);
  ASSERT_EQ(RunToolCapturing({"/usr/bin/convert", "-size", "50x40", "xc:white", "-fill", "black",
                              "-draw", "rectangle 5,5 20,30", "-monochrome", "-compress", "Group4",
                              temp / "in.tif"})
                .status,
            0);
  struct Case {
    const char* file;
    const char* extension;
    int width;
    int height;
  };
  for (const Case& c : {Case{"in.jpg", "jpg", 33, 21}, Case{"in.tif", "tif", 50, 40}}) {
    ImageFile image;
    ASSERT_TRUE(image.SetSource(FormatIndex(c.extension), (temp / c.file).c_str()));
    ASSERT_TRUE(image.LoadFromSource()) << c.file;
    int width = 0;
    int height = 0;
    image.GetSize(width, height);
    EXPECT_EQ(width, c.width) << c.file;
    EXPECT_EQ(height, c.height) << c.file;
  }
  // And back out through the converter as TIFF.
  ImageFile image;
  ASSERT_TRUE(image.SetSource(FormatIndex("tif"), (temp / "in.tif").c_str()));
  ASSERT_TRUE(image.LoadFromSource());
  ASSERT_TRUE(image.WriteToFile(300, (temp / "out.tif").c_str(), FormatIndex("tif")));
  const auto compare = RunToolCapturing(
      {"/usr/bin/compare", "-metric", "AE", temp / "in.tif", temp / "out.tif", "null:"});
  EXPECT_EQ(compare.err, "0");
}

TEST_F(ImageInsertTest, AFaxOfSeveralPagesIsRefusedWithItsPageCount) {
  // The document holds one picture; the converter's temporary BMP could hold only the first.
  if (!platform::test::OnPath("convert")) GTEST_SKIP() << "ImageMagick missing";
  ASSERT_EQ(RunToolCapturing({"/usr/bin/convert", "-size", "50x40", "xc:white", "xc:black",
                              "-monochrome", "-compress", "Group4", temp / "fax.tif"})
                .status,
            0);
  ImageFile image;
  ASSERT_TRUE(image.SetSource(FormatIndex("tif"), (temp / "fax.tif").c_str()));
  ClearError();
  EXPECT_FALSE(image.LoadFromSource());
  EXPECT_EQ(Big5(GetErrorText()), Big5("來源影像檔共有 2 頁，該種影像檔格式只能存一頁"));
  ClearError();
}

}  // namespace
