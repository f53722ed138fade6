// Loading and writing images of formats that only the conversion program knows, with a
// stand-in converter that converts with ImageMagick and answers through the clipboard store;
// the pixels are checked against Qt's reader of the same files. Skipped without ImageMagick.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/Error.h"
#include "platform/FileSystem.h"
#include "platform/draw/tests/QtImageReader.h"
#include "render/ImageFile.h"
#include "render/ImageFormats.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

// Runs ImageFile's loading and writing through an outside converter and compares the results with
// what Qt reads from the same files. SetUp builds a private program directory with the converter
// script and its format list, points the environment at private directories, and only then loads
// the list. The format indexes below are positions in that list, so they change with the order of
// its lines. After a conversion the tests also look for files left in the temporary directory or
// beside the target.
constexpr int kPng = 0;
constexpr int kBmp = 1;
constexpr int kUnwritable = 2;

Picture QtPicture(const std::string& bytes, const char* format) {
  const platform::test::Image image = platform::test::ReadImageWithQt(bytes, format);
  Picture picture;
  picture.width = image.width;
  picture.height = image.height;
  // A platform colour keeps red in its lowest byte, so 0x0000FF becomes {255, 0, 0}.
  for (const platform::Colour c : image.pixels)
    picture.pixels.push_back({int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)});
  return picture;
}

// A 24-bit raster of a few colours in stripes.
void Paint(BaseImage& image, int width, int height) {
  ASSERT_TRUE(image.Create(IMAGE_24BIT, width, height, nullptr, 0, nullptr));
  for (int y = 0; y < height; ++y) {
    unsigned char* row = image.GetRows()[y];
    for (int x = 0; x < width; ++x) {
      // The cast keeps the low eight bits: at x = 8 the product is 320, stored as 64.
      row[3 * x] = static_cast<unsigned char>(x * 40);
      row[3 * x + 1] = static_cast<unsigned char>(y * 60);
      row[3 * x + 2] = static_cast<unsigned char>((x + y) % 2 ? 255 : 0);
    }
  }
}

class ImageConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip raised in SetUp also keeps the test body from running.
    if (!platform::test::NativeExists("/usr/bin/convert")) GTEST_SKIP() << "no ImageMagick";
    ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
    ASSERT_TRUE(platform::test::SetEnv("TMPDIR", temp.path()));
    // The caches are dropped after both variables are set, so that paths worked out from now on
    // lead to the private directories.
    platform::ResetFileSystemCaches();
    const std::string converter = programs / kImageConverterName;
    // The unnamed stream is closed at the end of this statement, so the script is complete before
    // it is made executable.
    std::ofstream(converter) << platform::test::ReadWholeFile(FixturePath("imgtake32-convert.sh"));
    ASSERT_TRUE(platform::test::MakeExecutable(converter));
    // Each line gives extension, output class and description. The line opening with a semicolon
    // is skipped, which leaves png, bmp and xcf as 0, 1 and 2.
    std::ofstream(programs / kImageConverterFormats)
        << "; the formats of the test converter\n"
        << "png 1 Portable Network Graphics\nbmp 4 Windows Bitmap\nxcf 1 GIMP image, read only\n";
    // The converter and its list must both be in place by now; with either one lacking, the
    // built-in formats would be loaded.
    LoadImageFormats(programs.path().c_str());
    ASSERT_EQ(ImageFormatCount(), 3);
    ClearError();
  }

  // What the private temporary directory holds (the program's own directory looked into).
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const std::string& name : temp.List()) {
      std::vector<platform::FileInfo> entries;
      // The rfind call at position 0 tests for the prefix. A name without it, or one that cannot
      // be listed as a directory, is itself a leftover; an empty program directory adds nothing.
      if (name.rfind("zavon-", 0) != 0 || !platform::ListDirectory(temp / name, "*", entries))
        names.push_back(name);
      for (const auto& entry : entries) names.push_back(name + "/" + entry.name);
    }
    return names;
  }

  platform::test::TempDir runtime;
  platform::test::TempDir temp;
  platform::test::TempDir programs;
  platform::test::TempDir work;
};

TEST_F(ImageConverterTest, LoadsAFormatOnlyTheConverterReads) {
  // A name that would turn into switches or a second word on a command line.
  const std::string source = work / "-x \"a b\".png";
  ImageFile written;
  Paint(written, 7, 5);
  // The PNG is made outside ImageFile: the raster goes out as a BMP, and ImageMagick turns that
  // into the source.
  ASSERT_TRUE(written.WriteToFile(96, (work / "plain.bmp").c_str(), kBmp));
  ASSERT_EQ(platform::test::RunTool({"/usr/bin/convert", work / "plain.bmp", source}), 0);

  ImageFile image;
  ASSERT_TRUE(image.SetSource(kPng, source.c_str()));
  ASSERT_TRUE(image.LoadFromSource()) << GetErrorText();
  EXPECT_TRUE(SamePixels(image, QtPicture(platform::test::ReadWholeFile(source), "PNG")));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
}

TEST_F(ImageConverterTest, WritesAFormatOnlyTheConverterWrites) {
  ImageFile image;
  Paint(image, 9, 4);
  const std::string target = work / "out \"1\".png";
  // The target already exists, so the write has to replace its old content.
  std::ofstream(target) << "the previous picture";
  ASSERT_TRUE(image.WriteToFile(300, target.c_str(), kPng)) << GetErrorText();
  EXPECT_TRUE(SamePixels(image, QtPicture(platform::test::ReadWholeFile(target), "PNG")));
  // The exact listing also catches a working file left beside the target.
  EXPECT_EQ(work.List(), std::vector<std::string>{"out \"1\".png"});
  EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
}

TEST_F(ImageConverterTest, AFailedConversionLeavesTheTargetAsItWas) {
  ImageFile image;
  Paint(image, 3, 3);
  const std::string target = work / "kept.xcf";
  std::ofstream(target) << "the previous picture";
  // The XCF entry is in the list, so the request gets as far as the converter, and the converter's
  // own message becomes the error text.
  EXPECT_FALSE(image.WriteToFile(300, target.c_str(), kUnwritable));
  EXPECT_STREQ(GetErrorText(), "cannot write XCF");
  EXPECT_EQ(platform::test::ReadWholeFile(target), "the previous picture");
  EXPECT_EQ(work.List(), std::vector<std::string>{"kept.xcf"});
  EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
}

TEST_F(ImageConverterTest, AMissingSourceFailsWithTheConvertersMessage) {
  ImageFile image;
  // SetSource accepts a path with no file behind it; the failure comes at loading.
  ASSERT_TRUE(image.SetSource(kPng, (work / "missing.png").c_str()));
  EXPECT_FALSE(image.LoadFromSource());
  EXPECT_STREQ(GetErrorText(), "cannot convert");
  EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
}

}  // namespace
