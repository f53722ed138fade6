// TIFF through libtiff on memory: a client of our own reads from the given bytes or writes
// into a string, so no file is opened here.
#include "platform/draw/TiffCodec.h"

#include <tiffio.h>

#include <QImage>
#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#include "platform/draw/BitmapReader_p.h"

namespace platform {
namespace {

// The bytes a libtiff handle reads or writes, its position, and how often libtiff complained
// about it.
struct MemoryTiff {
  std::string_view input;
  std::string* output = nullptr;
  std::uint64_t position = 0;
  int complaints = 0;

  std::uint64_t Size() const { return output != nullptr ? output->size() : input.size(); }
};

MemoryTiff& Of(thandle_t handle) { return *static_cast<MemoryTiff*>(handle); }

// Reads what is being written too: linking a further page reads back the directories so far.
tmsize_t ReadProc(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryTiff& file = Of(handle);
  const std::string_view bytes = file.output != nullptr ? *file.output : file.input;
  if (size < 0 || file.position >= bytes.size()) return 0;
  const auto count =
      std::min<std::uint64_t>(static_cast<std::uint64_t>(size), bytes.size() - file.position);
  std::memcpy(buffer, bytes.data() + file.position, count);
  file.position += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t WriteProc(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryTiff& file = Of(handle);
  if (file.output == nullptr || size < 0) return -1;
  const auto end = file.position + static_cast<std::uint64_t>(size);
  if (end > file.output->size()) file.output->resize(end);
  std::memcpy(file.output->data() + file.position, buffer, static_cast<std::size_t>(size));
  file.position = end;
  return size;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  MemoryTiff& file = Of(handle);
  std::uint64_t base = 0;
  if (whence == SEEK_CUR) base = file.position;
  if (whence == SEEK_END) base = file.Size();
  file.position = base + offset;
  return file.position;
}

int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t handle) { return Of(handle).Size(); }
// The bytes read are in memory already: libtiff reads them as a mapped file, which it never
// writes to. Unmapped, libtiff 4.5 refuses an uncompressed tile whose bytes are fewer than the
// buffer it reads them into ("Invalid tile byte count").
int MapProc(thandle_t handle, void** base, toff_t* size) {
  MemoryTiff& file = Of(handle);
  if (file.output != nullptr) return 0;
  *base = const_cast<char*>(file.input.data());
  *size = file.input.size();
  return 1;
}
void UnmapProc(thandle_t, void*, toff_t) {}

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

struct OptionsFreer {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

// Warnings on which libtiff goes on with the picture read whole: a colour map of 8-bit
// values, which it scales up as a 16-bit map; a strip's byte count missing or larger than the
// file, which it works out from the picture's size (decoding then finds data cut short); a
// tag it does not know, which it keeps as it is; a directory whose tags are out of order,
// which it sorts; a text tag without its terminating zero, which it adds. Given as libtiff
// words them.
constexpr std::string_view kMadeGood[] = {
    "Assuming 8-bit colormap",
    "Bogus \"StripByteCounts\" field, ignoring and calculating from imagelength",
    "Wrong \"StripByteCounts\" field, ignoring and calculating from imagelength",
    "TIFF directory is missing required \"StripByteCounts\" field, calculating from imagelength",
    "Unknown field with tag %u (0x%x) encountered",
    "Invalid TIFF directory; tags are not sorted in ascending order",
    "ASCII value for tag \"%s\" does not end in null byte. Forcing it to be null",
};

// An error about a handle, counted on its file. The fax decoders report a bad code or a row
// of the wrong length and go on, filling the row: the count is how the reader learns of it.
int Complain(TIFF*, void* file, const char*, const char*, va_list) {
  ++static_cast<MemoryTiff*>(file)->complaints;
  return 1;  // handled: not passed on to the handlers of the whole library
}

// A warning, counted as an error is unless libtiff made good what it warns of.
int Warn(TIFF* tiff, void* file, const char* module, const char* format, va_list arguments) {
  const std::string_view text = format != nullptr ? format : "";
  if (std::find(std::begin(kMadeGood), std::end(kMadeGood), text) != std::end(kMadeGood)) return 1;
  return Complain(tiff, file, module, format, arguments);
}

TiffHandle Open(MemoryTiff& file, const char* mode) {
  // libtiff would print what it says of no handle on standard error; the caller reports
  // failures.
  static const bool quiet = [] {
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    return true;
  }();
  static_cast<void>(quiet);
  const std::unique_ptr<TIFFOpenOptions, OptionsFreer> options(TIFFOpenOptionsAlloc());
  if (!options) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Complain, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Warn, &file);
  return TiffHandle(TIFFClientOpenExt("memory", mode, &file, ReadProc, WriteProc, SeekProc,
                                      CloseProc, SizeProc, MapProc, UnmapProc, options.get()));
}

bool IsCcitt(TiffCompression compression) {
  return compression != TiffCompression::kNone && compression != TiffCompression::kJpeg;
}

void SetCompression(TIFF* tiff, TiffCompression compression) {
  switch (compression) {
    case TiffCompression::kNone:
      TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
      break;
    case TiffCompression::kModifiedHuffman:
      TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTRLE);
      break;
    case TiffCompression::kGroup3:
      TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX3);
      TIFFSetField(tiff, TIFFTAG_GROUP3OPTIONS, 0);
      break;
    case TiffCompression::kGroup3TwoD:
      TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX3);
      TIFFSetField(tiff, TIFFTAG_GROUP3OPTIONS, GROUP3OPT_2DENCODING);
      break;
    case TiffCompression::kGroup4:
      TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
      break;
    case TiffCompression::kJpeg:
      TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_JPEG);
      TIFFSetField(tiff, TIFFTAG_JPEGQUALITY, 75);
      break;
  }
}

