// TIFF pictures stored in tiles, beside the same pictures in strips: every depth reads as
// libtiff itself decodes it and keeps its depth, edge tiles that hold part of a tile
// included; a tile that cannot be read refuses the file, naming its page in a file of
// several, as libtiff's own tool refuses it; a tiled fax page keeps its Group 4 coding.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "tools/imgtake32/RunImgTake.h"
#include "tools/imgtake32/tests/ConverterReply.h"
#include "tools/imgtake32/tests/TiffTools.h"

namespace tiled_tiff_test {

using imgtake32::test::Differences;
using imgtake32::test::Directories;
using imgtake32::test::LibtiffRgb;
using imgtake32::test::Reply;
using imgtake32::test::RgbBytes;
using imgtake32::test::RunTiffTool;
using imgtake32::test::WriteFile;
using platform::test::ReadWholeFile;

constexpr int kTileOffsets = 324;
constexpr int kTileByteCounts = 325;

class TiledTiffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = imgtake32::test::MissingTiffTool();
    if (!missing.empty()) GTEST_SKIP() << missing << " missing";
    ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
  }

  // A picture made by ImageMagick: `picture` are the arguments that draw it.
  std::string Made(const std::string& name, std::vector<std::string> picture) {
    picture.push_back(temp / name);
    EXPECT_EQ(RunTiffTool("convert", picture), "") << name;
    return temp / name;
  }
  // A copy of a TIFF file made by libtiff's tiffcp with the options.
  std::string Copied(const std::string& source, const std::string& name,
                     std::vector<std::string> options) {
    options.insert(options.end(), {source, temp / name});
    EXPECT_EQ(RunTiffTool("tiffcp", options), "") << name;
    return temp / name;
  }
  // A one-bit drawing of 300 x 200 pixels, uncompressed in strips.
  std::string Drawing() {
    return Made("drawing.tif",
                {"-size", "300x200", "xc:white", "-fill", "black", "-draw",
                 "circle 150,100 180,140", "-monochrome", "-depth", "1", "-compress", "none"});
  }
  // A two-page Group 4 fax of the drawing whose second page is stored in tiles.
  std::string TwoPageFax() {
    const std::string page = Drawing();
    const std::string fax = Copied(page, "fax.tif", {"-c", "g4", "-s"});
    EXPECT_EQ(RunTiffTool("tiffcp", {"-a", "-c", "g4", "-t", "-w", "64", "-l", "64", page, fax}),
              "");
    return fax;
  }
  // The bits a pixel of a BMP file, as its information header gives them.
  static int BmpBits(const std::string& path) {
    const std::string bmp = ReadWholeFile(path);
    return bmp.size() < 30 ? -1 : static_cast<unsigned char>(bmp[28]) | bmp[29] << 8;
  }

  platform::test::TempDir runtime;
  platform::test::TempDir temp;
};

TEST_F(TiledTiffTest, EveryDepthKeepsItsBitsAndReadsAsLibtiffDecodesIt) {
  // 100 x 70 pixels in tiles of 16 x 16: the last tile of each row and of each column holds
  // part of a tile.
  const std::vector<std::string> plasma = {"-size", "100x70", "plasma:fractal", "-seed", "3"};
  const std::vector<std::string> grey = {"-size", "100x70", "gradient:white-black"};
  const auto with = [](std::vector<std::string> picture, std::vector<std::string> more) {
    picture.insert(picture.end(), more.begin(), more.end());
    return picture;
  };
  struct Case {
    const char* name;
    std::vector<std::string> picture;
    const char* stored;  // as tiffinfo lists the bits of a sample
    int bits;            // of the converter's BMP file
  };
  const Case cases[] = {
      {"bilevel",
       {"-size", "100x70", "xc:white", "-fill", "black", "-draw", "circle 50,35 60,50",
        "-monochrome", "-depth", "1"},
       "1",
       1},
      {"grey-2", with(grey, {"-depth", "2", "-type", "Grayscale"}), "2", 4},
      {"grey-4", with(grey, {"-depth", "4", "-type", "Grayscale"}), "4", 4},
      {"grey-8", with(grey, {"-depth", "8", "-type", "Grayscale"}), "8", 8},
      {"grey-16", with(grey, {"-depth", "16", "-type", "Grayscale"}), "16", 8},
      {"palette-2", with(plasma, {"-colors", "4", "-type", "Palette"}), "2", 4},
      {"palette-4", with(plasma, {"-colors", "12", "-type", "Palette"}), "4", 4},
      {"palette-8", with(plasma, {"-colors", "200", "-type", "Palette"}), "8", 8},
      {"rgb-8", with(plasma, {"-depth", "8", "-type", "TrueColor"}), "8", 24},
      {"rgb-16", with(plasma, {"-depth", "16", "-type", "TrueColor"}), "16", 24},
  };
  for (const Case& c : cases) {
    const std::string name = c.name;
    const std::string strips = Made(name + ".tif", c.picture);
    ASSERT_EQ(Directories(strips, {"Bits/Sample: "}), std::string(c.stored) + "\n") << name;
    const std::string reference = LibtiffRgb(strips, temp / "reference.tif");
    ASSERT_FALSE(reference.empty()) << name;
    const std::string tiles = Copied(strips, name + "-tiles.tif", {"-t", "-w", "16", "-l", "16"});
    for (const std::string& source : {strips, tiles}) {
      const std::string target = temp / "out.bmp";
      EXPECT_EQ(RunImgTake({source, target}), 0) << source;
      EXPECT_EQ(Big5(Reply()), Big5("ok")) << source;
      EXPECT_EQ(BmpBits(target), c.bits) << source;
      EXPECT_TRUE(RgbBytes(target) == reference) << source;
    }
  }
}

