// The converter's runs on real files and the clipboard store: the reply, the written file as
// ImageMagick and libtiff's tools see it, and each failure's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/ClipboardStore.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "tools/imgtake32/ClipboardImage.h"
#include "tools/imgtake32/RunImgTake.h"
#include "tools/imgtake32/tests/ConverterReply.h"
#include "tools/imgtake32/tests/PictureBytes.h"

namespace {

using platform::test::ReadWholeFile;
using platform::test::RunToolCapturing;

using imgtake32::test::Reply;
using imgtake32::test::WriteFile;

// The CRC of a PNG chunk (type and data), bit by bit.
std::uint32_t PngCrc(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

class ImgTakeRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::test::OnPath("convert") || !platform::test::OnPath("tiffinfo"))
      GTEST_SKIP() << "ImageMagick or libtiff's tools missing";
    ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
    // A colour picture and a one-bit one, made by ImageMagick.
    Magick({"-size", "40x30", "gradient:red-blue", "-type", "TrueColor",
            "BMP3:" + (temp / "rgb.bmp")});
    Magick({"-size", "40x30", "xc:white", "-fill", "black", "-draw", "circle 20,15 28,20",
            "-monochrome", "BMP3:" + (temp / "mono.bmp")});
    Magick({temp / "rgb.bmp", temp / "a.pcx"});
    // An odd width of 7 colours and 4 bits a pixel, and one of 200 colours and 8 bits.
    Magick({"-size", "7x5", "gradient:red-blue", "-colors", "7", "BMP3:" + (temp / "odd.bmp")});
    Magick({"-size", "40x30", "gradient:red-blue", "-colors", "200", "BMP3:" + (temp / "p8.bmp")});
  }

  void Magick(std::vector<std::string> args) {
    args.insert(args.begin(), "/usr/bin/convert");
    ASSERT_EQ(RunToolCapturing(args).status, 0) << args[1];
  }
  // Pixels that differ between two files, as ImageMagick counts them; -1 when it cannot.
  int Differences(const std::string& a, const std::string& b) {
    const auto run = RunToolCapturing({"/usr/bin/compare", "-metric", "AE", a, b, "null:"});
    return run.status == 0 ? std::stoi(run.err) : -1;
  }
  // What ImageMagick says of a file, its resolution in `units` where they are given.
  std::string Identify(const std::string& format, const std::string& path,
                       const char* units = nullptr) {
    std::vector<std::string> args{"/usr/bin/identify", "-format", format, path};
    if (units != nullptr) args.insert(args.begin() + 1, {"-units", units});
    return RunToolCapturing(args).out;
  }
  int Run(const std::vector<std::string>& words) { return RunImgTake(words); }
  // An IOCA file's points across and down, after its size parameter's unit base.
  std::string IocaPoints(const std::string& path) {
    const std::string ica = ReadWholeFile(path);
    if (ica.size() <= 12) return "<short>";
    const auto points = [&ica](std::size_t at) {
      return std::to_string(static_cast<unsigned char>(ica[at]) << 8 |
                            static_cast<unsigned char>(ica[at + 1]));
    };
    return points(8) + " " + points(10);
  }

  platform::test::TempDir runtime;
  platform::test::TempDir temp;
};