int TiffLuminance(QRgb colour) {
  return qRed(colour) * 299 + qGreen(colour) * 587 + qBlue(colour) * 114;
}

// The rows to write: a bilevel picture whose set bits are black, or red, green, blue bytes.
QImage RowsToWrite(const Bitmap& bitmap, bool& bilevel) {
  const QImage whole = BitmapReader(bitmap).Whole();
  bilevel = whole.format() == QImage::Format_Mono;
  if (!bilevel) return whole.isNull() ? whole : whole.convertToFormat(QImage::Format_RGB888);
  QImage mono = whole;
  const QList<QRgb> table = mono.colorTable();
  // Index 1 darker than index 0: the bits already mean black.
  if (table.size() == 2 && TiffLuminance(table[1]) > TiffLuminance(table[0])) mono.invertPixels();
  return mono;
}

// The rows of the one strip. A bilevel row's bits after its last pixel are cleared: the
// picture's rows may carry anything there, and the encoder reads whole bytes.
std::vector<std::uint8_t> StripOf(const QImage& rows, bool bilevel) {
  const int width = rows.width();
  const std::size_t rowBytes = bilevel ? (width + 7) / 8 : width * std::size_t{3};
  const auto lastByte =
      static_cast<std::uint8_t>(bilevel && width % 8 != 0 ? 0xFF << (8 - width % 8) : 0xFF);
  std::vector<std::uint8_t> strip(rowBytes * rows.height());
  for (int y = 0; y < rows.height(); ++y) {
    std::uint8_t* row = strip.data() + rowBytes * y;
    std::memcpy(row, rows.constScanLine(y), rowBytes);
    row[rowBytes - 1] &= lastByte;
  }
  return strip;
}

// Where a file holds several pages, which of them this is.
struct PagePlace {
  std::uint16_t number = 0;
  std::uint16_t count = 1;
};

bool WriteRows(TIFF* tiff, const QImage& rows, const TiffPage& page, bool bilevel,
               PagePlace place) {
  const TiffCompression compression = page.compression;
  const Resolution resolution = page.resolution;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(rows.width()));
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(rows.height()));
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bilevel ? 1 : 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, bilevel ? 1 : 3);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, bilevel ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(rows.height()));
  SetCompression(tiff, compression);
  if (place.count > 1) {
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(tiff, TIFFTAG_PAGENUMBER, place.number, place.count);
  }
  if (resolution.Given()) {
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<float>(resolution.x));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<float>(resolution.y));
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  }
  std::vector<std::uint8_t> strip = StripOf(rows, bilevel);
  return TIFFWriteEncodedStrip(tiff, 0, strip.data(), static_cast<tmsize_t>(strip.size())) >= 0 &&
         TIFFWriteDirectory(tiff) == 1;
}

