// Writing a picture: BMP through render's writer, JPEG, PNG and TIFF through the platform,
// PSD, PICT and IOCA here; BMP and TIFF files straight into their stream.
#include "tools/imgtake32/ImageEncoder.h"

#include <deque>

#include "base/Error.h"
#include "base/Memory.h"
#include "platform/draw/QtImageCodec.h"
#include "platform/draw/TiffCodec.h"
#include "render/BmpFile.h"
#include "tools/imgtake32/ImageRasterView.h"
#include "tools/imgtake32/IocaFile.h"
#include "tools/imgtake32/PictFile.h"
#include "tools/imgtake32/PsdFile.h"
#include "tools/imgtake32/StreamTiffTarget.h"

namespace {

// The resolution written where the picture has none and the format needs one.
constexpr platform::Resolution kDefaultResolution{96, 96};
// The formats that only an extension chooses, numbered where no save code names a file format.
constexpr std::uint32_t kBmpFile = 0xFFFE;
// Both constants are case labels beside the SAVE_ codes in EncodeImage, so they must differ from
// the codes handled there and from SAVE_BY_EXTENSION, which FormatOfExtension returns for an
// extension it does not know.
constexpr std::uint32_t kPngFile = 0xFFFF;

platform::Resolution GivenOrDefault(platform::Resolution resolution) {
  return resolution.Given() ? resolution : kDefaultResolution;
}

// WriteBmp needs a stream, so the file is built in a Memory stream and then copied into `bytes`.
// Every failure, from opening the stream to a short read, ends as kWriteData.
bool EncodeBmp(BaseImage& image, platform::Resolution resolution, std::string& bytes,
               ImageError& error) {
  Memory stream;
  ClearError();
  bool written = stream.Open("c") && WriteBmp(image, stream, resolution);
  const std::int32_t size = stream.GetSize();
  // Writing leaves the position at the end, so the stream is rewound before it is read back. The
  // size test keeps an empty stream from passing as a file.
  written = written && size > 0 && stream.Seek(0, 0) == 0;
  if (written) {
    bytes.resize(static_cast<std::size_t>(size));
    written = stream.Read(bytes.data(), size) == size;
  }
  ClearError();
  if (!written) error = ImageError::kWriteData;
  return written;
}

// A code without a case here becomes kNone instead of a failure, so a new compression needs its
// own case or its pages are written with kNone.
platform::TiffCompression TiffCompressionOf(std::uint32_t compression) {
  switch (compression) {
    case COMPRESS_MODIFIED_HUFFMAN:
      return platform::TiffCompression::kModifiedHuffman;
    case COMPRESS_GROUP3:
      return platform::TiffCompression::kGroup3;
    case COMPRESS_GROUP4:
      return platform::TiffCompression::kGroup4;
    case COMPRESS_GROUP3_2D:
      return platform::TiffCompression::kGroup3TwoD;
    case COMPRESS_JPEG:
      return platform::TiffCompression::kJpeg;
    default:
      return platform::TiffCompression::kNone;
  }
}

// JPEG and PNG from the picture's own rows.
bool EncodeThroughQt(BaseImage& image, std::uint32_t file, const EncodeSettings& settings,
                     std::string& bytes, ImageError& error) {
  // `picture` points into `view`, which therefore has to live until EncodeQtImage returns. It is
  // null when the image has no rows or when a planar picture could not be repacked.
  const ImageRasterView view(image);
  const platform::RasterView* picture = view.Get();
  const auto kind =
      file == SAVE_JPEG ? platform::QtImageFormat::kJpeg : platform::QtImageFormat::kPng;
  const bool written =
      picture != nullptr &&
      platform::EncodeQtImage(*picture, kind, settings.quality, settings.resolution, bytes);
  if (!written) error = picture == nullptr ? ImageError::kNoMemory : ImageError::kCannotSaveAs;
  return written;
}

// The file format that the extension names, for the formats written here.
std::uint32_t FormatOfExtension(const std::string& extension) {
  if (extension == "bmp") return kBmpFile;
  if (extension == "png") return kPngFile;
  // With no case for this value in EncodeImage, an extension such as "gif" ends there as
  // kUnsupportedOutput. The comparisons are exact, so "BMP" would end the same way; callers pass
  // lower case.
  return SAVE_BY_EXTENSION;
}

}  // namespace

