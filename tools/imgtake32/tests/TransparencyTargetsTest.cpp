// Pictures with alpha into targets without it: one rule for every source, the picture laid on
// a white page, as ImageMagick flattens it on white; a transparent pixel comes out white
// whatever its colour, from a PNG, a TIFF of either kind of alpha, a BMP file or a GIF file's
// transparent colour alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "tools/imgtake32/RunImgTake.h"
#include "tools/imgtake32/tests/ConverterReply.h"
#include "tools/imgtake32/tests/TiffTools.h"

namespace transparency_targets_test {

using imgtake32::test::Reply;
using imgtake32::test::RgbBytes;
using imgtake32::test::RunTiffTool;
using imgtake32::test::WriteFile;

constexpr int kBlock = 8;  // each pixel of the table a block of 8 x 8, so that JPEG keeps it
constexpr int kBlocks = 5;

// Red, green, blue and alpha of each block: transparent red, half black, half white, opaque,
// a quarter covered.
constexpr unsigned char kColour[kBlocks][4] = {
    {255, 0, 0, 0}, {0, 0, 0, 128}, {255, 255, 255, 128}, {10, 200, 30, 255}, {200, 100, 50, 64}};
// A GIF file's pixels are either transparent or opaque.
constexpr unsigned char kKeyed[kBlocks][4] = {
    {255, 0, 0, 0}, {0, 0, 0, 255}, {255, 255, 255, 255}, {10, 200, 30, 255}, {200, 100, 50, 255}};
constexpr unsigned char kGrey[kBlocks][2] = {{0, 0}, {0, 128}, {255, 128}, {100, 255}, {200, 64}};

// The raw samples of the blocks, `samples` of each pixel.
template <std::size_t Samples>
std::string RawBlocks(const unsigned char (&blocks)[kBlocks][Samples]) {
  std::string raw;
  for (int y = 0; y < kBlock; ++y)
    for (int x = 0; x < kBlock * kBlocks; ++x)
      raw.append(reinterpret_cast<const char*>(blocks[x / kBlock]), Samples);
  return raw;
}

// Red, green and blue of each block's middle pixel.
std::string Middles(const std::string& rgb) {
  std::string middles;
  for (int block = 0; block < kBlocks; ++block) {
    const std::size_t at = (kBlock / 2 * kBlock * kBlocks + block * kBlock + kBlock / 2) * 3;
    middles += rgb.size() >= at + 3 ? rgb.substr(at, 3) : "???";
  }
  return middles;
}

// Whether every byte lies within `slack` of the other's.
bool Near(const std::string& a, const std::string& b, int slack) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i])) > slack)
      return false;
  return true;
}

class TransparencyTargetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = imgtake32::test::MissingTiffTool();
    if (!missing.empty()) GTEST_SKIP() << missing << " missing";
    ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
  }

  // A source made by ImageMagick from raw samples of the layout (rgba, graya) with the options.
  std::string Source(const std::string& raw, const std::string& layout, const std::string& name,
                     const std::vector<std::string>& options) {
    WriteFile(temp / "raw", raw);
    std::vector<std::string> args = {
        "-size", std::to_string(kBlock * kBlocks) + "x" + std::to_string(kBlock), "-depth", "8",
        layout + ":" + (temp / "raw")};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(temp / name);
    EXPECT_EQ(RunTiffTool("convert", args), "") << name;
    return temp / name;
  }
  // The block middles of a picture flattened on white by ImageMagick.
  std::string OnWhite(const std::string& source) {
    const std::string flat = temp / "flat.png";
    EXPECT_EQ(RunTiffTool("convert", {source, "-background", "white", "-flatten", flat}), "");
    return Middles(RgbBytes(flat));
  }

  platform::test::TempDir runtime;
  platform::test::TempDir temp;
};

TEST_F(TransparencyTargetsTest, EverySourceWithAlphaLiesOnWhiteInEveryTarget) {
  const std::string colour = RawBlocks(kColour);
  const std::string grey = RawBlocks(kGrey);
  const std::string keyed = RawBlocks(kKeyed);
  struct Picture {
    std::string reference;  // ImageMagick's flattening
    std::vector<std::string> sources;
  };
  const std::vector<Picture> pictures = {
      {OnWhite(Source(colour, "rgba", "colour.png", {})),
       {Source(colour, "rgba", "rgba.png", {}),
        Source(colour, "rgba", "palette.png", {"-type", "PaletteAlpha"}),
        Source(colour, "rgba", "straight.tif", {"-define", "tiff:alpha=unassociated"}),
        Source(colour, "rgba", "multiplied.tif", {"-define", "tiff:alpha=associated"}),
        Source(colour, "rgba", "planes.tif", {"-interlace", "plane"}),
        Source(colour, "rgba", "alpha.bmp", {"-define", "bmp:format=bmp4"})}},
      {OnWhite(Source(grey, "graya", "grey.png", {})),
       {Source(grey, "graya", "grey-alpha.png", {"-type", "GrayscaleAlpha"}),
        Source(grey, "graya", "grey-alpha.tif", {"-type", "GrayscaleAlpha"})}},
      {OnWhite(Source(keyed, "rgba", "keyed.png", {})), {Source(keyed, "rgba", "keyed.gif", {})}},
  };
  struct Target {
    const char* options;  // empty for none
    const char* name;
    int slack;      // from ImageMagick's flattening: its rounding, or JPEG's loss
    bool readBack;  // through the converter into a BMP file: ImageMagick 6 reads no indexed
                    // PSD file of its own, and no clipboard
  };
  const Target targets[] = {{"", "out.bmp", 1, false},     {"", "out.png", 1, false},
                            {"", "out.tif", 1, false},     {"", "out.psd", 1, true},
                            {"", "out.pic", 1, false},     {"", "CLIPBOARD", 1, true},
                            {"/Q100", "out.jpg", 4, false}};
  for (const Picture& picture : pictures) {
    std::string first;  // the first lossless target's pixels: every other is the same
    for (const std::string& source : picture.sources) {
      for (const Target& t : targets) {
        const std::string name = source + " to " + t.name;
        const std::string target = std::string(t.name) == "CLIPBOARD" ? t.name : temp / t.name;
        std::vector<std::string> words = {source, target};
        if (*t.options != '\0') words.insert(words.begin(), t.options);
        ASSERT_EQ(RunImgTake(words), 0) << name << " " << Big5(Reply()).bytes;
        std::string written = target;
        if (t.readBack) {
          written = temp / "back.bmp";
          ASSERT_EQ(RunImgTake({target, written}), 0) << name;
        }
        const std::string middles = Middles(RgbBytes(written));
        EXPECT_TRUE(Near(middles, picture.reference, t.slack)) << name;
        if (t.slack > 1) continue;
        if (first.empty()) first = middles;
        EXPECT_EQ(middles, first) << name;
      }
    }
  }
}

}  // namespace transparency_targets_test
