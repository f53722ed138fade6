// TIFF through libtiff on memory (TiffClient.cpp): pages written from the caller's rows,
// pages read into the caller's sink (TiffPixels.cpp reads their pixels).
#include "platform/draw/TiffCodec.h"

#include <tiffio.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

#include "platform/draw/TiffClient_p.h"
#include "platform/draw/TiffPixels_p.h"

namespace platform {
namespace {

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

int WriterLuminance(Colour colour) {
  return (colour & 0xFF) * 299 + (colour >> 8 & 0xFF) * 587 + (colour >> 16 & 0xFF) * 114;
}

// Whether every palette entry is the grey of its index on a scale of `levels` steps from
// black to white, so that the indexes are the greys themselves.
bool IsGreyScale(const std::vector<Colour>& palette, int levels) {
  if (palette.empty() || palette.size() > static_cast<std::size_t>(levels)) return false;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const auto grey = static_cast<std::uint8_t>(i * 255 / (levels - 1));
    if (palette[i] != Rgb(grey, grey, grey)) return false;
  }
  return true;
}

// How a page's rows are stored in the file.
struct StoredForm {
  std::uint16_t bits = 8;
  std::uint16_t samples = 3;
  std::uint16_t photometric = PHOTOMETRIC_RGB;
  bool invert = false;                 // a bilevel picture whose index 1 is the lighter
  std::vector<std::uint16_t> colours;  // a colour map's reds, greens and blues

  std::size_t RowBytes(int width) const {
    return (static_cast<std::size_t>(width) * bits * samples + 7) / 8;
  }
};

StoredForm StoredFormOf(const TiffPage& page) {
  const RasterView& picture = *page.picture;
  StoredForm form;
  if (page.compression == TiffCompression::kJpeg || picture.bitsPerPixel == 24) return form;
  form.samples = 1;
  form.bits = static_cast<std::uint16_t>(picture.bitsPerPixel);
  if (picture.bitsPerPixel == 1) {
    form.photometric = PHOTOMETRIC_MINISWHITE;
    form.invert = picture.palette.size() == 2 &&
                  WriterLuminance(picture.palette[1]) > WriterLuminance(picture.palette[0]);
    return form;
  }
  if (IsGreyScale(picture.palette, 1 << form.bits)) {
    form.photometric = PHOTOMETRIC_MINISBLACK;
    return form;
  }
  form.photometric = PHOTOMETRIC_PALETTE;
  const std::size_t entries = std::size_t{1} << form.bits;
  form.colours.assign(3 * entries, 0);
  for (std::size_t i = 0; i < std::min(entries, picture.palette.size()); ++i)
    for (int c = 0; c < 3; ++c)
      form.colours[c * entries + i] =
          static_cast<std::uint16_t>((picture.palette[i] >> (8 * c) & 0xFF) * 257);
  return form;
}

// The index of pixel x of a row of 1, 4 or 8 bits.
int IndexAt(const std::uint8_t* row, int bits, int x) {
  if (bits == 8) return row[x];
  if (bits == 4) return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
  return row[x / 8] >> (7 - x % 8) & 1;
}

// Row y as the file stores it. Bits after a row's last pixel are cleared: the picture's rows
// may carry anything there, and the encoders read whole bytes.
void StoredRow(const RasterView& picture, const StoredForm& form, int y, std::uint8_t* out) {
  const std::uint8_t* row = picture.Row(y);
  const std::size_t bytes = form.RowBytes(picture.width);
  if (form.samples == 3 && picture.bitsPerPixel != 24) {
    for (int x = 0; x < picture.width; ++x) {
      const auto index = static_cast<std::size_t>(IndexAt(row, picture.bitsPerPixel, x));
      const Colour colour = index < picture.palette.size() ? picture.palette[index] : 0;
      for (int c = 0; c < 3; ++c) *out++ = static_cast<std::uint8_t>(colour >> (8 * c) & 0xFF);
    }
    return;
  }
  std::memcpy(out, row, bytes);
  if (form.invert)
    for (std::size_t i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(~out[i]);
  const int usedBits = static_cast<int>(std::int64_t{picture.width} * form.bits % 8);
  if (form.samples == 1 && usedBits != 0)
    out[bytes - 1] &= static_cast<std::uint8_t>(0xFF << (8 - usedBits));
}

// Whether the picture's rows, one after another, are the uncompressed strip itself: rows of
// whole bytes, none to change, none of padding between them.
bool RowsAsStored(const RasterView& picture, const StoredForm& form, TiffCompression compression) {
  const bool wholeBytes = std::int64_t{picture.width} * form.bits * form.samples % 8 == 0;
  return compression == TiffCompression::kNone && !form.invert && wholeBytes &&
         form.bits * form.samples == picture.bitsPerPixel &&
         static_cast<std::size_t>(picture.rowBytes) == form.RowBytes(picture.width);
}

// Where a file holds several pages, which of them this is.
struct PagePlace {
  std::uint16_t number = 0;
  std::uint16_t count = 1;
};

bool WritePage(TIFF* tiff, const TiffPage& page, const StoredForm& form, PagePlace place) {
  const RasterView& picture = *page.picture;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(picture.width));
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(picture.height));
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, form.bits);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, form.samples);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, form.photometric);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(picture.height));
  if (!form.colours.empty()) {
    const std::size_t entries = form.colours.size() / 3;
    TIFFSetField(tiff, TIFFTAG_COLORMAP, form.colours.data(), form.colours.data() + entries,
                 form.colours.data() + 2 * entries);
  }
  SetCompression(tiff, page.compression);
  if (place.count > 1) {
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(tiff, TIFFTAG_PAGENUMBER, place.number, place.count);
  }
  if (page.resolution.Given()) {
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<float>(page.resolution.x));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<float>(page.resolution.y));
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  }
  if (RowsAsStored(picture, form, page.compression)) {
    // The strip is the picture's own rows: written from them as they are.
    const auto bytes = static_cast<tmsize_t>(form.RowBytes(picture.width) * picture.height);
    if (TIFFWriteRawStrip(tiff, 0, const_cast<std::uint8_t*>(picture.bits), bytes) != bytes)
      return false;
  } else {
    // Row by row: the page is never copied whole.
    std::vector<std::uint8_t> row(form.RowBytes(picture.width));
    for (int y = 0; y < picture.height; ++y) {
      StoredRow(picture, form, y, row.data());
      if (TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0) < 0) return false;
    }
  }
  return TIFFWriteDirectory(tiff) == 1;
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