bool WritesBmp(const SaveFormat& format, const std::string& extension) {
  return format.File() == SAVE_BY_EXTENSION && FormatOfExtension(extension) == kBmpFile;
}

bool WriteBmp(BaseImage& image, BaseFileIO& stream, platform::Resolution resolution) {
  const platform::Resolution written = GivenOrDefault(resolution);
  return WriteBmpFile(image, stream, written.x, written.y);
}

bool EncodeImage(BaseImage& image, const SaveFormat& format, const EncodeSettings& settings,
                 std::string& bytes, ImageError& error) {
  std::uint32_t file = format.File();
  // The extension counts only for SAVE_BY_EXTENSION; with any other format code it is ignored, so
  // SAVE_PSD with the extension "png" still writes a PSD file.
  if (file == SAVE_BY_EXTENSION) file = FormatOfExtension(settings.extension);
  switch (file) {
    case kBmpFile:
      return EncodeBmp(image, settings.resolution, bytes, error);
    case kPngFile:
    case SAVE_JPEG:
      return EncodeThroughQt(image, file, settings, bytes, error);
    case SAVE_PSD:
      return WritePsdFile(image, settings.resolution, bytes, error);
    case SAVE_PICT:
      return WritePictFile(image, settings.resolution, bytes, error);
    case SAVE_IOCA:
      // Any compression other than COMPRESS_GROUP4 is written as Modified Huffman. The resolution
      // is filled in here, while the PSD, PICT, JPEG and PNG writers receive it as given, even
      // when there is none.
      return WriteIocaFile(image,
                           format.Compression() == COMPRESS_GROUP4 ? StripCoding::kGroup4
                                                                   : StripCoding::kModifiedHuffman,
                           GivenOrDefault(settings.resolution), bytes, error);
    default:
      break;
  }
  error = ImageError::kUnsupportedOutput;
  return false;
}

bool WriteTiffPages(const std::vector<PageToSave>& pages, BaseFileIO& stream, ImageError& error) {
  // The pointers kept in `tiffPages` refer to these views. Adding at the end of a deque leaves its
  // elements where they are; a vector would move them as it grows and leave the earlier pointers
  // dangling.
  std::deque<ImageRasterView> views;  // each page's rows, lent until the file is written
  std::vector<platform::TiffPage> tiffPages;
  for (const PageToSave& page : pages) {
    // Every page is checked before the encoder starts, so a wrong format on page 3 is reported
    // with nothing yet written to the stream.
    if (page.format.File() != SAVE_TIFF) {
      error = ImageError::kCannotSaveAs;
      return false;
    }
    const platform::RasterView* picture = views.emplace_back(*page.image).Get();
    if (picture == nullptr) {
      error = ImageError::kNoMemory;
      return false;
    }
    tiffPages.push_back({picture, TiffCompressionOf(page.format.Compression()), page.resolution});
  }
  StreamTiffTarget target(stream);
  const bool written = platform::EncodeTiffPages(tiffPages, target);
  // The encoder returns only success or failure; the target knows whether the stream refused a
  // write, which separates kWriteData from a picture that cannot be encoded.
  if (!written) error = target.Failed() ? ImageError::kWriteData : ImageError::kCannotSaveAs;
  return written;
}

// On failure `bytes` still holds the segments of the pages before the faulty one, so it is usable
// only when the result is true. An empty list gives true and no bytes.
bool EncodeIocaPages(const std::vector<PageToSave>& pages, std::string& bytes, ImageError& error) {
  bytes.clear();
  for (const PageToSave& page : pages) {
    std::string segment;
    // Only the resolution matters here: the SAVE_IOCA case reads neither the extension nor the
    // quality of 0.
    const EncodeSettings settings{"ica", 0, page.resolution};
    if (page.format.File() != SAVE_IOCA) {
      error = ImageError::kCannotSaveAs;
      return false;
    }
    if (!EncodeImage(*page.image, page.format, settings, segment, error)) return false;
    bytes += segment;
  }
  return true;
}
