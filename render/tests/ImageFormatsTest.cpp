// The image-format list: the lines of imgtake.inf beside the conversion program, or the five
// built-in formats.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "render/ImageFormats.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace {

// Checks which formats the list offers for different program directories. ProgramDir lays out a
// directory with or without the converter and its list, LoadImageFormats reads it into a list
// shared by the whole program, and ListedFormats copies that list out for comparison. Each load
// replaces the former list, so a test has to load before it asks.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A program directory holding the conversion program (when asked) and its list (when given).
class ProgramDir {
 public:
  ProgramDir(bool program, const char* inf) {
    if (program) {
      WriteText(dir / kImageConverterName, "#!/bin/sh\nexit 0\n");
      platform::test::MakeExecutable(dir / kImageConverterName);
    }
    // A null pointer means no list file at all, which is not the same as an empty one.
    if (inf != nullptr) WriteText(dir / kImageConverterFormats, inf);
  }
  const char* path() const { return dir.path().c_str(); }

 private:
  platform::test::TempDir dir;
};

struct Listed {
  std::string name;
  std::string extension;
  int outputClass = -1;
};

std::vector<Listed> ListedFormats() {
  std::vector<Listed> out;
  for (int i = 0; i < ImageFormatCount(); ++i) {
    Listed format;
    // The name is null for an index outside the list, and a std::string cannot be made from null,
    // so the loop stays below the count. The same call fills in the output class.
    format.name = ImageFormatName(i, format.outputClass);
    format.extension = ImageFormatExtension(i);
    out.push_back(format);
  }
  return out;
}

TEST(ImageFormatsTest, InfLines) {
  // An entry needs an extension of at most four letters, a class from 0 to 4 and a space after the
  // class. Leading spaces are dropped and trailing ones kept in the description, which may be
  // empty. The name shows the extension in capitals, while the extension itself is stored in small
  // letters.
  struct Case {
    const char* line;
    const char* name;  // null: the line is skipped
    const char* extension;
    int outputClass;
  } cases[] = {
      {"tif 2 Tagged Image File", "TIF - Tagged Image File(*.tif)", "tif", 2},
      {"JPEG 1 JPEG影像檔", "JPEG - JPEG影像檔(*.jpeg)", "jpeg", 1},
      {"   png    4    Portable   ", "PNG - Portable   (*.png)", "png", 4},
      {"x 0 ", "X - (*.x)", "x", 0},
      {"tiffs 2 five letters", nullptr, nullptr, 0},
      {"tif Tagged Image File", nullptr, nullptr, 0},
      {"tif 5 class too high", nullptr, nullptr, 0},
      {"tif 2x no space after the class", nullptr, nullptr, 0},
      {"tif", nullptr, nullptr, 0},
      {"tif ", nullptr, nullptr, 0},
      {"; tif 2 a comment", nullptr, nullptr, 0},
      {"", nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    // A valid second line follows each case, so a skipped line is seen not to end the reading, and
    // the CR before the line feed must not end up in the name.
    ProgramDir dir(true, (std::string(c.line) + "\r\nbmp 4 last\n").c_str());
    LoadImageFormats(dir.path());
    const std::vector<Listed> formats = ListedFormats();
    const std::size_t expected = c.name != nullptr ? 2 : 1;
    ASSERT_EQ(formats.size(), expected) << c.line;
    EXPECT_EQ(formats.back().name, "BMP - last(*.bmp)") << c.line;
    EXPECT_EQ(ImageConverterPath(), dir.path() + std::string("/") + kImageConverterName);
    if (c.name == nullptr) continue;
    EXPECT_EQ(formats[0].name, c.name) << c.line;
    EXPECT_EQ(formats[0].extension, c.extension) << c.line;
    EXPECT_EQ(formats[0].outputClass, c.outputClass) << c.line;
  }
}

TEST(ImageFormatsTest, BuiltInFormatsWithoutTheProgramOrItsList) {
  // The order matters, because callers refer to formats by their position here.
  const std::vector<Listed> builtIn = {
      {"BLK - Turbo影像檔(*.blk)", "blk", 0},           {"BMP - Microsoft影像檔(*.bmp)", "bmp", 4},
      {"GIF - CompuServe Inc.影像檔(*.gif)", "gif", 0}, {"ZVI - Zavon影像檔(*.zvi)", "zvi", 0},
      {"PCX - PC Paintbrush影像檔(*.pcx)", "pcx", 0},
  };
  ProgramDir programOnly(true, nullptr);
  ProgramDir listOnly(false, "tif 2 Tagged\n");
  // The converter and its list count only together: either one alone gives the same result as an
  // empty or null directory.
  for (const char* dir :
       {programOnly.path(), listOnly.path(), "", static_cast<const char*>(nullptr)}) {
    LoadImageFormats(dir);
    const std::vector<Listed> formats = ListedFormats();
    ASSERT_EQ(formats.size(), builtIn.size());
    for (std::size_t i = 0; i < formats.size(); ++i) {
      EXPECT_EQ(formats[i].name, builtIn[i].name);
      EXPECT_EQ(formats[i].extension, builtIn[i].extension);
      EXPECT_EQ(formats[i].outputClass, builtIn[i].outputClass);
    }
    // The path stays empty even for the directory that does hold the program, since its list is
    // lacking.
    EXPECT_TRUE(ImageConverterPath().empty());
  }
  // 7 is no valid class, so finding it unchanged shows that a failed lookup leaves the output
  // alone.
  int outputClass = 7;
  EXPECT_EQ(ImageFormatName(5, outputClass), nullptr);
  EXPECT_EQ(ImageFormatName(-1, outputClass), nullptr);
  EXPECT_EQ(outputClass, 7);
  EXPECT_EQ(ImageFormatExtension(5), nullptr);
  // The search takes the full displayed name; the short form alone is not found and gives -1.
  EXPECT_EQ(FindImageFormat("PCX - PC Paintbrush影像檔(*.pcx)"), 4);
  EXPECT_EQ(FindImageFormat("PCX"), -1);
}

}  // namespace
