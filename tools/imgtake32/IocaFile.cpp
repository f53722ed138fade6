// IOCA image segments: a sequence of self-defining fields, each a code, a length and that
// many bytes; the image data's fields have a two-byte code (0xFE, 0x92) and a two-byte length.
// The fax codings are libtiff's, reached through a TIFF file of one strip.
#include "tools/imgtake32/IocaFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw/RasterImage.h"
#include "platform/draw/TiffCodec.h"
#include "tools/imgtake32/BigEndianReader.h"
#include "tools/imgtake32/BigEndianWrite.h"
#include "tools/imgtake32/ImageDecoder.h"
#include "tools/imgtake32/ImageRasterView.h"

namespace {

constexpr std::uint8_t kBeginSegment = 0x70;
constexpr std::uint8_t kEndSegment = 0x71;
constexpr std::uint8_t kBeginImageContent = 0x91;
constexpr std::uint8_t kEndImageContent = 0x93;
constexpr std::uint8_t kImageSize = 0x94;
constexpr std::uint8_t kImageEncoding = 0x95;
constexpr std::uint8_t kIdeSize = 0x96;
constexpr std::uint8_t kImageLutId = 0x97;
constexpr std::uint8_t kExtendedCode = 0xFE;
constexpr std::uint8_t kImageData = 0x92;  // after kExtendedCode

constexpr std::uint8_t kIocaObject = 0xFF;  // the object type of the image content
constexpr std::uint8_t kTenInches = 0x00;
constexpr std::uint8_t kTenCentimetres = 0x01;
constexpr std::uint8_t kLogicalUnits = 0x02;  // a ratio only, no measure
constexpr std::uint8_t kNoCompression = 0x03;
constexpr std::uint8_t kMhCompression = 0x80;
constexpr std::uint8_t kMmrCompression = 0x82;
constexpr std::uint8_t kRowsInline = 0x01;  // rows one after another, each from a new byte
constexpr std::uint8_t kLowBitFirst = 0x01;

constexpr int kLargestSide = 0x7FFF;               // of the size field's values
constexpr std::size_t kLargestDataField = 0xFFFF;  // the length of an image data field

// What the fields of the image content say.
struct ImageContent {
  bool hasSize = false;
  std::uint8_t unitBase = kTenInches;
  int xResolution = 0;
  int yResolution = 0;
  int width = 0;
  int height = 0;
  std::uint8_t compression = kNoCompression;
  std::uint8_t recording = kRowsInline;
  std::uint8_t bitOrder = 0;
  std::uint8_t ideSize = 1;
  std::string data;
};

// A field of a one-byte length: its bytes, at least `least` of them.
bool FieldBytes(BigEndianReader& in, std::size_t least, BigEndianReader& field) {
  const std::size_t length = in.U8();
  const std::uint8_t* bytes = in.Bytes(length);
  if (bytes == nullptr || length < least) return false;
  field = BigEndianReader(std::string_view(reinterpret_cast<const char*>(bytes), length));
  return true;
}

// One parameter of the image content; false for a field not of a bilevel picture's content.
bool ReadParameter(std::uint8_t code, BigEndianReader& in, ImageContent& content) {
  BigEndianReader field{std::string_view()};
  switch (code) {
    case kImageSize:
      if (!FieldBytes(in, 9, field)) return false;
      content.hasSize = true;
      content.unitBase = field.U8();
      content.xResolution = field.U16();
      content.yResolution = field.U16();
      content.width = field.U16();
      content.height = field.U16();
      return true;
    case kImageEncoding:
      if (!FieldBytes(in, 2, field)) return false;
      content.compression = field.U8();
      content.recording = field.U8();
      content.bitOrder = field.Left() > 0 ? field.U8() : 0;
      return true;
    case kIdeSize:
      if (!FieldBytes(in, 1, field)) return false;
      content.ideSize = field.U8();
      return true;
    case kImageLutId:
      return FieldBytes(in, 0, field);
    default:
      return false;
  }
}

// The fields from the segment's begin to its end; false when one is missing or unknown, or
// when the bytes end first.
bool ReadSegmentFields(BigEndianReader& in, ImageContent& content) {
  BigEndianReader field{std::string_view()};
  if (in.U8() != kBeginSegment || !FieldBytes(in, 0, field)) return false;  // the segment's name
  if (in.U8() != kBeginImageContent || !FieldBytes(in, 1, field) || field.U8() != kIocaObject)
    return false;
  for (std::uint8_t code = in.U8(); in.Ok() && code != kEndImageContent; code = in.U8()) {
    if (code == kExtendedCode) {
      if (in.U8() != kImageData) return false;
      const std::size_t length = in.U16();
      const std::uint8_t* bytes = in.Bytes(length);
      if (bytes != nullptr) content.data.append(reinterpret_cast<const char*>(bytes), length);
    } else if (!ReadParameter(code, in, content) && in.Ok()) {
      return false;
    }
  }
  return in.Ok() && FieldBytes(in, 0, field) && in.U8() == kEndSegment && FieldBytes(in, 0, field);
}

bool ReadFields(BigEndianReader& in, ImageContent& content, ImageError& error) {
  const bool read = ReadSegmentFields(in, content);
  // A segment cut short is refused as unreadable, one of wrong fields as a bad header.
  if (!read) error = in.Ok() ? ImageError::kBadHeader : ImageError::kReadData;
  return read;
}

// The dots per inch of the size parameter, each way, to the tenth that ten inches hold;
// none for logical units.
platform::Resolution ResolutionOf(const ImageContent& content) {
  if (content.unitBase == kLogicalUnits) return {};
  const bool centimetres = content.unitBase == kTenCentimetres;
  const auto dotsPerInch = [centimetres](int points) {
    return centimetres ? platform::Resolution::FromCentimetres(points, 10) : points / 10.0;
  };
  return platform::Resolution::OfFile(dotsPerInch(content.xResolution),
                                      dotsPerInch(content.yResolution));
}

// How the data is coded, as a strip of a TIFF file; false with the reason for data that is
// not read here.
bool ShapeOf(const ImageContent& content, StripShape& shape, ImageError& error) {
  error = ImageError::kBadHeader;
  if (!content.hasSize || content.unitBase > kLogicalUnits || content.bitOrder > kLowBitFirst)
    return false;
  error = ImageError::kBadFormat;
  if (content.ideSize != 1) return false;
  shape.width = content.width;
  shape.height = content.height;
  shape.lowBitFirst = content.bitOrder == kLowBitFirst;
  // Modified Huffman rows start with a white run, whose codes never begin with eight zero
  // bits: data that does is of the form with an end-of-line code before each row.
  const bool endOfLines = !content.data.empty() && content.data[0] == '\0';
  switch (content.compression) {
    case kNoCompression:
      shape.coding = StripCoding::kNone;
      break;
    case kMhCompression:
      shape.coding = endOfLines ? StripCoding::kGroup3 : StripCoding::kModifiedHuffman;
      break;
    case kMmrCompression:
      shape.coding = StripCoding::kGroup4;
      break;
    default:
      error = ImageError::kUnsupportedFileCompression;
      return false;
  }
  error = ImageError::kUnsupportedFileCompression;
  return content.recording == kRowsInline;
}

ImageError DataFault(StripCoding coding) {
  switch (coding) {
    case StripCoding::kGroup4:
      return ImageError::kG4Decode;
    case StripCoding::kNone:
      return ImageError::kReadData;
    default:
      return ImageError::kG3Decode;
  }
}

bool DecodeContent(const ImageContent& content, const StripShape& shape, BaseImage& image,
                   ImageError& error) {
  if (shape.width <= 0 || shape.height <= 0 || shape.width > kLargestSide ||
      shape.height > kLargestSide) {
    error = ImageError::kBadSize;
    return false;
  }
  // Every coding takes at least a bit a row: fewer bytes cannot be the picture, however
  // large a size they claim.
  if (content.data.size() < (static_cast<std::size_t>(shape.height) + 7) / 8) {
    error = DataFault(shape.coding);
    return false;
  }
  std::vector<platform::RasterImage> pages;  // the one page of the strip's file
  switch (platform::DecodeTiff(TiffAroundStrip(shape, content.data), pages)) {
    case platform::DecodeFault::kNone:
      return ImageFromRaster(pages.front(), image, error);
    case platform::DecodeFault::kSize:
      error = ImageError::kBadSize;
      return false;
    case platform::DecodeFault::kMemory:
      error = ImageError::kNoMemory;
      return false;
    default:
      error = DataFault(shape.coding);
      return false;
  }
}

void PutField(std::string& out, std::uint8_t code, std::string_view bytes) {
  out.push_back(static_cast<char>(code));
  out.push_back(static_cast<char>(bytes.size()));
  out.append(bytes);
}

// Points per ten inches of a resolution in dots per inch: its tenths.
std::uint32_t PointsOf(double dotsPerInch) {
  return static_cast<std::uint32_t>(
      std::clamp(std::lround(dotsPerInch * 10), 1L, long{kLargestSide}));
}

std::string SizeParameter(int width, int height, platform::Resolution resolution) {
  std::string bytes(1, static_cast<char>(kTenInches));
  PutU16(bytes, PointsOf(resolution.x));
  PutU16(bytes, PointsOf(resolution.y));
  PutU16(bytes, static_cast<std::uint32_t>(width));
  PutU16(bytes, static_cast<std::uint32_t>(height));
  return bytes;
}

// The fields of the segment around the coded rows.
std::string Segment(int width, int height, platform::Resolution resolution, StripCoding coding,
                    std::string_view data) {
  std::string out;
  PutField(out, kBeginSegment, "");
  PutField(out, kBeginImageContent, std::string(1, static_cast<char>(kIocaObject)));
  PutField(out, kImageSize, SizeParameter(width, height, resolution));
  const std::uint8_t compression =
      coding == StripCoding::kGroup4 ? kMmrCompression : kMhCompression;
  PutField(out, kImageEncoding,
           std::string{static_cast<char>(compression), static_cast<char>(kRowsInline)});
  PutField(out, kIdeSize, std::string(1, '\x01'));
  for (std::size_t at = 0; at < data.size(); at += kLargestDataField) {
    const std::string_view chunk = data.substr(at, kLargestDataField);
    out.push_back(static_cast<char>(kExtendedCode));
    out.push_back(static_cast<char>(kImageData));
    PutU16(out, static_cast<std::uint32_t>(chunk.size()));
    out.append(chunk);
  }
  PutField(out, kEndImageContent, "");
  PutField(out, kEndSegment, "");
  return out;
}

// The picture of the segment at the reader's position and its resolution, the reader left
// after the segment's end.
bool ReadSegment(BigEndianReader& in, BaseImage& image, platform::Resolution& resolution,
                 ImageError& error) {
  ImageContent content;
  StripShape shape;
  resolution = {};
  if (!ReadFields(in, content, error) || !ShapeOf(content, shape, error) ||
      !DecodeContent(content, shape, image, error))
    return false;
  resolution = ResolutionOf(content);
  return true;
}

// Whether another segment follows: what follows the last one, if anything, is not read.
bool NextIsSegment(BigEndianReader in) { return in.Left() > 0 && in.U8() == kBeginSegment; }

}  // namespace