// The resolution in dots per inch, from counts per inch or per centimetre, however large.
// Counts marked as of no unit give only the pixels' shape; they are taken as dots per inch, as
// the counts of a file that names no unit are.
Resolution ResolutionOf(TIFF* tiff) {
  std::uint16_t unit = RESUNIT_INCH;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
  const auto dotsPerInch = [tiff, unit](ttag_t tag) {
    float value = 0;
    if (TIFFGetField(tiff, tag, &value) != 1 || !(value > 0 && std::isfinite(value))) return 0.0;
    const double count = DecimalOf(value);
    return unit == RESUNIT_CENTIMETER ? Resolution::FromCentimetres(count) : count;
  };
  return Resolution::OfFile(dotsPerInch(TIFFTAG_XRESOLUTION), dotsPerInch(TIFFTAG_YRESOLUTION));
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

// The picture of the current directory into the sink. `budget` is the memory that the pages
// still to be read may take; a page that needs more is refused as too large.
DecodeFault ReadPage(TIFF* tiff, MemoryTiff& file, RasterSink& sink, std::uint64_t& budget) {
  const TiffPixelLayout layout = TiffLayoutOf(tiff);
  std::uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  if (!AcceptableSize(layout.width, layout.height)) return DecodeFault::kSize;
  if (TIFFIsCODECConfigured(compression) == 0) return DecodeFault::kCompression;
  RasterImage shape = TiffRasterShape(tiff, layout);
  const std::uint64_t needed = static_cast<std::uint64_t>(shape.rowBytes) * layout.height;
  if (needed > budget) return DecodeFault::kSize;
  budget -= needed;
  shape.resolution = ResolutionOf(tiff);
  file.complaints = 0;
  if (!sink.Begin(shape)) return DecodeFault::kMemory;
  return ReadTiffPixels(tiff, file, layout, shape, sink);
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

// Every page from the current directory on; `page` gets the number, from 1, of the page a
// fault was found on. What libtiff says of a directory, as it reads it, is damage to the file
// unless it made it good.
DecodeFault ReadPages(TIFF* tiff, MemoryTiff& file, RasterSink& sink, std::size_t& page) {
  std::uint64_t budget = kPagesBudget;
  DecodeFault fault = DecodeFault::kNone;
  std::size_t begun = 0;
  page = 0;
  do {
    if (file.complaints > 0 || PaletteLost(tiff, file.input)) {
      page = begun + 1;
      return DecodeFault::kHeader;
    }
    if (begun > 0 && !IsPage(tiff)) continue;
    ++begun;
    try {
      fault = ReadPage(tiff, file, sink, budget);
    } catch (const std::bad_alloc&) {
      fault = DecodeFault::kMemory;
    }
    if (fault != DecodeFault::kNone) page = begun;
  } while (NextDirectory(tiff, file, fault));
  if (fault != DecodeFault::kNone && page == 0) page = begun + 1;  // the next directory
  return fault;
}

// A picture of its own for each page, for the callers that keep the pages themselves.
class PictureCollector : public RasterSink {
 public:
  explicit PictureCollector(std::vector<RasterImage>& pictures) : pages(pictures) {}

  bool Begin(const RasterImage& shape) override {
    RasterImage& page = pages.emplace_back(shape);
    page.bits.assign(static_cast<std::size_t>(shape.rowBytes) * shape.height, 0);
    return true;
  }
  std::uint8_t* Row(int y) override {
    return pages.back().bits.data() + static_cast<std::size_t>(y) * pages.back().rowBytes;
  }

 private:
  std::vector<RasterImage>& pages;
};

}  // namespace

bool IsTiff(std::string_view bytes) {
  return bytes.size() >= 4 && (bytes.substr(0, 4) == std::string_view("II*\0", 4) ||
                               bytes.substr(0, 4) == std::string_view("MM\0*", 4));
}

bool EncodeTiffPages(const std::vector<TiffPage>& pages, TiffTarget& target) {
  if (pages.empty() || pages.size() > UINT16_MAX) return false;
  for (const TiffPage& page : pages) {
    if (page.picture == nullptr || !page.picture->Valid() ||
        (page.picture->bitsPerPixel != 1 && IsCcitt(page.compression)))
      return false;
  }
  MemoryTiff file;
  file.output = &target;
  TiffHandle tiff = OpenMemoryTiff(file, "w");
  bool written = static_cast<bool>(tiff);
  for (std::size_t i = 0; written && i < pages.size(); ++i) {
    const PagePlace place{static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(pages.size())};
    written = WritePage(tiff.get(), pages[i], StoredFormOf(pages[i]), place);
  }
  // Closing writes what is left: libtiff says so only of the directory's last bytes, as a
  // complaint.
  tiff.reset();
  return written && file.complaints == 0;
}

bool EncodeTiffPages(const std::vector<TiffPage>& pages, std::string& bytes) {
  bytes.clear();
  // Room for the rows as they are, which the codings seldom pass.
  std::size_t rows = 0;
  for (const TiffPage& page : pages)
    if (page.picture != nullptr && page.picture->Valid())
      rows += StoredFormOf(page).RowBytes(page.picture->width) * page.picture->height;
  bytes.reserve(rows + 4096 * pages.size());
  StringTiffTarget target(bytes);
  const bool written = EncodeTiffPages(pages, target);
  if (!written) bytes.clear();
  return written;
}

bool EncodeTiff(const RasterView& picture, TiffCompression compression, Resolution resolution,
                std::string& bytes) {
  return EncodeTiffPages({TiffPage{&picture, compression, resolution}}, bytes);
}

DecodeFault DecodeTiff(std::string_view bytes, RasterSink& sink, std::size_t* faultPage) {
  if (faultPage != nullptr) *faultPage = 0;
  if (!IsTiff(bytes)) return DecodeFault::kHeader;
  MemoryTiff file;
  file.input = bytes;
  TiffHandle tiff = OpenMemoryTiff(file, "r");  // mapped (MapProc)
  if (!tiff) return DecodeFault::kHeader;
  std::size_t page = 0;
  const DecodeFault fault = ReadPages(tiff.get(), file, sink, page);
  // A page is named only where the file holds more than one.
  const bool severalPages = page > 1 || TIFFLastDirectory(tiff.get()) == 0;
  if (fault != DecodeFault::kNone && severalPages && faultPage != nullptr) *faultPage = page;
  return fault;
}

DecodeFault DecodeTiff(std::string_view bytes, std::vector<RasterImage>& pages) {
  pages.clear();
  PictureCollector collector(pages);
  DecodeFault fault = DecodeFault::kNone;
  try {
    fault = DecodeTiff(bytes, collector);
  } catch (const std::bad_alloc&) {
    fault = DecodeFault::kMemory;
  }
  if (fault != DecodeFault::kNone) pages.clear();
  return fault;
}

}  // namespace platform
