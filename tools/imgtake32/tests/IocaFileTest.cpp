// The IOCA reader on a small segment written out byte by byte and on copies that each break
// one thing; the writer's fields, its data fields of at most 65,535 bytes, and pictures of
// both codings read back pixel for pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/TiffCodec.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "tools/imgtake32/ImageDecoder.h"
#include "tools/imgtake32/ImageRasterView.h"
#include "tools/imgtake32/IocaFile.h"
#include "tools/imgtake32/RunImgTake.h"
#include "tools/imgtake32/TiffStrip.h"
#include "tools/imgtake32/tests/ConverterReply.h"
#include "tools/imgtake32/tests/PictureBytes.h"
#include "tools/imgtake32/tests/TiffTools.h"

namespace ioca_file_test {

using imgtake32::test::BrokenCopy;
using imgtake32::test::Bytes;
using imgtake32::test::NoisePicture;
using imgtake32::test::Pixels;
using imgtake32::test::SmallSegment;

// The data of a segment's image data fields, each checked to hold at most 65,535 bytes.
std::string DataOf(const std::string& segment, int& fields) {
  std::string data;
  fields = 0;
  // A data field is the code FE 92, a length of two bytes, high byte first, and that many bytes of
  // data, so 4 + length leads to the next field. The lengths are read as unsigned char because a
  // byte of 0x80 or more would turn negative where char is signed.
  for (std::size_t at = segment.find("\xFE\x92"); at + 4 <= segment.size();) {
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(segment[at + 2]) << 8 |
                                                 static_cast<unsigned char>(segment[at + 3]));
    data += segment.substr(at + 4, length);
    ++fields;
    at += 4 + length;
    if (segment.compare(at, 2, "\xFE\x92") != 0) break;
  }
  return data;
}

