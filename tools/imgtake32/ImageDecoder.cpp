// Reading a picture from a file's bytes: the formats the document programs read themselves
// through render's readers, JPEG, PNG and TIFF through the platform, PSD, PICT and IOCA here.
#include "tools/imgtake32/ImageDecoder.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <new>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/Memory.h"
#include "platform/draw/PngReader.h"
#include "platform/draw/QtImageCodec.h"
#include "platform/draw/RasterImage.h"
#include "platform/draw/TiffCodec.h"
#include "render/BlkFile.h"
#include "render/BmpFile.h"
#include "render/GifFile.h"
#include "render/PcxFile.h"
#include "render/ZviFile.h"
#include "tools/imgtake32/IocaFile.h"
#include "tools/imgtake32/PageSink.h"
#include "tools/imgtake32/PictFile.h"
#include "tools/imgtake32/PsdFile.h"

namespace {

using StreamReader = bool (*)(BaseImage&, BaseFileIO&);

bool StartsWith(std::string_view bytes, std::string_view signature) {
  return bytes.substr(0, signature.size()) == signature;
}

// The little-endian 32-bit value at `at`; the caller checks that the bytes hold it.
std::uint32_t U32At(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A BMP file whose information header is of a later form (108 or 124 bytes) than the 12 and
// 40 bytes that render's reader takes: the platform reads it.
bool IsNewerBmp(std::string_view bytes) {
  if (!StartsWith(bytes, "BM") || bytes.size() < 18) return false;
  const std::uint32_t headerSize = U32At(bytes, 14);
  return headerSize == 108 || headerSize == 124;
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
    case platform::DecodeFault::kGroup3Data:
      return ImageError::kG3Decode;
    case platform::DecodeFault::kGroup4Data:
      return ImageError::kG4Decode;
    case platform::DecodeFault::kSize:
      return ImageError::kBadSize;
    case platform::DecodeFault::kMemory:
      return ImageError::kNoMemory;
  }
  return ImageError::kUnknown;
}

// Whether a platform decoder read its pages into the sink; the reason in `error` when not:
// the sink's own when it refused a page's raster.
bool Decoded(platform::DecodeFault fault, const PageSink& sink, ImageError& error) {
  if (fault == platform::DecodeFault::kNone) return true;
  error = sink.error != ImageError::kUnknown ? sink.error : FromFault(fault);
  return false;
}

// Every page of a TIFF file, its rows read into the page's raster; `faultPage` names the page
// of a file of several on which a fault was found.
bool ReadTiffPages(std::string_view bytes, ImagePages& pages, ImageError& error,
                   std::size_t& faultPage) {
  PageSink sink(pages);
  const platform::DecodeFault fault = platform::DecodeTiff(bytes, sink, &faultPage);
  return Decoded(fault, sink, error);
}

bool ReadThroughPlatform(std::string_view bytes, ImagePages& pages, ImageError& error,
                         std::size_t& faultPage) {
  if (platform::IsTiff(bytes)) return ReadTiffPages(bytes, pages, error, faultPage);
  platform::RasterImage raster;
  PageSink sink(pages);
  const platform::DecodeFault fault = platform::DecodeQtImage(bytes, raster, &sink);
  return Decoded(fault, sink, error);
}

// A file's bytes read as a decoder asks for them.
class FileBytes : public platform::ByteSource {
 public:
  explicit FileBytes(File& source) : file(source) {}
  std::size_t Read(void* bytes, std::size_t count) override {
    const std::int32_t read =
        file.Read(bytes, static_cast<std::int32_t>(std::min<std::size_t>(count, INT32_MAX)));
    return read > 0 ? static_cast<std::size_t>(read) : 0;
  }

 private:
  File& file;
};

// A truecolour PNG file read from the file as it goes: a large page's file is not held in
// memory beside its raster.
bool ReadTruecolourPng(File& file, ImagePages& pages, ImageError& error) {
  if (file.Seek(0, 0) != 0) {
    error = ImageError::kReadData;
    return false;
  }
  FileBytes source(file);
  platform::RasterImage shape;
  PageSink sink(pages);
  const platform::DecodeFault fault = platform::DecodeTruecolourPng(source, shape, &sink);
  return Decoded(fault, sink, error);
}

constexpr std::int32_t kHeadSize = 600;  // past a picture file's version opcode

// The whole file's bytes, read into memory that is not cleared first (a page's file may be
// tens of megabytes); kReadData or kNoMemory when they cannot be had.
bool ReadRest(File& file, std::unique_ptr<char[]>& bytes, std::string_view& view,
              ImageError& error) {
  const std::int32_t size = file.GetSize();
  error = ImageError::kReadData;
  if (size < 0 || file.Seek(0, 0) != 0) return false;
  bytes.reset(new (std::nothrow) char[static_cast<std::size_t>(size) + 1]);
  if (!bytes) {
    error = ImageError::kNoMemory;
    return false;
  }
  view = std::string_view(bytes.get(), static_cast<std::size_t>(size));
  return file.Read(bytes.get(), size) == size;
}

}  // namespace