TEST_F(ImgTakeRunTest, WritesEachFormatThatImageMagickReadsBack) {
  struct Case {
    std::vector<std::string> words;  // options, then the target's name
    const char* source;
    const char* identified;  // format and depth
    bool lossless;
  };
  const Case cases[] = {
      {{"b.bmp"}, "a.pcx", "BMP3 8", true},
      {{"b.png"}, "rgb.bmp", "PNG 8", true},
      {{"/Q90", "b.jpg"}, "rgb.bmp", "JPEG 8", false},
      {{"b.tif"}, "rgb.bmp", "TIFF 8", true},
      {{"b.tif"}, "mono.bmp", "TIFF 1", true},
      {{"/C5", "b.tif"}, "mono.bmp", "TIFF 8", false},
      {{"b.psd"}, "rgb.bmp", "PSD 8", true},
      {{"b.psd"}, "mono.bmp", "PSD 1", true},
      {{"b.pic"}, "rgb.bmp", "PICT 8", true},
      {{"b.pic"}, "mono.bmp", "PICT 8", true},
      {{"b.pic"}, "odd.bmp", "PICT 8", true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = c.words;
    words.back() = temp / words.back();
    words.insert(words.end() - 1, temp / c.source);
    ASSERT_EQ(Run(words), 0) << words.back() << " " << Big5(Reply()).bytes;
    EXPECT_EQ(Reply(), "ok");
    EXPECT_EQ(Identify("%m %z", words.back()), c.identified) << words.back();
    if (c.lossless) {
      EXPECT_EQ(Differences(temp / c.source, words.back()), 0) << words.back();
    }
  }
}

TEST_F(ImgTakeRunTest, TiffSelectorsChooseTheCompression) {
  struct Case {
    const char* options;
    const char* source;
    const char* compression;
  };
  const Case cases[] = {
      {"/C0", "mono.bmp", "None"},          {"/C1", "mono.bmp", "CCITT Group 3"},
      {"/C2", "mono.bmp", "CCITT Group 3"}, {"/C3", "mono.bmp", "CCITT Group 4"},
      {"/C4", "mono.bmp", "CCITT RLE"},     {"/C2", "rgb.bmp", "None"},
      {"/C5", "rgb.bmp", "JPEG"},
  };
  for (const Case& c : cases) {
    const std::string target = temp / "fax.tif";
    ASSERT_EQ(Run({c.options, temp / c.source, target}), 0) << c.options;
    const std::string info = RunToolCapturing({"/usr/bin/tiffinfo", target}).out;
    EXPECT_NE(info.find(std::string("Compression Scheme: ") + c.compression + "\n"),
              std::string::npos)
        << c.options << " " << c.source << "\n"
        << info;
    const bool twoD = info.find("2-d encoding") != std::string::npos;
    EXPECT_EQ(twoD, std::string(c.options) == "/C2" && std::string(c.source) == "mono.bmp") << info;
    if (std::string(c.compression) != "JPEG") {
      EXPECT_EQ(Differences(temp / c.source, target), 0) << c.options;
    }
  }
}

TEST_F(ImgTakeRunTest, PsdPromotesFourBitPicturesOnly) {
  // The mode word of the header: 1 bitmap, 2 indexed, 3 RGB; then the channel count.
  struct Case {
    const char* source;
    const char* depth;  // of the source, as ImageMagick sees it
    int mode;
    int channels;
  };
  const Case cases[] = {{"odd.bmp", "4", 3, 3}, {"p8.bmp", "8", 2, 1}, {"mono.bmp", "1", 0, 1}};
  for (const Case& c : cases) {
    ASSERT_EQ(Identify("%z", temp / c.source), c.depth) << c.source;
    ASSERT_EQ(Run({temp / c.source, temp / "out.psd"}), 0) << c.source;
    const std::string psd = ReadWholeFile(temp / "out.psd");
    ASSERT_GE(psd.size(), 26U);
    EXPECT_EQ(psd[25], c.mode) << c.source;
    EXPECT_EQ(psd[13], c.channels) << c.source;
    ASSERT_EQ(Run({temp / "out.psd", temp / "back.bmp"}), 0) << c.source;
    EXPECT_EQ(Differences(temp / c.source, temp / "back.bmp"), 0) << c.source;
  }
}

TEST_F(ImgTakeRunTest, ReadsThePsdAndPictFilesOfOtherPrograms) {
  Magick({temp / "rgb.bmp", temp / "im.psd"});
  Magick({temp / "mono.bmp", "-compress", "none", temp / "raw.psd"});
  Magick({temp / "rgb.bmp", temp / "im.pict"});
  Magick({temp / "p8.bmp", "-type", "Palette", temp / "indexed.pict"});
  Magick({temp / "rgb.bmp", "-resize", "64x48!", temp / "wide.pict"});
  for (const char* file : {"im.psd", "raw.psd", "im.pict", "indexed.pict", "wide.pict"}) {
    ASSERT_EQ(Run({temp / file, temp / "back.png"}), 0) << file << " " << Big5(Reply()).bytes;
    EXPECT_EQ(Differences(temp / file, temp / "back.png"), 0) << file;
  }
  if (platform::test::OnPath("ppmtopict")) {
    const auto ppm = RunToolCapturing({"/usr/bin/convert", temp / "p8.bmp", "ppm:-"});
    WriteFile(temp / "p8.ppm", ppm.out);
    const auto pict = RunToolCapturing(
        {"/bin/sh", "-c", "ppmtopict \"$1\" > \"$2\"", "sh", temp / "p8.ppm", temp / "pp.pict"});
    ASSERT_EQ(pict.status, 0) << pict.err;
    ASSERT_EQ(Run({temp / "pp.pict", temp / "back.png"}), 0);
    EXPECT_EQ(Differences(temp / "p8.bmp", temp / "back.png"), 0);
  }
}

TEST_F(ImgTakeRunTest, IocaRoundTripKeepsEveryPixelOfBothCodings) {
  // One-bit pictures: an odd width of noise, and A4 pages at 200 and 300 dpi.
  Magick({"-size", "1001x37", "xc:gray50", "+noise", "Random", "-threshold", "50%", "-monochrome",
          "BMP3:" + (temp / "noise.bmp")});
  const std::pair<const char*, const char*> pages[] = {{"a4-200.bmp", "1654x2339"},
                                                       {"a4-300.bmp", "2480x3508"}};
  for (const auto& [name, size] : pages) {
    Magick({"-size", size, "xc:white", "-fill", "black", "-draw", "circle 800,1100 1300,1500",
            "-draw", "rectangle 100,100 1500,140", "-draw", "line 0,2000 1600,2300", "-draw",
            "polygon 100,300 900,420 300,900", "-monochrome", "BMP3:" + (temp / name)});
  }
  // ImageMagick compares the first coding's pictures with the sources (a page takes it
  // seconds); the second's must then be the same file.
  for (const char* source : {"mono.bmp", "noise.bmp", "a4-200.bmp", "a4-300.bmp"}) {
    for (const auto& [options, compression] : {std::pair{"/C0", '\x80'}, {"/C1", '\x82'}}) {
      const std::string name = std::string(source) + " " + options;
      const std::string back = temp / (std::string(options + 1) + ".bmp");
      ASSERT_EQ(Run({options, temp / source, temp / "page.ica"}), 0)
          << name << " " << Big5(Reply()).bytes;
      const std::string ica = ReadWholeFile(temp / "page.ica");
      ASSERT_GT(ica.size(), 18U);
      EXPECT_EQ(ica[18], compression) << name;
      ASSERT_EQ(Run({temp / "page.ica", back}), 0) << name << " " << Big5(Reply()).bytes;
    }
    EXPECT_EQ(Identify("%z", temp / "C0.bmp"), "1") << source;
    EXPECT_EQ(Differences(temp / source, temp / "C0.bmp"), 0) << source;
    EXPECT_EQ(ReadWholeFile(temp / "C1.bmp"), ReadWholeFile(temp / "C0.bmp")) << source;
  }
}

TEST_F(ImgTakeRunTest, EachDirectionKeepsItsResolution) {
  // A fax page at the standard 204 x 98 dpi made by ImageMagick, and a segment of 2000 x 1000
  // points per ten inches.
  Magick({temp / "mono.bmp", "-density", "204x98", "-units", "PixelsPerInch", "-compress", "Group4",
          temp / "fax.tif"});
  std::string tall = imgtake32::test::SmallSegment();
  tall.replace(10, 2, imgtake32::test::Bytes({0x03, 0xE8}));  // 1000 points down
  WriteFile(temp / "tall.ica", tall);
  struct Case {
    const char* options;
    const char* source;
    const char* target;
    const char* resolution;  // across and down: dots per inch, or IOCA's points per ten inches
  };
  const Case cases[] = {
      {"/C0", "fax.tif", "a.ica", "2040 980"},   {"/C1", "fax.tif", "a.ica", "2040 980"},
      {"/C3", "fax.tif", "a.tif", "204 98"},     {"/C0", "fax.tif", "a.bmp", "204 98"},
      {"/C0", "fax.tif", "a.png", "204 98"},     {"/C0", "tall.ica", "b.tif", "200 100"},
      {"/C0", "tall.ica", "b.bmp", "200 100"},   {"/C0", "tall.ica", "b.jpg", "200 100"},
      {"/C1", "tall.ica", "b.ica", "2000 1000"},
  };
  for (const Case& c : cases) {
    const std::string target = temp / c.target;
    ASSERT_EQ(Run({c.options, temp / c.source, target}), 0)
        << c.target << " " << Big5(Reply()).bytes;
    std::string resolution;
    if (std::string_view(c.target).ends_with(".ica")) {
      resolution = IocaPoints(target);
    } else {
      resolution = RunToolCapturing({"/usr/bin/identify", "-units", "PixelsPerInch", "-format",
                                     "%[fx:round(resolution.x)] %[fx:round(resolution.y)]", target})
                       .out;
    }
    EXPECT_EQ(resolution, c.resolution) << c.source << " to " << c.target;
  }
}

TEST_F(ImgTakeRunTest, ResolutionsInCentimetresAndTenthsKeepEachFormatsPrecision) {
  // A TIFF file of 80 x 77 dots a centimetre (203.2 x 195.58 dpi), a segment of 2045 x 1955
  // points per ten inches, and a fax page of whole dots per inch.
  Magick({temp / "mono.bmp", "-units", "PixelsPerCentimeter", "-density", "80x77", "-compress",
          "Group4", temp / "cm.tif"});
  ASSERT_NE(RunToolCapturing({"/usr/bin/tiffinfo", temp / "cm.tif"}).out.find("80, 77 pixels/cm"),
            std::string::npos);
  std::string tenths = imgtake32::test::SmallSegment();
  tenths.replace(8, 4, imgtake32::test::Bytes({0x07, 0xFD, 0x07, 0xA3}));
  WriteFile(temp / "tenths.ica", tenths);
  Magick({temp / "mono.bmp", "-density", "204x98", "-units", "PixelsPerInch", temp / "fax.tif"});
  struct Case {
    const char* source;  // a file of an earlier row, or of the above
    const char* target;
    const char* units;       // in which ImageMagick reads the target; IOCA's points when none
    const char* resolution;  // across and down
  };
  const Case cases[] = {
      // Written at each format's precision: IOCA's tenths of a dot per inch, JPEG's dots a
      // centimetre, the counts per metre of PNG and BMP, TIFF's inches.
      {"cm.tif", "a.ica", nullptr, "2032 1956"},
      {"cm.tif", "a.tif", "PixelsPerCentimeter", "80 77"},
      {"cm.tif", "a.png", "PixelsPerCentimeter", "80 77"},
      {"cm.tif", "a.jpg", "PixelsPerCentimeter", "80 77"},
      {"cm.tif", "a.bmp", "PixelsPerCentimeter", "80 77"},
      // Read back from each.
      {"a.tif", "b.ica", nullptr, "2032 1956"},
      {"a.png", "c.ica", nullptr, "2032 1956"},
      {"a.jpg", "d.tif", "PixelsPerCentimeter", "80 77"},  // grey: no IOCA
      {"a.bmp", "e.ica", nullptr, "2032 1956"},
      {"a.ica", "f.tif", "PixelsPerInch", "203.2 195.6"},
      // Tenths through a count per metre, whole dots per inch through PNG and JPEG.
      {"tenths.ica", "g.tif", "PixelsPerInch", "204.5 195.5"},
      {"tenths.ica", "g.png", nullptr, nullptr},
      {"g.png", "h.ica", nullptr, "2045 1955"},
      {"fax.tif", "w.png", nullptr, nullptr},
      {"w.png", "w.tif", "PixelsPerInch", "204 98"},
      {"fax.tif", "w.jpg", nullptr, nullptr},
      {"w.jpg", "v.tif", "PixelsPerInch", "204 98"},
  };
  for (const Case& c : cases) {
    const std::string target = temp / c.target;
    ASSERT_EQ(Run({temp / c.source, target}), 0) << c.target << " " << Big5(Reply()).bytes;
    if (c.resolution == nullptr) continue;
    const std::string resolution =
        c.units == nullptr ? IocaPoints(target)
                           : Identify("%[fx:resolution.x] %[fx:resolution.y]", target, c.units);
    EXPECT_EQ(resolution, c.resolution) << c.source << " to " << c.target;
  }
}

TEST_F(ImgTakeRunTest, CountsPerMetreBeyondWhatAnIntTimes254HoldsKeepTheirResolution) {
  // A BMP file's counts per metre around the largest whose tenths of a dot per inch an int
  // can multiply out, one that the converter itself writes from a TIFF file of 99,999 dots a
  // centimetre, and the largest.
  const auto pngCounts = [](const std::string& png) {
    const std::size_t at = png.find("pHYs");
    if (at == std::string::npos || png.size() < at + 12) return std::string("<none>");
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      x = x << 8 | static_cast<unsigned char>(png[at + 4 + i]);
      y = y << 8 | static_cast<unsigned char>(png[at + 8 + i]);
    }
    return std::to_string(x) + " " + std::to_string(y);
  };
  struct Case {
    std::uint32_t count;
    const char* tiff;  // the resolution as libtiff's tool lists it
  };
  const Case cases[] = {{8454660U, "214748, 214748 pixels/inch"},
                        {8454662U, "214748, 214748 pixels/inch"},
                        {9999900U, "253997, 253997 pixels/inch"},
                        {2147483647U, "5.45461e+07, 5.45461e+07 pixels/inch"}};
  const std::string bmp = ReadWholeFile(temp / "mono.bmp");
  for (const Case& c : cases) {
    const std::string count = std::to_string(c.count);
    std::string source = bmp;
    for (const std::size_t at : {38U, 42U})
      for (std::size_t i = 0; i < 4; ++i) source[at + i] = static_cast<char>(c.count >> (8 * i));
    WriteFile(temp / "dense.bmp", source);
    for (const char* target : {"dense.png", "dense.ica", "dense.tif"})
      ASSERT_EQ(Run({temp / "dense.bmp", temp / target}), 0) << count << " " << target;
    EXPECT_EQ(pngCounts(ReadWholeFile(temp / "dense.png")), count + " " + count);
    EXPECT_EQ(IocaPoints(temp / "dense.ica"), "32767 32767") << count;  // the field's largest
    const std::string info = RunToolCapturing({"/usr/bin/tiffinfo", temp / "dense.tif"}).out;
    EXPECT_NE(info.find(std::string("Resolution: ") + c.tiff + "\n"), std::string::npos)
        << count << "\n"
        << info;
  }
}

