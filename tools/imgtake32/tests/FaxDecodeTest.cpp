// Damaged fax data as the converter meets it, in IOCA segments and in fax TIFF files alike:
// random bytes, one coding's data labelled as the other, data cut short, a size the data does
// not fill, a flipped bit. libtiff's decoders complain of each yet fill the rows; each is
// refused with the text of the decoder that found it, exit 1 and no target. The same data
// whole still converts pixel for pixel.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/draw/TiffCodec.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "tools/imgtake32/BigEndianWrite.h"
#include "tools/imgtake32/ImageError.h"
#include "tools/imgtake32/ImageRasterView.h"
#include "tools/imgtake32/RunImgTake.h"
#include "tools/imgtake32/TiffStrip.h"
#include "tools/imgtake32/tests/ConverterReply.h"
#include "tools/imgtake32/tests/PictureBytes.h"

namespace fax_decode_test {

using imgtake32::test::Bytes;
using imgtake32::test::NoisePicture;
using imgtake32::test::Pixels;
using imgtake32::test::Reply;
using imgtake32::test::WriteFile;

constexpr int kWidth = 200;
constexpr int kHeight = 100;

// A segment at 200 dpi around `data` (at most 65,535 bytes) of the coding the label names.
std::string FaxSegment(StripCoding label, int width, int height, const std::string& data) {
  std::string segment = Bytes({0x70, 0x00,                // begin segment
                               0x91, 0x01, 0xFF,          // begin image content
                               0x94, 0x09, 0x00,          // image size: ten inches
                               0x07, 0xD0, 0x07, 0xD0});  // 2000 points each way
  PutU16(segment, static_cast<std::uint32_t>(width));
  PutU16(segment, static_cast<std::uint32_t>(height));
  segment += Bytes({0x95, 0x02});                              // encoding:
  segment += label == StripCoding::kGroup4 ? '\x82' : '\x80';  // the coding,
  segment += Bytes({0x01,                                      // rows inline
                    0x96, 0x01, 0x01,                          // one bit a point
                    0xFE, 0x92});                              // data
  PutU16(segment, static_cast<std::uint32_t>(data.size()));
  return segment + data +
         Bytes({0x93, 0x00,    // end image content
                0x71, 0x00});  // end segment
}

// The picture's rows as libtiff codes them.
std::string Coded(BaseImage& picture, platform::TiffCompression compression) {
  const ImageRasterView view(picture);
  std::string tiff;
  std::string strip;
  EXPECT_TRUE(platform::EncodeTiff(*view.Get(), compression, {}, tiff));
  EXPECT_TRUE(TiffStripBytes(tiff, strip));
  return strip;
}

std::string RandomBytes(unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(3000, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

std::string FlippedBit(std::string data, unsigned seed) {
  std::mt19937 random(seed);
  const std::size_t bit = random() % (data.size() * 8);
  data[bit / 8] = static_cast<char>(data[bit / 8] ^ 0x80 >> bit % 8);
  return data;
}

// The pixels of a BMP file, read as the document programs read it.
std::string BmpPixels(const std::string& path) {
  BaseImage image;
  return imgtake32::test::ReadBmp(path, image) ? Pixels(image) : "<unreadable>";
}

class FaxDecodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
    NoisePicture(picture, kWidth, kHeight, 5);
    group4 = Coded(picture, platform::TiffCompression::kGroup4);
    huffman = Coded(picture, platform::TiffCompression::kModifiedHuffman);
  }

  // Each container of the data, named for the converter by its extension.
  std::vector<std::pair<std::string, std::string>> Files(StripCoding label, int width, int height,
                                                         const std::string& data) const {
    return {{"ica", FaxSegment(label, width, height, data)},
            {"tif", TiffAroundStrip({width, height, label, false}, data)}};
  }

  platform::test::TempDir runtime;
  platform::test::TempDir temp;
  BaseImage picture;
  std::string group4;
  std::string huffman;
};

TEST_F(FaxDecodeTest, WholeDataConvertsPixelForPixel) {
  for (const auto& [label, data] :
       {std::pair{StripCoding::kGroup4, group4}, {StripCoding::kModifiedHuffman, huffman}}) {
    for (const auto& [extension, bytes] : Files(label, kWidth, kHeight, data)) {
      const std::string source = temp / ("whole." + extension);
      const std::string target = temp / "whole.bmp";
      WriteFile(source, bytes);
      ASSERT_EQ(RunImgTake({source, target}), 0) << source << " " << Big5(Reply()).bytes;
      EXPECT_EQ(BmpPixels(target), Pixels(picture)) << source;
    }
  }
}

TEST_F(FaxDecodeTest, DamagedDataIsRefusedWithTheDecodersText) {
  constexpr StripCoding kG4 = StripCoding::kGroup4;
  constexpr StripCoding kMh = StripCoding::kModifiedHuffman;
  struct Case {
    std::string name;
    StripCoding label;  // the coding that the file names
    std::string data;
    int width;
    int height;
    ImageError error;
  };
  const std::string g4Half = group4.substr(0, group4.size() / 2);
  const std::string mhHalf = huffman.substr(0, huffman.size() / 2);
  const Case cases[] = {
      {"RandomGroup4", kG4, RandomBytes(1), kWidth, kHeight, ImageError::kG4Decode},
      {"RandomGroup4b", kG4, RandomBytes(2), kWidth, kHeight, ImageError::kG4Decode},
      {"RandomHuffman", kMh, RandomBytes(1), kWidth, kHeight, ImageError::kG3Decode},
      {"RandomHuffmanB", kMh, RandomBytes(2), kWidth, kHeight, ImageError::kG3Decode},
      {"Group4AsHuffman", kMh, group4, kWidth, kHeight, ImageError::kG3Decode},
      {"HuffmanAsGroup4", kG4, huffman, kWidth, kHeight, ImageError::kG4Decode},
      {"Group4CutInHalf", kG4, g4Half, kWidth, kHeight, ImageError::kG4Decode},
      {"HuffmanCutInHalf", kMh, mhHalf, kWidth, kHeight, ImageError::kG3Decode},
      {"Group4Narrower", kG4, group4, kWidth / 2, kHeight, ImageError::kG4Decode},
      {"HuffmanWider", kMh, huffman, kWidth + 8, kHeight, ImageError::kG3Decode},
      {"Group4Taller", kG4, group4, kWidth, kHeight + 20, ImageError::kG4Decode},
      {"HuffmanTaller", kMh, huffman, kWidth, kHeight + 20, ImageError::kG3Decode},
      {"Group4FlippedBit", kG4, FlippedBit(group4, 1), kWidth, kHeight, ImageError::kG4Decode},
      {"Group4FlippedBitB", kG4, FlippedBit(group4, 2), kWidth, kHeight, ImageError::kG4Decode},
      {"HuffmanFlippedBit", kMh, FlippedBit(huffman, 1), kWidth, kHeight, ImageError::kG3Decode},
      {"HuffmanFlippedBitB", kMh, FlippedBit(huffman, 2), kWidth, kHeight, ImageError::kG3Decode},
  };
  for (const Case& c : cases) {
    for (const auto& [extension, bytes] : Files(c.label, c.width, c.height, c.data)) {
      const std::string source = temp / (c.name + "." + extension);
      const std::string target = temp / (c.name + ".png");
      WriteFile(source, bytes);
      EXPECT_EQ(RunImgTake({source, target}), 1) << source;
      EXPECT_EQ(Big5(Reply()), Big5(ImageErrorText(c.error))) << source;
      EXPECT_FALSE(platform::test::NativeExists(target)) << source;
    }
  }
}

}  // namespace fax_decode_test