TEST(IocaReaderTest, ReadsASmallSegmentAndRefusesBrokenCopies) {
  BaseImage image;
  ImageError error = ImageError::kUnknown;
  platform::Resolution resolution;
  ASSERT_TRUE(IsIocaFile(SmallSegment()));
  ASSERT_TRUE(ReadIocaFile(SmallSegment(), image, resolution, error));
  // The top three bits of each data byte are a row: 0xA0 is 1010 0000 and gives #.#, 0x40 is 0100
  // 0000 and gives .#.
  EXPECT_EQ(Pixels(image), "#.#\n.#.\n");
  EXPECT_EQ(resolution, (platform::Resolution{200, 200}));

  // Offsets count from the start of SmallSegment: 12 and 14 are width and height, 18 the coding,
  // 25 the first data field's length, 28 the second data field. RowMissing turns that field into
  // another of the same five bytes, so the structure still holds and only a row is lacking, hence
  // kReadData and not kBadHeader.
  const BrokenCopy cases[] = {
      {"NotASegment", 0, Bytes({0x71}), ImageError::kBadHeader},
      {"NotAnImageObject", 4, Bytes({0x00}), ImageError::kBadHeader},
      {"UnknownField", 20, Bytes({0x9B}), ImageError::kBadHeader},
      {"ShortSizeParameter", 6, Bytes({0x08}), ImageError::kBadHeader},
      {"UnknownUnits", 7, Bytes({0x03}), ImageError::kBadHeader},
      {"NoWidth", 12, Bytes({0x00, 0x00}), ImageError::kBadSize},
      {"HeightBeyondTheField", 14, Bytes({0x80, 0x00}), ImageError::kBadSize},
      {"EightBitsAPoint", 22, Bytes({0x08}), ImageError::kBadFormat},
      {"IbmMmr", 18, Bytes({0x01}), ImageError::kUnsupportedFileCompression},
      {"OtherRecording", 19, Bytes({0xFE}), ImageError::kUnsupportedFileCompression},
      {"DataFieldBeyondEnd", 25, Bytes({0x7F, 0xFF}), ImageError::kReadData},
      {"RowMissing", 28, Bytes({0x97, 0x03, 0, 0, 0}), ImageError::kReadData},
      {"EndSegmentMissing", 35, Bytes({0x70}), ImageError::kBadHeader},
  };
  for (const BrokenCopy& c : cases) {
    EXPECT_FALSE(ReadIocaFile(c.Of(SmallSegment()), image, resolution, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
  // Group 4 data of no code that libtiff knows.
  std::string group4 = SmallSegment();
  // Byte 18 chooses the decoder, 0x82 for Group 4 and 0x80 below for modified Huffman. Bytes 27
  // and 32 are the single data bytes of the two fields; the same zeros have to be reported as
  // kG4Decode or kG3Decode according to the coding byte.
  group4[18] = '\x82';
  group4[27] = group4[32] = '\0';
  EXPECT_FALSE(ReadIocaFile(group4, image, resolution, error));
  EXPECT_EQ(error, ImageError::kG4Decode);
  group4[18] = '\x80';
  EXPECT_FALSE(ReadIocaFile(group4, image, resolution, error));
  EXPECT_EQ(error, ImageError::kG3Decode);
  // Cut anywhere, the segment lacks its end and is refused.
  for (std::size_t size = 0; size < SmallSegment().size(); ++size) {
    // The longest cut keeps 36 of the 37 bytes. A segment that stops early gives kReadData, while
    // the full-length copy with a wrong end code above gives kBadHeader.
    EXPECT_FALSE(ReadIocaFile(SmallSegment().substr(0, size), image, resolution, error)) << size;
    EXPECT_EQ(error, ImageError::kReadData) << size;
  }
}

TEST(IocaReaderTest, ResolutionOfEachDirectionAndUnitBase) {
  struct Case {
    int unitBase;
    int across;  // points of the unit
    int down;
    platform::Resolution resolution;
  };
  // Base 0 counts points over ten inches, base 1 over ten centimetres: 2040 / 10 is 204 dpi, and
  // 800 / 10 is 80 a centimetre, times 2.54 is 203.2 dpi. Fractions have to survive, as 2032
  // points show. Base 2 names no length to divide by, so both values become 0.
  const Case cases[] = {
      {0x00, 3000, 3000, {300, 300}},
      {0x00, 2000, 1000, {200, 100}},
      {0x00, 2040, 980, {204, 98}},
      {0x00, 2000, 0, {200, 200}},  // none down: square
      {0x00, 2032, 1956, {203.2, 195.6}},
      {0x01, 800, 770, {203.2, 195.58}},  // 80 and 77 dots a centimetre
      {0x01, 1181, 787, {299.974, 199.898}},
      {0x01, 787, 1181, {199.898, 299.974}},
      {0x02, 1, 2, {0, 0}},  // a ratio only
  };
  for (const Case& c : cases) {
    std::string segment = SmallSegment();
    // Byte 7 is the unit base and bytes 8 to 11 the two counts, high byte first: 3000 goes in as
    // 0B B8. Five bytes replace five, so the later fields keep their offsets.
    segment.replace(
        7, 5, Bytes({c.unitBase, c.across >> 8, c.across & 0xFF, c.down >> 8, c.down & 0xFF}));
    BaseImage image;
    ImageError error = ImageError::kUnknown;
    // No case expects -1, so the 0 x 0 of a bare ratio must have been stored by the reader.
    platform::Resolution resolution{-1, -1};
    ASSERT_TRUE(ReadIocaFile(segment, image, resolution, error)) << c.unitBase;
    EXPECT_EQ(resolution, c.resolution) << c.unitBase << " " << c.across << " " << c.down;
  }
}

TEST(IocaWriterTest, FieldsOfTheSegmentForEachCoding) {
  BaseImage image;
  NoisePicture(image, 9, 4, 1);
  for (const auto& [coding, compression] :
       {std::pair{StripCoding::kModifiedHuffman, 0x80}, std::pair{StripCoding::kGroup4, 0x82}}) {
    std::string bytes;
    ImageError error = ImageError::kUnknown;
    ASSERT_TRUE(WriteIocaFile(image, coding, {204, 98}, bytes, error));
    // The comparison stops after 26 bytes: 23 of fields, the data code and the length's high byte,
    // which is 0 because so small a picture codes to fewer than 256 bytes. The low byte varies
    // with the coded data and is left out.
    std::string fields = Bytes({0x70, 0x00,              // begin segment
                                0x91, 0x01, 0xFF,        // begin image content
                                0x94, 0x09, 0x00,        // image size: ten inches
                                0x07, 0xF8, 0x03, 0xD4,  // 2040 points across, 980 down
                                0x00, 0x09, 0x00, 0x04,  // 9 x 4
                                0x95, 0x02, 0x00, 0x01,  // encoding: the coding, rows inline
                                0x96, 0x01, 0x01,        // one bit a point
                                0xFE, 0x92, 0x00});      // data
    // Offset 18 is the coding byte, the only one of these that differs between the two passes; the
    // 0x00 in the list merely holds its place.
    fields[18] = static_cast<char>(compression);
    EXPECT_EQ(bytes.substr(0, 26), fields);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), Bytes({0x93, 0x00, 0x71, 0x00}));
    EXPECT_TRUE(IsIocaFile(bytes));
  }
}

TEST(IocaWriterTest, BothCodingsReadBackPixelForPixel) {
  struct Case {
    int width;
    int height;
  };
  // One pixel, widths beside a byte's edge, a page whose data takes several fields.
  const Case cases[] = {{1, 1}, {7, 3}, {9, 5}, {1001, 37}, {2000, 1500}};
  for (const Case& c : cases) {
    BaseImage image;
    NoisePicture(image, c.width, c.height, static_cast<unsigned>(c.width));
    for (const StripCoding coding : {StripCoding::kModifiedHuffman, StripCoding::kGroup4}) {
      const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) +
                               (coding == StripCoding::kGroup4 ? " G4" : " MH");
      std::string bytes;
      ImageError error = ImageError::kUnknown;
      ASSERT_TRUE(WriteIocaFile(image, coding, {200, 100}, bytes, error)) << name;
      int fields = 0;
      const std::string data = DataOf(bytes, fields);
      // Rounds up, so the writer may use no more fields than the data needs: 65,535 bytes give
      // (65535 + 65534) / 65535 = 1 and 65,536 give 2.
      EXPECT_EQ(fields, static_cast<int>(data.size() + 65534) / 65535) << name;
      // 23 bytes of fields come before the data, 4 of code and length with each data field, and 4
      // for the two end fields.
      EXPECT_EQ(bytes.size(), 23 + 4 * fields + data.size() + 4) << name;
      BaseImage back;
      platform::Resolution resolution;
      ASSERT_TRUE(ReadIocaFile(bytes, back, resolution, error)) << name;
      EXPECT_EQ(resolution, (platform::Resolution{200, 100})) << name;
      EXPECT_EQ(Pixels(back), Pixels(image)) << name;
    }
  }
}

