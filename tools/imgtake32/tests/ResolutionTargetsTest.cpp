// A picture's resolution through every target and back: each format keeps it to its own
// precision, and a count beyond the largest the format holds becomes that largest count, never
// a count wrapped round nor a default; ImageMagick reads the same from the files it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "tools/imgtake32/RunImgTake.h"
#include "tools/imgtake32/tests/ConverterReply.h"

namespace resolution_targets_test {

using imgtake32::test::Reply;
using imgtake32::test::WriteFile;
using platform::test::ReadWholeFile;

void PutLe(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::uint32_t LeAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;)
    value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
  return value;
}

// A one-bit BMP file of 8 x 4 pixels at the counts per metre: a picture every target takes.
std::string OneBitBmp(std::uint32_t acrossPerMetre, std::uint32_t downPerMetre) {
  std::string bmp = "BM";
  PutLe(bmp, 14 + 40 + 8 + 16, 4);  // file size
  PutLe(bmp, 0, 4);
  PutLe(bmp, 14 + 40 + 8, 4);  // the rows' offset
  PutLe(bmp, 40, 4);           // information header
  PutLe(bmp, 8, 4);            // width
  PutLe(bmp, 4, 4);            // height
  PutLe(bmp, 1, 2);            // planes
  PutLe(bmp, 1, 2);            // bits a pixel
  PutLe(bmp, 0, 4);            // no compression
  PutLe(bmp, 16, 4);
  PutLe(bmp, acrossPerMetre, 4);
  PutLe(bmp, downPerMetre, 4);
  PutLe(bmp, 2, 4);  // colours
  PutLe(bmp, 0, 4);
  bmp += std::string("\0\0\0\0\xFF\xFF\xFF\0", 8);  // black, white
  for (int y = 0; y < 4; ++y) bmp += std::string(y % 2 == 0 ? "\xAA\0\0\0" : "\x55\0\0\0", 4);
  return bmp;
}

// Dots per inch of a count per metre.
double Dpi(std::uint32_t perMetre) { return perMetre * 0.0254; }
// How far another reading of a count per metre may lie: the half of a count that stands for a
// tenth of a dot per inch (98 dpi is written as 3,858), or a float's precision.
double Slack(std::uint32_t perMetre) { return std::max(0.0127, Dpi(perMetre) * 1e-5); }

// The dots per inch across and down that ImageMagick reads from a file; none when it cannot.
std::vector<double> MagickDpi(const std::string& path) {
  const auto run =
      platform::test::RunToolCapturing({"/usr/bin/identify", "-format", "%x %y %U", path});
  double x = 0;
  double y = 0;
  char unit[40] = {};
  if (run.status != 0 || std::sscanf(run.out.c_str(), "%lf %lf %39s", &x, &y, unit) != 3) return {};
  const double scale = std::string(unit) == "PixelsPerCentimeter" ? 2.54 : 1;
  return {x * scale, y * scale};
}

class ResolutionTargetsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path())); }

  platform::test::TempDir runtime;
  platform::test::TempDir temp;
};