bool IsIocaFile(std::string_view bytes) {
  if (bytes.size() < 2 || static_cast<std::uint8_t>(bytes[0]) != kBeginSegment) return false;
  const std::size_t content = 2 + static_cast<std::uint8_t>(bytes[1]);
  return bytes.substr(std::min(content, bytes.size()), 3) == "\x91\x01\xFF";
}

bool ReadIocaFile(std::string_view bytes, BaseImage& image, platform::Resolution& resolution,
                  ImageError& error) {
  BigEndianReader in(bytes);
  return ReadSegment(in, image, resolution, error);
}

bool ReadIocaPages(std::string_view bytes, ImagePages& pages, ImageError& error,
                   std::size_t& faultPage) {
  BigEndianReader in(bytes);
  faultPage = 0;
  do {
    ImagePage& page = AddPage(pages);
    if (!ReadSegment(in, page.image, page.resolution, error)) {
      if (pages.size() > 1) faultPage = pages.size();
      return false;
    }
  } while (NextIsSegment(in));
  return true;
}

bool WriteIocaFile(BaseImage& image, StripCoding coding, platform::Resolution resolution,
                   std::string& bytes, ImageError& error) {
  int width = 0;
  int height = 0;
  image.GetSize(width, height);
  error = ImageError::kCannotSaveAs;
  if (image.GetType() != IMAGE_1BIT || width > kLargestSide || height > kLargestSide) return false;
  const ImageRasterView view(image);
  error = ImageError::kNoMemory;
  if (view.Get() == nullptr) return false;
  const auto compression = coding == StripCoding::kGroup4
                               ? platform::TiffCompression::kGroup4
                               : platform::TiffCompression::kModifiedHuffman;
  std::string tiff;
  std::string data;
  error = ImageError::kWriteData;
  if (!platform::EncodeTiff(*view.Get(), compression, {}, tiff) || !TiffStripBytes(tiff, data))
    return false;
  bytes = Segment(width, height, resolution, coding, data);
  return true;
}
