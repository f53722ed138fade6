// TIFF sources as offices receive them: faxes of several pages, each page at its own
// resolution, and pictures stored in tiles. Every page reaches a TIFF or IOCA target in order;
// a target that holds one picture refuses the source by its page count; tiles are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "tools/imgtake32/RunImgTake.h"
#include "tools/imgtake32/tests/ConverterReply.h"
#include "tools/imgtake32/tests/TiffTools.h"

namespace tiff_pages_test {

using imgtake32::test::Differences;
using imgtake32::test::Reply;
using imgtake32::test::WriteFile;
using platform::test::ReadWholeFile;
using platform::test::RunToolCapturing;

class TiffPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"convert", "compare", "tiffinfo", "tiffcp"})
      if (!platform::test::OnPath(tool)) GTEST_SKIP() << tool << " missing";
    ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
    // Three pages that differ, one bit a pixel.
    const char* drawings[] = {"circle 20,15 28,20", "rectangle 5,5 30,20", "line 0,0 39,29"};
    for (int page = 0; page < 3; ++page) {
      Magick({"-size", "40x30", "xc:white", "-fill", "black", "-draw", drawings[page],
              "-monochrome", "BMP3:" + PagePicture(page)});
    }
  }

  void Magick(std::vector<std::string> args) {
    args.insert(args.begin(), "/usr/bin/convert");
    const auto run = RunToolCapturing(args);
    ASSERT_EQ(run.status, 0) << args.back() << "\n" << run.err;
  }
  std::string PagePicture(int page) { return temp / ("page" + std::to_string(page) + ".bmp"); }
  // A Group 4 fax of the first pages, each at 204 dots per inch across and at the given
  // dots down.
  std::string Fax(const std::string& name, const std::vector<int>& down) {
    std::vector<std::string> args;
    for (std::size_t page = 0; page < down.size(); ++page) {
      args.insert(args.end(), {"(", PagePicture(static_cast<int>(page)), "-set", "density",
                               "204x" + std::to_string(down[page]), ")"});
    }
    args.insert(args.end(), {"-set", "units", "PixelsPerInch", "-compress", "Group4", temp / name});
    Magick(args);
    return temp / name;
  }
  // Each directory's resolution and compression, a line a directory.
  static std::string Directories(const std::string& path) {
    return imgtake32::test::Directories(path, {"Resolution: ", "Compression Scheme: "});
  }

  platform::test::TempDir runtime;
  platform::test::TempDir temp;
};

TEST_F(TiffPagesTest, EveryPageReachesATiffTargetAndNoOtherTargetDropsOne) {
  const std::vector<int> downs[] = {{98}, {98, 196}, {98, 196, 98}};
  const std::string oneFile = "來源影像檔共有 %d 頁，該種影像檔格式只能存一頁";
  const std::string clipboard = "來源影像檔共有 %d 頁，剪貼薄上只能放一頁影像";
  struct Target {
    const char* options;  // empty for none
    const char* name;
    const char* compression;  // of every page, for a target that holds pages
  };
  // An IOCA target holds each page as an image segment; it is read back into a TIFF file.
  const Target targets[] = {
      {"", "out.tif", "None"},    {"/C3", "out.tif", "CCITT Group 4"},
      {"/C1", "out.ica", "None"}, {"", "out.png", ""},
      {"", "out.bmp", ""},        {"/Q90", "out.jpg", ""},
      {"", "out.psd", ""},        {"", "out.pic", ""},
      {"", "CLIPBOARD", ""},
  };
  for (const std::vector<int>& down : downs) {
    const int count = static_cast<int>(down.size());
    const std::string source = Fax("fax" + std::to_string(count) + ".tif", down);
    for (const Target& t : targets) {
      const bool toClipboard = std::string(t.name) == "CLIPBOARD";
      const std::string target = toClipboard ? t.name : temp / t.name;
      const std::string name = std::to_string(count) + " pages to " + t.options + t.name;
      if (!toClipboard) WriteFile(target, "old");
      std::vector<std::string> words{source, target};
      if (*t.options != '\0') words.insert(words.begin(), t.options);
      const bool holdsPages = *t.compression != '\0';
      const bool whole = count == 1 || holdsPages;
      EXPECT_EQ(RunImgTake(words), whole ? 0 : 1) << name;
      std::string refusal = toClipboard ? clipboard : oneFile;
      refusal.replace(refusal.find("%d"), 2, std::to_string(count));
      EXPECT_EQ(Big5(Reply()), Big5(whole ? std::string("ok") : refusal)) << name;
      if (!whole && !toClipboard) {
        EXPECT_EQ(ReadWholeFile(target), "old") << name;
      }
      if (!holdsPages) continue;
      std::string pages = target;
      if (pages.size() > 4 && pages.substr(pages.size() - 4) == ".ica") {
        pages = temp / "back.tif";
        EXPECT_EQ(RunImgTake({target, pages}), 0) << name;
      }
      std::string expected;
      for (int page = 0; page < count; ++page) {
        expected += "204, " + std::to_string(down[page]) + " pixels/inch " + t.compression + "\n";
        const std::string index = "[" + std::to_string(page) + "]";
        EXPECT_EQ(Differences(source + index, pages + index), 0) << name << " page " << page;
      }
      EXPECT_EQ(Directories(pages), expected) << name;
    }
  }
}

TEST_F(TiffPagesTest, UncompressedTilesAreReadAsCompressedOnesAre) {
  Magick({"-size", "40x30", "gradient:red-blue", "-depth", "8", "-type", "TrueColor",
          temp / "rgb.tif"});
  Magick({"-size", "40x30", "gradient:white-black", "-depth", "8", "-type", "Grayscale",
          temp / "grey.tif"});
  Magick({"-size", "40x30", "gradient:red-blue", "-depth", "8", "-colors", "20", "-type", "Palette",
          temp / "palette.tif"});
  Magick({PagePicture(0), "-compress", "None", temp / "bilevel.tif"});
  for (const char* kind : {"bilevel", "grey", "rgb", "palette"}) {
    const std::string source = temp / (std::string(kind) + ".tif");
    const std::string tiled = temp / (std::string(kind) + "-tiled.tif");
    const auto copy = RunToolCapturing(
        {"/usr/bin/tiffcp", "-c", "none", "-t", "-w", "16", "-l", "16", source, tiled});
    ASSERT_EQ(copy.status, 0) << kind << "\n" << copy.err;
    // The same picture in strips is the reference: ImageMagick reads a colour map of 16-bit
    // values finer than a PNG file holds.
    const std::string reference = temp / (std::string(kind) + "-strips.png");
    const std::string target = temp / (std::string(kind) + ".png");
    ASSERT_EQ(RunImgTake({source, reference}), 0) << kind;
    EXPECT_EQ(RunImgTake({tiled, target}), 0) << kind;
    EXPECT_EQ(Big5(Reply()), Big5("ok")) << kind;
    EXPECT_EQ(Differences(reference, target), 0) << kind;
  }
}

}  // namespace tiff_pages_test