bool DecodeImageFile(const std::string& path, const std::string& extension, ImagePages& pages,
                     ImageError& error, std::size_t* faultPage) {
  pages.clear();
  if (faultPage != nullptr) *faultPage = 0;
  File file(path.c_str());
  ClearError();
  if (!file.Open("r")) {
    ClearError();
    error = ImageError::kOpenFile;
    return false;
  }
  std::string head(static_cast<std::size_t>(std::min(file.GetSize(), kHeadSize)), '\0');
  bool read = file.Read(head.data(), static_cast<std::int32_t>(head.size())) ==
              static_cast<std::int32_t>(head.size());
  const StreamReader reader = RenderReaderFor(head, extension);
  // Render's readers and the truecolour PNG reader take the file as a stream: no copy of a
  // large picture in memory.
  if (read && platform::IsPlainTruecolourPng(head)) {
    read = ReadTruecolourPng(file, pages, error);
  } else if (read && reader != nullptr && !IsNewerBmp(head)) {
    ImagePage& page = AddPage(pages);
    read = file.Seek(0, 0) == 0 && reader(page.image, file);
    if (!read) error = ImageError::kReadData;
    page.resolution = BmpFileResolution(head);
  } else {
    std::unique_ptr<char[]> bytes;
    std::string_view view;
    read = read && ReadRest(file, bytes, view, error) &&
           DecodeImage(view, extension, pages, error, faultPage);
  }
  static_cast<void>(file.Close());
  ClearError();
  return read;
}

platform::Resolution BmpFileResolution(std::string_view bytes) {
  if (!StartsWith(bytes, "BM") || bytes.size() < 46 || U32At(bytes, 14) < 40) return {};
  const auto dotsPerInch = [bytes](std::size_t at) {
    return platform::Resolution::FromMetreCount(static_cast<std::int32_t>(U32At(bytes, at)));
  };
  return platform::Resolution::OfFile(dotsPerInch(38), dotsPerInch(42));
}

bool ImageFromRaster(const platform::RasterImage& raster, BaseImage& image, ImageError& error) {
  if (!platform::AcceptableSize(raster.width, raster.height)) {
    error = ImageError::kBadSize;
    return false;
  }
  std::vector<const unsigned char*> rows(static_cast<std::size_t>(raster.height));
  for (int y = 0; y < raster.height; ++y) rows[static_cast<std::size_t>(y)] = raster.Row(y);
  return ImageFromShape(raster, rows.data(), image, error);
}

bool DecodeImage(std::string_view bytes, const std::string& extension, ImagePages& pages,
                 ImageError& error, std::size_t* faultPage) {
  pages.clear();
  std::size_t unnamed = 0;
  std::size_t& page = faultPage != nullptr ? *faultPage : unnamed;
  page = 0;
  const StreamReader reader = RenderReaderFor(bytes, extension);
  if (reader != nullptr && !IsNewerBmp(bytes)) {
    ImagePage& page = AddPage(pages);
    page.resolution = BmpFileResolution(bytes);
    return ReadThroughRender(reader, bytes, page.image, error);
  }
  // An IOCA segment is told by its first fields; a file named so is read as one even when
  // they are damaged, so that the reply says what is wrong with it.
  if (extension == "ica" || IsIocaFile(bytes)) return ReadIocaPages(bytes, pages, error, page);
  if (platform::IsTiff(bytes) || platform::IsQtImage(bytes))
    return ReadThroughPlatform(bytes, pages, error, page);
  ImagePage& only = AddPage(pages);
  if (IsPsdFile(bytes)) return ReadPsdFile(bytes, only.image, only.resolution, error);
  if (IsPictFile(bytes)) return ReadPictFile(bytes, only.image, only.resolution, error);
  error = bytes.empty() ? ImageError::kNoImageInFile : ImageError::kBadFormat;
  return false;
}