DecodeFault ReadBilevel(TIFF* tiff, std::uint16_t photometric, RasterImage& out) {
  out.bitsPerPixel = 1;
  out.rowBytes = (out.width + 7) / 8;
  const tmsize_t stripSize = TIFFStripSize(tiff);
  std::uint32_t rowsPerStrip = 0;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
  rowsPerStrip = std::clamp<std::uint32_t>(rowsPerStrip, 1, static_cast<std::uint32_t>(out.height));
  if (stripSize <= 0 || TIFFScanlineSize(tiff) != out.rowBytes) return DecodeFault::kHeader;
  out.bits.assign(static_cast<std::size_t>(out.rowBytes) * out.height, 0);
  std::vector<std::uint8_t> strip(static_cast<std::size_t>(stripSize));
  for (std::uint32_t first = 0; first < static_cast<std::uint32_t>(out.height);
       first += rowsPerStrip) {
    const tstrip_t index = TIFFComputeStrip(tiff, first, 0);
    if (TIFFReadEncodedStrip(tiff, index, strip.data(), stripSize) < 0) return DecodeFault::kData;
    const std::uint32_t count = std::min(rowsPerStrip, out.height - first);
    std::memcpy(out.bits.data() + static_cast<std::size_t>(first) * out.rowBytes, strip.data(),
                static_cast<std::size_t>(count) * out.rowBytes);
  }
  const Colour white = Rgb(255, 255, 255);
  out.palette = photometric == PHOTOMETRIC_MINISWHITE ? std::vector<Colour>{white, 0}
                                                      : std::vector<Colour>{0, white};
  return DecodeFault::kNone;
}

DecodeFault ReadColour(TIFF* tiff, RasterImage& out) {
  std::vector<std::uint32_t> rgba(static_cast<std::size_t>(out.width) * out.height);
  if (TIFFReadRGBAImageOriented(tiff, static_cast<std::uint32_t>(out.width),
                                static_cast<std::uint32_t>(out.height), rgba.data(),
                                ORIENTATION_TOPLEFT, 0) != 1)
    return DecodeFault::kData;
  out.bitsPerPixel = 24;
  out.rowBytes = out.width * 3;
  out.bits.resize(static_cast<std::size_t>(out.rowBytes) * out.height);
  std::uint8_t* target = out.bits.data();
  for (const std::uint32_t pixel : rgba) {
    *target++ = static_cast<std::uint8_t>(TIFFGetR(pixel));
    *target++ = static_cast<std::uint8_t>(TIFFGetG(pixel));
    *target++ = static_cast<std::uint8_t>(TIFFGetB(pixel));
  }
  return DecodeFault::kNone;
}

// The decimal that libtiff's single-precision value was written from: 203.2, not the
// 203.19999695 that the float holds.
double DecimalOf(float value) {
  char text[32];
  const char* end = std::to_chars(std::begin(text), std::end(text), value).ptr;
  double decimal = value;
  std::from_chars(std::begin(text), end, decimal);
  return decimal;
}

// The resolution in dots per inch, from counts per inch or per centimetre. Counts marked as
// of no unit give only the pixels' shape; they are taken as dots per inch, as the counts of
// a file that names no unit are.
Resolution ResolutionOf(TIFF* tiff) {
  std::uint16_t unit = RESUNIT_INCH;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
  const auto dotsPerInch = [tiff, unit](ttag_t tag) {
    float value = 0;
    if (TIFFGetField(tiff, tag, &value) != 1 || !(value > 0 && value < 100000)) return 0.0;
    const double count = DecimalOf(value);
    return unit == RESUNIT_CENTIMETER ? Resolution::FromCentimetres(count) : count;
  };
  return Resolution::OfFile(dotsPerInch(TIFFTAG_XRESOLUTION), dotsPerInch(TIFFTAG_YRESOLUTION));
}

// What damaged pixel data is called: the fax codings' own faults, so that the reply names the
// decoder that found them.
DecodeFault DataFault(std::uint16_t compression) {
  switch (compression) {
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTRLEW:
    case COMPRESSION_CCITTFAX3:
      return DecodeFault::kGroup3Data;
    case COMPRESSION_CCITTFAX4:
      return DecodeFault::kGroup4Data;
    default:
      return DecodeFault::kData;
  }
}