TEST_F(ImgTakeRunTest, ClipboardBothWaysKeepsTheOtherFormats) {
  const unsigned other = platform::RegisterClipboardFormat("Text");
  ASSERT_TRUE(platform::ClipboardOpen());
  ASSERT_TRUE(platform::ClipboardPut(other, std::string_view("keep", 5)));
  platform::ClipboardClose();

  EXPECT_EQ(Run({temp / "mono.bmp", "CLIPBOARD"}), 0);
  EXPECT_EQ(Reply(), "ok");
  EXPECT_TRUE(ClipboardHoldsImage());
  EXPECT_EQ(Run({"CLIPBOARD", temp / "back.png"}), 0);
  EXPECT_EQ(Reply(), "ok");
  EXPECT_EQ(Differences(temp / "mono.bmp", temp / "back.png"), 0);
  std::string kept;
  EXPECT_TRUE(platform::ClipboardGet(other, kept));
  EXPECT_EQ(kept, std::string("keep", 5));
}

TEST_F(ImgTakeRunTest, ProgramSaysOnStandardErrorWhenTheReplyCannotBeDelivered) {
  const std::string program = std::string(ZV_BIN_DIR) + "/imgtake32";
  // While this program holds the clipboard store, the converter cannot open it.
  ASSERT_TRUE(platform::ClipboardOpen());
  const auto held = RunToolCapturing({program, temp / "rgb.bmp", temp / "held.png"});
  platform::ClipboardClose();
  EXPECT_EQ(held.status, 1);
  EXPECT_EQ(held.err, platform::Big5ToUtf8("無法開啟剪貼簿") + "\n");
  const auto free = RunToolCapturing({program, temp / "rgb.bmp", temp / "free.png"});
  EXPECT_EQ(free.status, 0) << free.err;
  EXPECT_EQ(Reply(), "ok");
}