TEST(IocaWriterTest, RefusesAPictureOfMoreThanOneBit) {
  BaseImage grey;
  const unsigned char row[] = {0, 1, 2};
  const unsigned char* rows[] = {row};
  const unsigned char palette[] = {0, 0, 0, 128, 128, 128, 255, 255, 255};
  ASSERT_TRUE(grey.Create(IMAGE_8BIT, 3, 1, rows, 3, palette));
  std::string bytes;
  ImageError error = ImageError::kUnknown;
  // Three greys do not fit one bit a point, and the writer has to refuse instead of reducing them.
  // As error starts at kUnknown, the writer itself must set the reason.
  EXPECT_FALSE(WriteIocaFile(grey, StripCoding::kGroup4, {200, 200}, bytes, error));
  EXPECT_EQ(error, ImageError::kCannotSaveAs);
}

TEST(IocaReaderTest, ReadsModifiedHuffmanRowsAfterEndOfLineCodes) {
  // libtiff's one-dimensional Group 3 coding puts an end-of-line code before each row.
  BaseImage image;
  NoisePicture(image, 50, 20, 7);
  const ImageRasterView view(image);
  std::string tiff;
  std::string data;
  ASSERT_TRUE(platform::EncodeTiff(*view.Get(), platform::TiffCompression::kGroup3, {}, tiff));
  ASSERT_TRUE(TiffStripBytes(tiff, data));
  // An end-of-line code is eleven zero bits and a one, so data that opens with one has a zero
  // first byte. Without this check the test could pass on rows that carry no such codes.
  ASSERT_EQ(data[0], '\0');
  // The first 23 bytes are the fields before the data. The size goes in at 12, and 0x80 at 18 is
  // the coding byte that the writer also gives modified Huffman data.
  std::string segment = SmallSegment().substr(0, 23);
  segment.replace(12, 4, Bytes({0, 50, 0, 20}));
  segment[18] = '\x80';
  // Bytes casts each value to char, so the second one keeps just the low eight bits of the size. A
  // single field carries the data, which must therefore stay within 65,535 bytes.
  segment += Bytes({0xFE, 0x92, static_cast<int>(data.size()) >> 8, static_cast<int>(data.size())});
  segment += data + Bytes({0x93, 0x00, 0x71, 0x00});
  BaseImage back;
  ImageError error = ImageError::kUnknown;
  platform::Resolution resolution;
  ASSERT_TRUE(ReadIocaFile(segment, back, resolution, error));
  EXPECT_EQ(Pixels(back), Pixels(image));
}

