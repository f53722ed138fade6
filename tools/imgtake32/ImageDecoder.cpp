// Reading a picture from a file's bytes: the formats the document programs read themselves
// through render's readers, JPEG, PNG and TIFF through the platform, PSD and PICT here.
#include "tools/imgtake32/ImageDecoder.h"

#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "platform/draw/QtImageCodec.h"
#include "platform/draw/RasterImage.h"
#include "platform/draw/TiffCodec.h"
#include "render/BlkFile.h"
#include "render/BmpFile.h"
#include "render/GifFile.h"
#include "render/PcxFile.h"
#include "render/ZviFile.h"
#include "tools/imgtake32/PictFile.h"
#include "tools/imgtake32/PsdFile.h"

namespace {

using StreamReader = bool (*)(BaseImage&, BaseFileIO&);

bool StartsWith(std::string_view bytes, std::string_view signature) {
  return bytes.substr(0, signature.size()) == signature;
}

// A BMP file whose information header is of a later form (108 or 124 bytes) than the 12 and
// 40 bytes that render's reader takes: the platform reads it.
bool IsNewerBmp(std::string_view bytes) {
  if (!StartsWith(bytes, "BM") || bytes.size() < 18) return false;
  const auto headerSize =
      static_cast<unsigned char>(bytes[14]) | static_cast<unsigned char>(bytes[15]) << 8;
  return (headerSize == 108 || headerSize == 124) && bytes[16] == 0 && bytes[17] == 0;
}

// The reader of the formats the document programs read; null for the others.
StreamReader RenderReaderFor(std::string_view bytes, const std::string& extension) {
  if (StartsWith(bytes, "BM")) return &ReadBmpFile;
  if (StartsWith(bytes, "GIF8")) return &ReadGifFile;
  if (StartsWith(bytes, std::string_view("ZVI\0", 4))) return &ReadZviFile;
  if (!bytes.empty() && bytes[0] == '\x0A') return &ReadPcxFile;
  if (extension == "blk") return &ReadBlkFile;
  return nullptr;
}

bool ReadThroughRender(StreamReader reader, std::string_view bytes, BaseImage& image,
                       ImageError& error) {
  Memory stream;
  const auto size = static_cast<std::int32_t>(bytes.size());
  if (!stream.Open("c") || !stream.Write(bytes.data(), size) || !stream.Open(nullptr)) {
    error = ImageError::kNoMemory;
    return false;
  }
  ClearError();
  const bool read = reader(image, stream);
  ClearError();  // the reply says why; the slot is not shown here
  if (!read) error = ImageError::kReadData;
  return read;
}

ImageError FromFault(platform::DecodeFault fault) {
  switch (fault) {
    case platform::DecodeFault::kNone:
      break;
    case platform::DecodeFault::kHeader:
      return ImageError::kBadHeader;
    case platform::DecodeFault::kCompression:
      return ImageError::kUnsupportedFileCompression;
    case platform::DecodeFault::kData:
      return ImageError::kReadData;
    case platform::DecodeFault::kSize:
      return ImageError::kBadSize;
    case platform::DecodeFault::kMemory:
      return ImageError::kNoMemory;
  }
  return ImageError::kUnknown;
}

bool ReadThroughPlatform(std::string_view bytes, BaseImage& image, int& dpi, ImageError& error) {
  platform::RasterImage raster;
  const platform::DecodeFault fault = platform::IsTiff(bytes)
                                          ? platform::DecodeTiff(bytes, raster)
                                          : platform::DecodeQtImage(bytes, raster);
  if (fault != platform::DecodeFault::kNone) {
    error = FromFault(fault);
    return false;
  }
  dpi = raster.dpi;
  return ImageFromRaster(raster, image, error);
}

int TypeOfDepth(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1:
      return IMAGE_1BIT;
    case 4:
      return IMAGE_4BIT;
    case 8:
      return IMAGE_8BIT;
    default:
      return IMAGE_24BIT;
  }
}

}  // namespace

bool ImageFromRaster(const platform::RasterImage& raster, BaseImage& image, ImageError& error) {
  if (!platform::AcceptableSize(raster.width, raster.height) ||
      raster.width > BaseImage::kMaxSide || raster.height > BaseImage::kMaxSide) {
    error = ImageError::kBadSize;
    return false;
  }
  std::vector<const unsigned char*> rows(static_cast<std::size_t>(raster.height));
  for (int y = 0; y < raster.height; ++y) rows[static_cast<std::size_t>(y)] = raster.Row(y);
  unsigned char palette[256 * 3] = {};
  const int count = static_cast<int>(std::min<std::size_t>(raster.palette.size(), 256));
  for (int i = 0; i < count; ++i) {
    const platform::Colour colour = raster.palette[static_cast<std::size_t>(i)];
    palette[i * 3] = static_cast<unsigned char>(colour);
    palette[i * 3 + 1] = static_cast<unsigned char>(colour >> 8);
    palette[i * 3 + 2] = static_cast<unsigned char>(colour >> 16);
  }
  ClearError();
  const bool made = image.Create(TypeOfDepth(raster.bitsPerPixel), raster.width, raster.height,
                                 rows.data(), count, palette);
  ClearError();
  if (!made) error = ImageError::kNoMemory;
  return made;
}

bool DecodeImage(std::string_view bytes, const std::string& extension, BaseImage& image, int& dpi,
                 ImageError& error) {
  dpi = 0;
  const StreamReader reader = RenderReaderFor(bytes, extension);
  if (reader != nullptr && !IsNewerBmp(bytes))
    return ReadThroughRender(reader, bytes, image, error);
  if (platform::IsTiff(bytes) || platform::IsQtImage(bytes))
    return ReadThroughPlatform(bytes, image, dpi, error);
  if (IsPsdFile(bytes)) return ReadPsdFile(bytes, image, error);
  if (IsPictFile(bytes)) return ReadPictFile(bytes, image, error);
  error = bytes.empty() ? ImageError::kNoImageInFile : ImageError::kBadFormat;
  return false;
}