TEST_F(ImgTakeRunTest, FailuresReplyTheirReasonAndKeepTheTarget) {
  Magick({temp / "rgb.bmp", "-strip", temp / "whole.png"});
  const std::string whole = ReadWholeFile(temp / "whole.png");
  const std::string bmp = ReadWholeFile(temp / "rgb.bmp");
  WriteFile(temp / "cut.bmp", bmp.substr(0, bmp.size() / 2));
  // A PNG header that claims 20000 x 20000 pixels, above what is read.
  std::string huge = whole.substr(0, 33);
  huge.replace(16, 8, std::string("\0\0\x4E\x20\0\0\x4E\x20", 8));
  const std::uint32_t crc = PngCrc(huge.substr(12, 17));
  for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  WriteFile(temp / "huge.png", huge + whole.substr(33));
  WriteFile(temp / "noise.dat", "not a picture at all");
  ASSERT_EQ(Run({temp / "mono.bmp", temp / "whole.ica"}), 0);
  const std::string ica = ReadWholeFile(temp / "whole.ica");
  WriteFile(temp / "cut.ica", ica.substr(0, ica.size() - 3));
  WriteFile(temp / "noise.ica", "not a picture at all");
  WriteFile(temp / "kept.png", "old");
  WriteFile(temp / "readonly.png", "old");
  ASSERT_TRUE(platform::SetReadOnly(temp / "readonly.png", true));
  const std::string longPath = "/" + std::string(255, 'x');
  struct Case {
    std::vector<std::string> words;
    const char* reply;
  };
  const Case cases[] = {
      {{temp / "rgb.bmp"}, "參數不正確"},
      {{temp / "rgb.bmp", longPath}, "檔名太長"},
      {{temp / "rgb.bmp", temp / "b.tiff"}, "輸出檔名未有附屬檔名"},
      {{temp / "rgb.bmp", temp / "nopoint"}, "輸出檔名未有附屬檔名"},
      {{"CLIPBOARD", temp / "b.bmp"}, "剪貼薄上沒有影像資料"},
      {{temp / "missing.bmp", temp / "kept.png"}, "無法開啟檔案"},
      {{temp / "cut.bmp", temp / "kept.png"}, "無法讀取影像資料"},
      {{temp / "huge.png", temp / "kept.png"}, "影像資料大小異常"},
      {{temp / "noise.dat", temp / "kept.png"}, "不合法或未支援的影像格式"},
      {{temp / "cut.ica", temp / "kept.png"}, "無法讀取影像資料"},
      {{temp / "noise.ica", temp / "kept.png"}, "影像檔檔頭資料有誤"},
      {{temp / "rgb.bmp", temp / "b.ica"}, "目前影像無法存成該種影像檔格式"},
      {{temp / "rgb.bmp", temp / "b.gif"}, "不支援該種影像檔格式的輸出"},
      {{temp / "rgb.bmp", temp / "b.brk"}, "不支援該種影像檔格式的輸出"},
      {{temp / "rgb.bmp", temp / "no-dir/b.png"}, "無法建立檔案"},
      {{temp / "rgb.bmp", temp / "readonly.png"}, "無法建立檔案"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.words), 1) << c.words.back();
    EXPECT_EQ(Big5(Reply()), Big5(c.reply)) << c.words.back();
  }
  // Neither a failed load nor a failed save touches the file that was there.
  EXPECT_EQ(ReadWholeFile(temp / "kept.png"), "old");
  EXPECT_EQ(ReadWholeFile(temp / "readonly.png"), "old");
}

}  // namespace