TEST_F(ResolutionTargetsTest, EachFormatKeepsItsLargestCount) {
  if (!platform::test::OnPath("identify")) GTEST_SKIP() << "ImageMagick missing";
  // JPEG counts 16 bits of dots per inch or per centimetre; PSD and PICT 16.16 bits of dots
  // per inch as signed readers read them, 32767.99998 at the most; IOCA tenths of a dot per
  // inch of 15 bits; BMP, PNG, TIFF and the clipboard's bitmap far more.
  constexpr std::uint32_t kJpegLargest = 6553500;   // 65,535 dots per centimetre
  constexpr std::uint32_t kFixedLargest = 1290079;  // 32,767.99998 dots per inch
  constexpr std::uint32_t kIocaLargest = 129004;    // 3,276.7 dots per inch
  struct Case {
    const char* name;
    std::uint32_t across;
    std::uint32_t down;
    std::uint32_t jpeg;  // what comes back of each format that cannot hold the counts
    std::uint32_t fixed;
    std::uint32_t ioca;
  };
  const Case cases[] = {
      {"fax 200 x 98 dpi", 7874, 3858, 0, 0, 0},
      {"80 a centimetre", 8000, 8000, 0, 0, 0},
      {"100,000 dpi", 3937008, 3937008, 3937000, kFixedLargest, kIocaLargest},
      {"6,600,000 a metre", 6600000, 6600000, kJpegLargest, kFixedLargest, kIocaLargest},
      {"8,454,662 a metre", 8454662, 8454662, kJpegLargest, kFixedLargest, kIocaLargest},
  };
  const char* targets[] = {"bmp", "png", "tif", "jpg", "psd", "pic", "ica", "CLIPBOARD"};
  for (const Case& c : cases) {
    const std::string source = temp / "source.bmp";
    WriteFile(source, OneBitBmp(c.across, c.down));
    for (const std::string format : targets) {
      const std::string name = std::string(c.name) + " through " + format;
      const std::string target = format == "CLIPBOARD" ? format : temp / ("out." + format);
      ASSERT_EQ(RunImgTake({source, target}), 0) << name << " " << Big5(Reply()).bytes;
      const std::string back = temp / "back.bmp";
      ASSERT_EQ(RunImgTake({target, back}), 0) << name << " " << Big5(Reply()).bytes;
      const std::string bmp = ReadWholeFile(back);
      std::uint32_t expected = 0;
      if (format == "jpg") expected = c.jpeg;
      if (format == "psd" || format == "pic") expected = c.fixed;
      if (format == "ica") expected = c.ioca;
      EXPECT_EQ(LeAt(bmp, 38), expected != 0 ? expected : c.across) << name;
      EXPECT_EQ(LeAt(bmp, 42), expected != 0 ? expected : c.down) << name;
      // ImageMagick reads the resolution of these formats as they were written.
      if (format == "pic" || format == "ica" || format == "CLIPBOARD") continue;
      const std::vector<double> magick = MagickDpi(target);
      ASSERT_EQ(magick.size(), 2U) << name;
      EXPECT_NEAR(magick[0], Dpi(LeAt(bmp, 38)), Slack(LeAt(bmp, 38))) << name;
      EXPECT_NEAR(magick[1], Dpi(LeAt(bmp, 42)), Slack(LeAt(bmp, 42))) << name;
    }
  }
}

TEST_F(ResolutionTargetsTest, PictHoldsItsResolutionWhereImageMagickPutsIt) {
  if (!platform::test::OnPath("convert")) GTEST_SKIP() << "ImageMagick missing";
  // ImageMagick's own picture of 200 x 98 dpi reads so, and the converter's gives the header
  // opcode the same counts.
  const std::string source = temp / "source.bmp";
  WriteFile(source, OneBitBmp(7874, 3858));
  const std::string magick = temp / "magick.pic";
  ASSERT_EQ(platform::test::RunToolCapturing({"/usr/bin/convert", source, "-density", "200x98",
                                              "-units", "PixelsPerInch", "PICT:" + magick})
                .status,
            0);
  ASSERT_EQ(RunImgTake({magick, temp / "back.bmp"}), 0) << Big5(Reply()).bytes;
  const std::string back = ReadWholeFile(temp / "back.bmp");
  EXPECT_EQ(LeAt(back, 38), 7874U);
  EXPECT_EQ(LeAt(back, 42), 3858U);
  ASSERT_EQ(RunImgTake({source, temp / "ours.pic"}), 0);
  // The header opcode's data: its version, a reserved word, the counts across and down.
  constexpr std::size_t kHeaderData = 512 + 2 + 8 + 4 + 2;
  EXPECT_EQ(ReadWholeFile(temp / "ours.pic").substr(kHeaderData, 12),
            ReadWholeFile(magick).substr(kHeaderData, 12));
}

}  // namespace resolution_targets_test