// An unsigned number of `size` bytes at `at`, in the file's byte order; false past the end.
bool NumberAt(std::string_view bytes, bool bigEndian, std::uint64_t at, int size,
              std::uint64_t& value) {
  if (at > bytes.size() || bytes.size() - at < static_cast<std::uint64_t>(size)) return false;
  value = 0;
  for (int i = 0; i < size; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + (bigEndian ? i : size - 1 - i)]);
  return true;
}

// The one number that the current directory stores for a tag, as the file holds it; -1 when
// it holds none. libtiff reads some tags only to change them.
std::int64_t StoredNumber(std::string_view bytes, TIFF* tiff, std::uint16_t tag) {
  const bool big = TIFFIsBigEndian(tiff) != 0;
  const int countSize = TIFFIsBigTIFF(tiff) != 0 ? 8 : 2;
  const int lengthSize = countSize == 8 ? 8 : 4;
  const int entrySize = 4 + 2 * lengthSize;
  const std::uint64_t directory = TIFFCurrentDirOffset(tiff);
  std::uint64_t entries = 0;
  if (!NumberAt(bytes, big, directory, countSize, entries)) return -1;
  // An entry beyond the bytes ends the walk, so a count larger than the file costs nothing.
  for (std::uint64_t entry = directory + countSize, i = 0; i < entries; ++i, entry += entrySize) {
    std::uint64_t entryTag = 0;
    std::uint64_t type = 0;
    std::uint64_t count = 0;
    std::uint64_t value = 0;
    if (!NumberAt(bytes, big, entry, 2, entryTag)) return -1;
    if (entryTag != tag) continue;
    const bool oneNumber = NumberAt(bytes, big, entry + 2, 2, type) &&
                           NumberAt(bytes, big, entry + 4, lengthSize, count) && count == 1;
    const int size = type == TIFF_BYTE ? 1 : type == TIFF_SHORT ? 2 : type == TIFF_LONG ? 4 : 0;
    if (!oneNumber || size == 0 || !NumberAt(bytes, big, entry + 4 + lengthSize, size, value))
      return -1;
    return static_cast<std::int64_t>(value);
  }
  return -1;
}

// Whether the directory is of a palette picture whose colour map libtiff could not read: it
// says so only when the map is there but damaged, and gives a picture of 8 bits or more as
// grey of its indices.
bool PaletteLost(TIFF* tiff, std::string_view bytes) {
  std::uint16_t* red = nullptr;
  std::uint16_t* green = nullptr;
  std::uint16_t* blue = nullptr;
  return StoredNumber(bytes, tiff, TIFFTAG_PHOTOMETRIC) == PHOTOMETRIC_PALETTE &&
         TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue) != 1;
}

// Whether a later directory is a page of its own, not a smaller version or a mask of another.
bool IsPage(TIFF* tiff) {
  std::uint32_t kind = 0;
  TIFFGetField(tiff, TIFFTAG_SUBFILETYPE, &kind);
  return (kind & (FILETYPE_REDUCEDIMAGE | FILETYPE_MASK)) == 0;
}

// The bytes of a page's raster as it is read.
std::uint64_t RasterBytes(std::uint32_t width, std::uint32_t height, bool bilevel) {
  return (bilevel ? (std::uint64_t{width} + 7) / 8 : std::uint64_t{width} * 3) * height;
}