TEST_F(TiledTiffTest, ATileThatCannotBeReadRefusesTheFileNamingItsPage) {
  const std::string lzw =
      Copied(Made("rgb.tif", {"-size", "100x70", "plasma:fractal", "-seed", "5", "-depth", "8"}),
             "lzw.tif", {"-c", "lzw", "-t", "-w", "64", "-l", "32"});
  const std::string group4 =
      Copied(Drawing(), "g4.tif", {"-c", "g4", "-t", "-w", "64", "-l", "64"});
  const std::string fax = TwoPageFax();
  struct Source {
    const char* name;
    std::string path;
    int directory;  // the one of tiles
    const char* reply;
  };
  const Source sources[] = {
      {"lzw-rgb", lzw, 0, "無法讀取影像資料"},
      {"group4", group4, 0, "無法讀取影像資料"},
      {"fax-page-2", fax, 1, "來源影像檔第 2 頁：無法讀取影像資料"},
  };
  for (const Source& s : sources) {
    const std::string whole = ReadWholeFile(s.path);
    ASSERT_EQ(RunImgTake({s.path, temp / "whole.tif"}), 0) << s.name;
    const auto size = static_cast<std::uint32_t>(whole.size());
    struct Damage {
      const char* name;
      int tag;
      std::uint32_t value;
    };
    // The second tile's bytes begin past the end, or run far past it (as far as a count of
    // 16 bits reaches).
    for (const Damage& d : {Damage{"offset", kTileOffsets, size + 1000},
                            Damage{"count", kTileByteCounts, std::min(size * 16, 65535U)}}) {
      const std::string name = std::string(s.name) + " " + d.name;
      std::string damaged = whole;
      ASSERT_TRUE(imgtake32::test::SetTiffValue(damaged, s.directory, d.tag, 1, d.value)) << name;
      const std::string source = temp / "damaged.tif";
      const std::string target = temp / "out.png";
      WriteFile(source, damaged);
      EXPECT_NE(RunTiffTool("tiffcp", {source, temp / "copy.tif"}), "") << name;
      EXPECT_EQ(RunImgTake({source, target}), 1) << name;
      EXPECT_EQ(Big5(Reply()), Big5(s.reply)) << name;
      EXPECT_FALSE(platform::test::NativeExists(target)) << name;
    }
  }
}

TEST_F(TiledTiffTest, ATiledFaxPageKeepsOneBitAndItsGroup4Coding) {
  const std::string fax = TwoPageFax();
  const std::string target = temp / "out.tif";
  ASSERT_EQ(RunImgTake({"/C3", fax, target}), 0) << Big5(Reply()).bytes;
  EXPECT_EQ(Directories(target, {"Bits/Sample: ", "Compression Scheme: "}),
            "1 CCITT Group 4\n1 CCITT Group 4\n");
  for (const char* page : {"[0]", "[1]"}) EXPECT_EQ(Differences(fax + page, target + page), 0);
}

}  // namespace tiled_tiff_test
