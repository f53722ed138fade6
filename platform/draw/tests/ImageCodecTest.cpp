// The JPEG, PNG and TIFF encoders and decoders: pictures written and read back with their
// resolution of each direction, each TIFF compression on a one-bit picture of either colour
// order, the rows' padding bits as the encoder gets them, and headers that claim too much.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/QtImageCodec.h"
#include "platform/draw/TiffCodec.h"

namespace platform {
namespace imagecodectest {
namespace {

constexpr int kWidth = 21;  // not a multiple of 8: the rows end in padding bits
constexpr int kHeight = 9;

// A one-bit picture of a diagonal band; `palette` gives the colours of 0 and 1.
struct MonoPicture {
  static constexpr int rowBytes = (kWidth + 7) / 8;
  std::vector<std::uint8_t> bits;
  Colour palette[2];

  MonoPicture(Colour zero, Colour one) : bits(static_cast<std::size_t>(rowBytes) * kHeight) {
    palette[0] = zero;
    palette[1] = one;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if ((x + y) % 5 < 2) bits[y * rowBytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> x % 8);
  }
  RasterView View() const {
    return RasterView{kWidth, kHeight, 1, rowBytes, bits.data(), {palette[0], palette[1]}};
  }
  // The picture as '#' for black and '.' for white.
  std::string Dump() const {
    std::string dump;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        dump.push_back(palette[bits[y * rowBytes + x / 8] >> (7 - x % 8) & 1] == 0 ? '#' : '.');
    return dump;
  }
};

std::string Dump(const RasterImage& image) {
  std::string dump;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int index = image.Row(y)[x / 8] >> (7 - x % 8) & 1;
      dump.push_back(image.palette.at(static_cast<std::size_t>(index)) == 0 ? '#' : '.');
    }
  }
  return dump;
}

// The one page of a TIFF file.
DecodeFault DecodeOnePage(std::string_view bytes, RasterImage& out) {
  std::vector<RasterImage> pages;
  const DecodeFault fault = DecodeTiff(bytes, pages);
  if (fault == DecodeFault::kNone) {
    EXPECT_EQ(pages.size(), 1U);
    out = pages.front();
  }
  return fault;
}

TEST(TiffCodecTest, EveryCompressionKeepsAOneBitPictureOfEitherColourOrder) {
  const Colour white = Rgb(255, 255, 255);
  const TiffCompression compressions[] = {TiffCompression::kNone, TiffCompression::kModifiedHuffman,
                                          TiffCompression::kGroup3, TiffCompression::kGroup3TwoD,
                                          TiffCompression::kGroup4};
  for (const MonoPicture& picture : {MonoPicture(white, 0), MonoPicture(0, white)}) {
    for (TiffCompression compression : compressions) {
      std::string bytes;
      ASSERT_TRUE(EncodeTiff(picture.View(), compression, {204, 98}, bytes));
      RasterImage decoded;
      ASSERT_EQ(DecodeOnePage(bytes, decoded), DecodeFault::kNone);
      EXPECT_EQ(decoded.bitsPerPixel, 1);
      EXPECT_EQ(decoded.resolution, (Resolution{204, 98}));
      EXPECT_EQ(Dump(decoded), picture.Dump()) << static_cast<int>(compression);
    }
  }
}

TEST(TiffCodecTest, PaddingBitsAfterTheLastPixelReachTheEncoderClear) {
  // Rows whose bits after the last pixel are set, as a decoder may leave them, and rows whose
  // clear padding the inversion to black-is-one would set. Uncompressed, the strip is the
  // rows the encoder got, and the decoder copies it as it is.
  const Colour white = Rgb(255, 255, 255);
  for (const Colour zero : {white, Colour{0}}) {
    for (const std::uint8_t padding : {0x00, 0xFF}) {
      MonoPicture picture(zero, zero == 0 ? white : 0);
      for (int y = 0; y < kHeight; ++y)
        picture.bits[y * MonoPicture::rowBytes + MonoPicture::rowBytes - 1] |=
            padding >> kWidth % 8;
      std::string bytes;
      ASSERT_TRUE(EncodeTiff(picture.View(), TiffCompression::kNone, {}, bytes));
      RasterImage decoded;
      ASSERT_EQ(DecodeOnePage(bytes, decoded), DecodeFault::kNone);
      EXPECT_EQ(Dump(decoded), picture.Dump());
      for (int y = 0; y < kHeight; ++y) {
        const int last = decoded.Row(y)[MonoPicture::rowBytes - 1];
        EXPECT_EQ(last & 0xFF >> kWidth % 8, 0)
            << "zero " << zero << " padding " << +padding << " row " << y;
      }
    }
  }
}

TEST(TiffCodecTest, ColourPicturesAndRefusals) {
  const std::uint8_t pixels[] = {0, 0, 255, 0, 255, 0, 255, 0, 0, 30, 20, 10};  // blue, green, red
  const RasterView colour{4, 1, 24, 12, pixels, {}};
  std::string bytes;
  ASSERT_TRUE(EncodeTiff(colour, TiffCompression::kNone, {}, bytes));
  RasterImage decoded;
  ASSERT_EQ(DecodeOnePage(bytes, decoded), DecodeFault::kNone);
  EXPECT_EQ(decoded.resolution, Resolution{});
  EXPECT_EQ(std::vector<std::uint8_t>(decoded.bits.begin(), decoded.bits.end()),
            (std::vector<std::uint8_t>{0, 0, 255, 0, 255, 0, 255, 0, 0, 30, 20, 10}));
  EXPECT_FALSE(EncodeTiff(colour, TiffCompression::kGroup4, {}, bytes));
  EXPECT_TRUE(bytes.empty());

  // A directory of one picture claiming 30000 x 30000 pixels: refused before its pixels.
  const std::string huge =
      std::string("II*\0\x08\0\0\0", 8) + std::string("\x06\0", 2) +  // 6 entries
      std::string("\x00\x01\x04\0\x01\0\0\0\x30\x75\0\0", 12) +       // width 30000
      std::string("\x01\x01\x04\0\x01\0\0\0\x30\x75\0\0", 12) +       // length 30000
      std::string("\x03\x01\x03\0\x01\0\0\0\x01\0\0\0", 12) +         // no compression
      std::string("\x06\x01\x03\0\x01\0\0\0\x00\0\0\0", 12) +         // white is zero
      std::string("\x11\x01\x04\0\x01\0\0\0\x08\0\0\0", 12) +         // strip offset
      std::string("\x17\x01\x04\0\x01\0\0\0\x10\0\0\0", 12) +         // strip bytes
      std::string(4, '\0');                                           // no next directory
  EXPECT_EQ(DecodeOnePage(huge, decoded), DecodeFault::kSize);
  EXPECT_EQ(DecodeOnePage("II*\0garbage", decoded), DecodeFault::kHeader);
  EXPECT_EQ(DecodeOnePage("not a tiff", decoded), DecodeFault::kHeader);
}

// A little-endian number of a TIFF file.
std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

void PutLe32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Where each directory of a TIFF file lies, in the order of the chain.
std::vector<std::size_t> Directories(const std::string& bytes) {
  std::vector<std::size_t> directories;
  for (std::size_t at = Le(bytes, 4, 4); at != 0 && directories.size() < 10;
       at = Le(bytes, at + 2 + 12 * Le(bytes, at, 2), 4))
    directories.push_back(at);
  return directories;
}

// Where a directory names the next one.
std::size_t NextAt(const std::string& bytes, std::size_t directory) {
  return directory + 2 + 12 * Le(bytes, directory, 2);
}

TEST(TiffCodecTest, EveryPageComesBackInOrderWithItsOwnResolution) {
  const Colour white = Rgb(255, 255, 255);
  const MonoPicture first(white, 0);
  const MonoPicture third(0, white);
  const std::uint8_t pixels[] = {0, 0, 255, 0, 255, 0};  // blue, green
  const RasterView second{2, 1, 24, 6, pixels, {}};
  const RasterView firstView = first.View();
  const RasterView thirdView = third.View();
  std::string bytes;
  ASSERT_TRUE(EncodeTiffPages({{&firstView, TiffCompression::kGroup4, {204, 98}},
                               {&second, TiffCompression::kNone, {}},
                               {&thirdView, TiffCompression::kGroup3, {204, 196}}},
                              bytes));
  std::vector<RasterImage> pages;
  ASSERT_EQ(DecodeTiff(bytes, pages), DecodeFault::kNone);
  ASSERT_EQ(pages.size(), 3U);
  EXPECT_EQ(Dump(pages[0]), first.Dump());
  EXPECT_EQ(pages[0].resolution, (Resolution{204, 98}));
  EXPECT_EQ(pages[1].bits, (std::vector<std::uint8_t>{0, 0, 255, 0, 255, 0}));
  EXPECT_EQ(pages[1].resolution, Resolution{});
  EXPECT_EQ(Dump(pages[2]), third.Dump());
  EXPECT_EQ(pages[2].resolution, (Resolution{204, 196}));

  const std::vector<std::size_t> directories = Directories(bytes);
  ASSERT_EQ(directories.size(), 3U);
  // The last page marked as a smaller version of another: no page of its own.
  std::string reduced = bytes;
  for (std::size_t entry = directories[2] + 2; entry < NextAt(bytes, directories[2]); entry += 12)
    if (Le(reduced, entry, 2) == 254) PutLe32(reduced, entry + 8, 1);  // subfile type
  std::string pastEnd = bytes;
  PutLe32(pastEnd, NextAt(bytes, directories[0]), 0x7FFFFFF0);
  std::string loop = bytes;
  PutLe32(loop, NextAt(bytes, directories[2]), static_cast<std::uint32_t>(directories[0]));
  const struct {
    const char* name;
    const std::string& file;
    DecodeFault fault;
    std::size_t pages;
  } cases[] = {{"reduced", reduced, DecodeFault::kNone, 2},
               {"past-end", pastEnd, DecodeFault::kHeader, 0},
               {"loop", loop, DecodeFault::kHeader, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeTiff(c.file, pages), c.fault) << c.name;
    EXPECT_EQ(pages.size(), c.pages) << c.name;
  }
  EXPECT_FALSE(EncodeTiffPages(
      {{&firstView, TiffCompression::kNone, {}}, {&second, TiffCompression::kGroup4, {}}}, bytes));
  EXPECT_TRUE(bytes.empty());
}

TEST(QtImageCodecTest, PngKeepsPixelsAndJpegItsSize) {
  const MonoPicture picture(Rgb(255, 255, 255), 0);
  std::string png;
  ASSERT_TRUE(EncodeQtImage(picture.View(), QtImageFormat::kPng, 0, {200, 100}, png));
  RasterImage decoded;
  ASSERT_EQ(DecodeQtImage(png, decoded), DecodeFault::kNone);
  EXPECT_EQ(decoded.bitsPerPixel, 1);
  EXPECT_EQ(decoded.resolution, (Resolution{200, 100}));
  EXPECT_EQ(Dump(decoded), picture.Dump());

  std::string low;
  std::string high;
  ASSERT_TRUE(EncodeQtImage(picture.View(), QtImageFormat::kJpeg, 5, {}, low));
  ASSERT_TRUE(EncodeQtImage(picture.View(), QtImageFormat::kJpeg, 95, {300, 150}, high));
  EXPECT_LT(low.size(), high.size());
  ASSERT_EQ(DecodeQtImage(high, decoded), DecodeFault::kNone);
  EXPECT_EQ(decoded.resolution, (Resolution{300, 150}));
  EXPECT_EQ(decoded.width, kWidth);
  EXPECT_EQ(decoded.height, kHeight);
  EXPECT_EQ(decoded.bitsPerPixel, 8);  // a grey JPEG

  // Cut inside the pixel data, before the end chunk's 12 bytes.
  EXPECT_EQ(DecodeQtImage(png.substr(0, png.size() - 20), decoded), DecodeFault::kData);
  EXPECT_EQ(DecodeQtImage("plain text", decoded), DecodeFault::kHeader);
}

}  // namespace
}  // namespace imagecodectest
}  // namespace platform