// The picture of the current directory. `budget` is the memory that the pages still to be
// read may take; a page that needs more is refused as too large.
DecodeFault ReadPage(TIFF* tiff, MemoryTiff& file, RasterImage& out, std::uint64_t& budget) {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint16_t compression = COMPRESSION_NONE;
  std::uint16_t bits = 1;
  std::uint16_t samples = 1;
  std::uint16_t photometric = PHOTOMETRIC_MINISWHITE;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  const bool hasPhotometric = TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) == 1;
  if (!AcceptableSize(width, height)) return DecodeFault::kSize;
  if (TIFFIsCODECConfigured(compression) == 0) return DecodeFault::kCompression;
  const bool bilevel = bits == 1 && samples == 1 && TIFFIsTiled(tiff) == 0 &&
                       (!hasPhotometric || photometric == PHOTOMETRIC_MINISWHITE ||
                        photometric == PHOTOMETRIC_MINISBLACK);
  const std::uint64_t needed = RasterBytes(width, height, bilevel);
  if (needed > budget) return DecodeFault::kSize;
  budget -= needed;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.resolution = ResolutionOf(tiff);
  // Anything libtiff says while it decodes the pixels is damage, though it may go on and fill
  // the rows, but for the warnings of what it made good.
  file.complaints = 0;
  DecodeFault fault = bilevel ? ReadBilevel(tiff, photometric, out) : ReadColour(tiff, out);
  if (fault == DecodeFault::kNone && file.complaints > 0) fault = DecodeFault::kData;
  return fault == DecodeFault::kData ? DataFault(compression) : fault;
}

// Moves to the next directory; false at the end of the chain, and with kHeader in `fault`
// when the next one cannot be read.
bool NextDirectory(TIFF* tiff, MemoryTiff& file, DecodeFault& fault) {
  if (fault != DecodeFault::kNone || TIFFLastDirectory(tiff) != 0) return false;
  file.complaints = 0;
  if (TIFFReadDirectory(tiff) == 1) return true;
  fault = DecodeFault::kHeader;
  return false;
}

// All pages together may take the memory of the largest picture that is read alone.
constexpr std::uint64_t kPagesBudget = std::uint64_t{kMaxDecodedPixels} * 3;

// Every page from the current directory on. What libtiff says of a directory, as it reads
// it, is damage to the file unless it made it good.
DecodeFault ReadPages(TIFF* tiff, MemoryTiff& file, std::vector<RasterImage>& pages) {
  std::uint64_t budget = kPagesBudget;
  DecodeFault fault = DecodeFault::kNone;
  do {
    if (file.complaints > 0 || PaletteLost(tiff, file.input)) return DecodeFault::kHeader;
    if (!pages.empty() && !IsPage(tiff)) continue;
    try {
      fault = ReadPage(tiff, file, pages.emplace_back(), budget);
    } catch (const std::bad_alloc&) {
      return DecodeFault::kMemory;
    }
  } while (NextDirectory(tiff, file, fault));
  return fault;
}

}  // namespace

bool IsTiff(std::string_view bytes) {
  return bytes.size() >= 4 && (bytes.substr(0, 4) == std::string_view("II*\0", 4) ||
                               bytes.substr(0, 4) == std::string_view("MM\0*", 4));
}

bool EncodeTiffPages(const std::vector<TiffPage>& pages, std::string& bytes) {
  bytes.clear();
  if (pages.empty() || pages.size() > UINT16_MAX) return false;
  MemoryTiff file;
  file.output = &bytes;
  TiffHandle tiff = Open(file, "w");
  bool written = static_cast<bool>(tiff);
  for (std::size_t i = 0; written && i < pages.size(); ++i) {
    bool bilevel = false;
    const QImage rows =
        pages[i].bitmap != nullptr ? RowsToWrite(*pages[i].bitmap, bilevel) : QImage();
    const PagePlace place{static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(pages.size())};
    written = !rows.isNull() && (bilevel || !IsCcitt(pages[i].compression)) &&
              WriteRows(tiff.get(), rows, pages[i], bilevel, place);
  }
  tiff.reset();  // closing writes what is left
  if (!written) bytes.clear();
  return written;
}

bool EncodeTiff(const Bitmap& bitmap, TiffCompression compression, Resolution resolution,
                std::string& bytes) {
  return EncodeTiffPages({TiffPage{&bitmap, compression, resolution}}, bytes);
}

DecodeFault DecodeTiff(std::string_view bytes, std::vector<RasterImage>& pages) {
  pages.clear();
  if (!IsTiff(bytes)) return DecodeFault::kHeader;
  MemoryTiff file;
  file.input = bytes;
  TiffHandle tiff = Open(file, "r");  // mapped (MapProc)
  if (!tiff) return DecodeFault::kHeader;
  const DecodeFault fault = ReadPages(tiff.get(), file, pages);
  if (fault != DecodeFault::kNone) pages.clear();
  return fault;
}

}  // namespace platform