TEST(IocaWriterTest, LibtiffsOwnToolDecodesTheData) {
  // The data of a written segment as the strip of a TIFF file: libtiff's copying tool decodes
  // it into an uncompressed file, whose rows are the picture's.
  using platform::test::RunToolCapturing;
  if (!platform::test::OnPath("tiffcp") || !platform::test::OnPath("tiffinfo"))
    GTEST_SKIP() << "libtiff's tools missing";
  const platform::test::TempDir temp;
  BaseImage image;
  NoisePicture(image, 1653, 300, 3);
  for (const auto& [coding, scheme] : {std::pair{StripCoding::kModifiedHuffman, "CCITT RLE"},
                                       std::pair{StripCoding::kGroup4, "CCITT Group 4"}}) {
    std::string bytes;
    ImageError error = ImageError::kUnknown;
    ASSERT_TRUE(WriteIocaFile(image, coding, {200, 200}, bytes, error)) << scheme;
    int fields = 0;
    // DataOf drops the field codes and lengths, which a TIFF decoder would take for coded pixels.
    imgtake32::test::WriteFile(temp / "coded.tif",
                               TiffAroundStrip({1653, 300, coding, false}, DataOf(bytes, fields)));
    const std::string info = RunToolCapturing({"/usr/bin/tiffinfo", temp / "coded.tif"}).out;
    EXPECT_NE(info.find(std::string("Compression Scheme: ") + scheme + "\n"), std::string::npos)
        << info;
    const auto copy =
        RunToolCapturing({"/usr/bin/tiffcp", "-c", "none", temp / "coded.tif", temp / "plain.tif"});
    ASSERT_EQ(copy.status, 0) << copy.err;
    ImagePages decoded;
    // The tool has already undone the compression, so a mistake shared by the IOCA writer and
    // reader cannot cancel out here.
    ASSERT_TRUE(DecodeImageFile(temp / "plain.tif", "tif", decoded, error)) << scheme;
    ASSERT_EQ(decoded.size(), 1U) << scheme;
    EXPECT_EQ(Pixels(decoded.front()->image), Pixels(image)) << scheme;
  }
}

TEST(IocaPagesTest, EverySegmentIsAPageThatNoTargetDrops) {
  using imgtake32::test::Reply;
  using imgtake32::test::WriteFile;
  const platform::test::TempDir runtime;
  const platform::test::TempDir temp;
  // Has to come before the first run of the converter, so that whatever the runs use under the XDG
  // runtime directory lies in a temporary one.
  ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
  if (!platform::test::OnPath("tiffinfo")) GTEST_SKIP() << "tiffinfo missing";
  // Two segments of different sizes and resolutions, one after the other.
  BaseImage first;
  BaseImage second;
  NoisePicture(first, 40, 30, 1);
  NoisePicture(second, 61, 17, 2);
  std::string file;
  std::size_t secondData = 0;  // where the second segment's data begins
  for (const auto& [picture, resolution] : {std::pair{&first, platform::Resolution{204, 98}},
                                            std::pair{&second, platform::Resolution{300, 300}}}) {
    std::string segment;
    ImageError error = ImageError::kUnknown;
    ASSERT_TRUE(WriteIocaFile(*picture, StripCoding::kGroup4, resolution, segment, error));
    // Taken before the segment is appended: the first pass stores 27, and the second replaces it
    // with the first segment's size plus 27.
    secondData = file.size() + 27;  // after the fields and the data field's code and length
    file += segment;
  }
  const std::string source = temp / "two.ica";
  WriteFile(source, file);
  // Each page of a TIFF target as libtiff's tool lists it, and its pixels.
  const auto checkTiff = [&](const std::string& tiff, const std::string& name) {
    // The pages differ in width, height and resolution, so a page lost, repeated, swapped or given
    // its neighbour's resolution changes this list.
    EXPECT_EQ(imgtake32::test::Directories(tiff, {"Image Width: ", "Resolution: "}),
              "40 Image Length: 30 204, 98 pixels/inch\n"
              "61 Image Length: 17 300, 300 pixels/inch\n")
        << name;
    ImagePages back;
    ImageError error = ImageError::kUnknown;
    ASSERT_TRUE(DecodeImageFile(tiff, "tif", back, error)) << name;
    ASSERT_EQ(back.size(), 2U) << name;
    EXPECT_EQ(Pixels(back[0]->image), Pixels(first)) << name;
    EXPECT_EQ(Pixels(back[1]->image), Pixels(second)) << name;
  };
  for (const char* target : {"out.tif", "out.ica"}) {
    ASSERT_EQ(RunImgTake({"/C3", source, temp / target}), 0) << target << " " << Reply();
    const bool ioca = std::string(target) == "out.ica";
    const std::string tiff = ioca ? temp / "back.tif" : temp / target;
    // The IOCA target goes through the converter once more, into a TIFF file, so that both targets
    // meet the same check.
    if (ioca) {
      ASSERT_EQ(RunImgTake({temp / target, tiff}), 0);
    }
    checkTiff(tiff, target);
  }
  for (const char* target : {"out.bmp", "out.png", "out.jpg", "out.psd", "out.pic"}) {
    // The target exists beforehand with known content, to show that a refused run leaves it as it
    // was.
    WriteFile(temp / target, "old");
    EXPECT_EQ(RunImgTake({source, temp / target}), 1) << target;
    EXPECT_EQ(Reply(), ManyPagesText(2, OnePageTarget::kFile)) << target;
    EXPECT_EQ(platform::test::ReadWholeFile(temp / target), "old") << target;
  }
  EXPECT_EQ(RunImgTake({source, "CLIPBOARD"}), 1);
  EXPECT_EQ(Reply(), ManyPagesText(2, OnePageTarget::kClipboard));

  // The second segment's data damaged: refused naming its page, nothing written.
  std::string damaged = file;
  // Only coded bytes are overwritten, from behind the data field's length up to the 4 bytes of the
  // end fields. The segment's structure stays whole, so the failure has to come from the Group 4
  // decoder and not from the field checks.
  for (std::size_t at = secondData; at < damaged.size() - 4; ++at)
    damaged[at] = static_cast<char>(at * 151);
  WriteFile(source, damaged);
  EXPECT_EQ(RunImgTake({source, temp / "damaged.tif"}), 1);
  EXPECT_EQ(Reply(), "來源影像檔第 2 頁：" + std::string(ImageErrorText(ImageError::kG4Decode)));
  // The first page is still good, but a target holding only that page must not be left behind.
  EXPECT_FALSE(platform::test::NativeExists(temp / "damaged.tif"));
}

TEST(TiffStripTest, RefusesAStripBeyondTheFile) {
  const std::string tiff = TiffAroundStrip({8, 1, StripCoding::kNone, false}, "\x0F");
  std::string strip;
  // The whole file has to pass first, so that the refusals below can only come from the cuts.
  ASSERT_TRUE(TiffStripBytes(tiff, strip));
  EXPECT_EQ(strip, "\x0F");
  EXPECT_FALSE(TiffStripBytes(tiff.substr(0, tiff.size() - 1), strip));
  // Twenty bytes cannot hold the 8-byte header and even a directory of one entry, 2 + 12 + 4
  // bytes, so this cut hits the directory and not just the strip.
  EXPECT_FALSE(TiffStripBytes(tiff.substr(0, 20), strip));
}

}  // namespace ioca_file_test
