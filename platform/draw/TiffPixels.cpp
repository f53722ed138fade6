// The pixels of a TIFF directory through libtiff's strip and tile decoders, each strip or tile
// checked: one that cannot be read refuses the picture rather than leaving its part of the
// rows as they were. What is stored in a way not read here goes through libtiff's RGBA reader.
#include "platform/draw/TiffPixels_p.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/draw/OnWhite.h"

namespace platform {
namespace {

// What damaged pixel data is called: the fax codings' own faults, so that the reply names the
// decoder that found them.
DecodeFault CodingFault(TIFF* tiff) {
  std::uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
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

// Why strip or tile `chunk` was not read: its bytes lie outside the file (kData), or they are
// there and do not decode (the coding's fault).
DecodeFault ChunkFault(TIFF* tiff, const MemoryTiff& file, std::uint32_t chunk) {
  int missing = 0;
  const std::uint64_t offset = TIFFGetStrileOffsetWithErr(tiff, chunk, &missing);
  const std::uint64_t count = TIFFGetStrileByteCountWithErr(tiff, chunk, &missing);
  const std::uint64_t size = file.Size();
  if (missing != 0 || offset == 0 || offset > size || count > size - offset)
    return DecodeFault::kData;
  return CodingFault(tiff);
}

bool IsGreyPhotometric(std::uint16_t photometric) {
  return photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
}

// The kind of pixels of the directory's tags, `colourSamples` not counting the extra samples.
TiffPixelKind KindOf(TIFF* tiff, const TiffPixelLayout& layout, bool hasPhotometric,
                     int colourSamples) {
  std::uint16_t format = SAMPLEFORMAT_UINT;
  std::uint16_t planar = PLANARCONFIG_CONTIG;
  std::uint16_t orientation = ORIENTATION_TOPLEFT;
  std::uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  const std::uint16_t bits = layout.bits;
  const std::uint16_t photometric = layout.photometric;
  // A fax page is read as it is stored, as it always was, whatever orientation it names.
  if (bits == 1 && layout.samples == 1 && (!hasPhotometric || IsGreyPhotometric(photometric)))
    return TiffPixelKind::kBilevel;
  if (!hasPhotometric || format != SAMPLEFORMAT_UINT || orientation != ORIENTATION_TOPLEFT ||
      compression == COMPRESSION_OJPEG || (planar != PLANARCONFIG_CONTIG && layout.samples > 1))
    return TiffPixelKind::kOther;
  const bool byteSamples = bits == 8 || bits == 16;
  if (photometric == PHOTOMETRIC_PALETTE && layout.samples == 1 &&
      (bits == 1 || bits == 2 || bits == 4 || bits == 8))
    return TiffPixelKind::kPalette;
  if (IsGreyPhotometric(photometric) && colourSamples == 1 &&
      (byteSamples || ((bits == 2 || bits == 4) && layout.samples == 1)))
    return TiffPixelKind::kGrey;
  if (photometric == PHOTOMETRIC_RGB && colourSamples == 3 && byteSamples)
    return TiffPixelKind::kRgb;
  return TiffPixelKind::kOther;
}

// Whether the stored rows are the raster's rows as they are: they are then copied, or decoded
// straight into the raster.
bool StoredAsRead(const TiffPixelLayout& layout) {
  switch (layout.kind) {
    case TiffPixelKind::kBilevel:
      return true;
    case TiffPixelKind::kPalette:
      return layout.bits != 2;
    case TiffPixelKind::kGrey:
      return layout.bits == 4 || (layout.bits == 8 && layout.samples == 1 &&
                                  layout.photometric == PHOTOMETRIC_MINISBLACK);
    case TiffPixelKind::kRgb:
      return layout.bits == 8 && layout.samples == 3;
    case TiffPixelKind::kOther:
      break;
  }
  return false;
}

// A sample of 16 bits in the host's order, as libtiff's decoders give it.
std::uint16_t WideSample(const std::uint8_t* pixel, int index) {
  std::uint16_t value = 0;
  std::memcpy(&value, pixel + 2 * index, 2);
  return value;
}

// Sample `index` of a pixel as 8 bits, as libtiff's RGBA reader takes it: of 16 bits, the
// nearest for colour and the high byte for grey.
std::uint8_t NarrowSample(const TiffPixelLayout& layout, const std::uint8_t* pixel, int index) {
  if (layout.bits != 16) return pixel[index];
  const std::uint16_t wide = WideSample(pixel, index);
  return static_cast<std::uint8_t>(layout.kind == TiffPixelKind::kRgb ? (wide + 128) / 257
                                                                      : wide >> 8);
}

std::uint8_t Composed(const TiffPixelLayout& layout, const std::uint8_t* pixel,
                      std::uint8_t value) {
  if (layout.alpha < 0) return value;
  const std::uint8_t alpha = NarrowSample(layout, pixel, layout.alpha);
  return layout.associated ? PremultipliedOnWhite(value, alpha) : OnWhite(value, alpha);
}

// Indexes of two bits as indexes of four, two a byte.
void WidenTwoBitRun(const std::uint8_t* from, std::uint8_t* to, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; i += 2) {
    const auto index = [from](std::uint32_t at) { return from[at / 4] >> (6 - 2 * (at % 4)) & 3; };
    const int second = i + 1 < count ? index(i + 1) : 0;
    to[i / 2] = static_cast<std::uint8_t>(index(i) << 4 | second);
  }
}

void GreyRun(const TiffPixelLayout& layout, const std::uint8_t* from, std::uint8_t* to,
             std::uint32_t count) {
  const std::size_t pixelBytes = layout.samples * (layout.bits / 8U);
  for (std::uint32_t i = 0; i < count; ++i, from += pixelBytes) {
    std::uint8_t value = NarrowSample(layout, from, 0);
    if (layout.photometric == PHOTOMETRIC_MINISWHITE)
      value = static_cast<std::uint8_t>(255 - value);
    to[i] = Composed(layout, from, value);
  }
}

void RgbRun(const TiffPixelLayout& layout, const std::uint8_t* from, std::uint8_t* to,
            std::uint32_t count) {
  const std::size_t pixelBytes = layout.samples * (layout.bits / 8U);
  for (std::uint32_t i = 0; i < count; ++i, from += pixelBytes)
    for (int c = 0; c < 3; ++c) *to++ = Composed(layout, from, NarrowSample(layout, from, c));
}

// `count` stored pixels of a row into the raster's row from pixel `x` on. Tiles start at
// multiples of 16 pixels, so every raster depth starts on a byte.
void PutRun(const TiffPixelLayout& layout, int rasterBits, const std::uint8_t* from,
            std::uint8_t* row, std::uint32_t x, std::uint32_t count) {
  std::uint8_t* to = row + static_cast<std::size_t>(x) * rasterBits / 8;
  if (StoredAsRead(layout)) {
    std::memcpy(to, from, (static_cast<std::size_t>(count) * rasterBits + 7) / 8);
  } else if (layout.kind == TiffPixelKind::kRgb) {
    RgbRun(layout, from, to, count);
  } else if (layout.bits == 2) {
    WidenTwoBitRun(from, to, count);
  } else {
    GreyRun(layout, from, to, count);
  }
}

// How the directory cuts the picture: strips of whole rows or tiles, their size in pixels and
// in decoded bytes.
struct ChunkGrid {
  bool tiled = false;
  std::uint32_t across = 0;
  std::uint32_t down = 0;
  std::uint64_t rowBytes = 0;
  std::uint64_t bytes = 0;
};

// The grid; false when its strips or tiles cannot hold the picture's rows, or would ask for
// far more memory than the picture itself.
bool GridOf(TIFF* tiff, const TiffPixelLayout& layout, ChunkGrid& grid) {
  grid.tiled = TIFFIsTiled(tiff) != 0;
  if (grid.tiled) {
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &grid.across);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &grid.down);
    grid.rowBytes = TIFFTileRowSize64(tiff);
    grid.bytes = TIFFTileSize64(tiff);
  } else {
    std::uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    grid.across = layout.width;
    grid.down = std::clamp<std::uint32_t>(rowsPerStrip, 1, layout.height);
    grid.rowBytes = TIFFScanlineSize64(tiff);
    grid.bytes = grid.rowBytes * grid.down;
  }
  const std::uint64_t pixelBits = std::uint64_t{layout.bits} * layout.samples;
  const std::uint64_t picture = (layout.width * pixelBits + 7) / 8 * layout.height;
  constexpr std::uint64_t kSmallChunk = std::uint64_t{16} << 20;
  return grid.across > 0 && grid.down > 0 && (!grid.tiled || grid.across % 16 == 0) &&
         grid.rowBytes >= (grid.across * pixelBits + 7) / 8 &&
         grid.bytes >= grid.rowBytes * grid.down &&
         grid.bytes <= std::max(kSmallChunk, 2 * picture);
}

// Whether the sink's rows from `first` on lie one after another as the strip's decoded rows
// do, so that the strip can be decoded into them.
bool RowsFollow(RasterSink& sink, std::uint32_t first, std::uint32_t count,
                std::uint64_t rowBytes) {
  const std::uint8_t* start = sink.Row(static_cast<int>(first));
  for (std::uint32_t r = 1; r < count; ++r)
    if (sink.Row(static_cast<int>(first + r)) != start + r * rowBytes) return false;
  return true;
}

DecodeFault ReadChunks(TIFF* tiff, const MemoryTiff& file, const TiffPixelLayout& layout,
                       const RasterImage& shape, RasterSink& sink) {
  ChunkGrid grid;
  if (!GridOf(tiff, layout, grid)) return DecodeFault::kHeader;
  std::unique_ptr<std::uint8_t[]> buffer;
  const bool asRead = StoredAsRead(layout);
  for (std::uint32_t y = 0; y < layout.height; y += grid.down) {
    const std::uint32_t rows = std::min(grid.down, layout.height - y);
    for (std::uint32_t x = 0; x < layout.width; x += grid.across) {
      const std::uint32_t columns = std::min(grid.across, layout.width - x);
      const std::uint64_t expected = grid.tiled ? grid.bytes : grid.rowBytes * rows;
      // A strip stored as the raster holds it is decoded into the rows themselves.
      const bool inPlace = !grid.tiled && asRead &&
                           static_cast<std::uint64_t>(shape.rowBytes) == grid.rowBytes &&
                           RowsFollow(sink, y, rows, grid.rowBytes);
      if (!inPlace && !buffer) buffer.reset(new std::uint8_t[grid.bytes]);
      std::uint8_t* target = inPlace ? sink.Row(static_cast<int>(y)) : buffer.get();
      const std::uint32_t chunk =
          grid.tiled ? TIFFComputeTile(tiff, x, y, 0, 0) : TIFFComputeStrip(tiff, y, 0);
      const tmsize_t read =
          grid.tiled ? TIFFReadEncodedTile(tiff, chunk, target, static_cast<tmsize_t>(expected))
                     : TIFFReadEncodedStrip(tiff, chunk, target, static_cast<tmsize_t>(expected));
      if (read != static_cast<tmsize_t>(expected)) return ChunkFault(tiff, file, chunk);
      for (std::uint32_t r = 0; !inPlace && r < rows; ++r)
        PutRun(layout, shape.bitsPerPixel, target + r * grid.rowBytes,
               sink.Row(static_cast<int>(y + r)), x, columns);
    }
  }
  return DecodeFault::kNone;
}

// Pixels stored in a way not read above: libtiff's RGBA reader, which stops at a strip or
// tile it cannot read, gives them with their alpha multiplied in.
DecodeFault ReadThroughRgba(TIFF* tiff, const MemoryTiff& file, const RasterImage& shape,
                            RasterSink& sink) {
  std::vector<std::uint32_t> rgba(static_cast<std::size_t>(shape.width) * shape.height);
  if (TIFFReadRGBAImageOriented(tiff, static_cast<std::uint32_t>(shape.width),
                                static_cast<std::uint32_t>(shape.height), rgba.data(),
                                ORIENTATION_TOPLEFT, 1) != 1)
    return file.complaints > 0 ? CodingFault(tiff) : DecodeFault::kData;
  const std::uint32_t* pixel = rgba.data();
  for (int y = 0; y < shape.height; ++y) {
    std::uint8_t* row = sink.Row(y);
    for (int x = 0; x < shape.width; ++x, ++pixel) {
      const auto alpha = static_cast<std::uint8_t>(TIFFGetA(*pixel));
      *row++ = PremultipliedOnWhite(static_cast<std::uint8_t>(TIFFGetR(*pixel)), alpha);
      *row++ = PremultipliedOnWhite(static_cast<std::uint8_t>(TIFFGetG(*pixel)), alpha);
      *row++ = PremultipliedOnWhite(static_cast<std::uint8_t>(TIFFGetB(*pixel)), alpha);
    }
  }
  return DecodeFault::kNone;
}

// The colour map's entries as 8-bit colours. A map whose values are all below 256 holds
// 8-bit values, as some writers make it; libtiff's own reader takes it so too.
std::vector<Colour> ColourMap(TIFF* tiff, int entries) {
  std::uint16_t* red = nullptr;
  std::uint16_t* green = nullptr;
  std::uint16_t* blue = nullptr;
  std::vector<Colour> palette(static_cast<std::size_t>(entries), 0);
  if (TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue) != 1) return palette;
  bool eightBit = true;
  for (int i = 0; i < entries; ++i)
    eightBit = eightBit && red[i] < 256 && green[i] < 256 && blue[i] < 256;
  const int shift = eightBit ? 0 : 8;
  for (int i = 0; i < entries; ++i)
    palette[static_cast<std::size_t>(i)] = Rgb(static_cast<std::uint8_t>(red[i] >> shift),
                                               static_cast<std::uint8_t>(green[i] >> shift),
                                               static_cast<std::uint8_t>(blue[i] >> shift));
  return palette;
}

// The greys of `levels` steps from black to white, or from white to black.
std::vector<Colour> GreyScale(int levels, bool whiteFirst) {
  std::vector<Colour> palette;
  for (int i = 0; i < levels; ++i) {
    const auto grey = static_cast<std::uint8_t>(i * 255 / (levels - 1));
    const std::uint8_t value = whiteFirst ? static_cast<std::uint8_t>(255 - grey) : grey;
    palette.push_back(Rgb(value, value, value));
  }
  return palette;
}

}  // namespace

int TiffPixelLayout::RasterBits() const {
  switch (kind) {
    case TiffPixelKind::kBilevel:
      return 1;
    case TiffPixelKind::kPalette:
      return bits == 1 ? 1 : bits == 8 ? 8 : 4;
    case TiffPixelKind::kGrey:
      return bits < 8 ? 4 : 8;
    case TiffPixelKind::kRgb:
    case TiffPixelKind::kOther:
      break;
  }
  return 24;
}

TiffPixelLayout TiffLayoutOf(TIFF* tiff) {
  TiffPixelLayout layout;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout.width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout.height);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout.bits);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &layout.samples);
  const bool hasPhotometric = TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &layout.photometric) == 1;
  std::uint16_t extras = 0;
  std::uint16_t* extraKinds = nullptr;
  TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extras, &extraKinds);
  const int colourSamples = layout.samples - std::min<int>(extras, layout.samples);
  layout.kind = KindOf(tiff, layout, hasPhotometric, colourSamples);
  if (extras > 0 && extraKinds != nullptr &&
      (extraKinds[0] == EXTRASAMPLE_ASSOCALPHA || extraKinds[0] == EXTRASAMPLE_UNASSALPHA)) {
    layout.alpha = colourSamples;
    layout.associated = extraKinds[0] == EXTRASAMPLE_ASSOCALPHA;
  }
  return layout;
}

RasterImage TiffRasterShape(TIFF* tiff, const TiffPixelLayout& layout) {
  RasterImage shape;
  shape.width = static_cast<int>(layout.width);
  shape.height = static_cast<int>(layout.height);
  shape.bitsPerPixel = layout.RasterBits();
  shape.rowBytes = static_cast<int>((std::int64_t{shape.width} * shape.bitsPerPixel + 7) / 8);
  const bool whiteFirst = layout.photometric == PHOTOMETRIC_MINISWHITE;
  switch (layout.kind) {
    case TiffPixelKind::kBilevel:
      shape.palette = GreyScale(2, whiteFirst);
      break;
    case TiffPixelKind::kPalette:
      shape.palette = ColourMap(tiff, 1 << layout.bits);
      break;
    case TiffPixelKind::kGrey:
      // Eight and sixteen bits are read as the grey itself, white 255.
      shape.palette =
          layout.bits < 8 ? GreyScale(1 << layout.bits, whiteFirst) : GreyScale(256, false);
      break;
    case TiffPixelKind::kRgb:
    case TiffPixelKind::kOther:
      break;
  }
  return shape;
}

DecodeFault ReadTiffPixels(TIFF* tiff, MemoryTiff& file, const TiffPixelLayout& layout,
                           const RasterImage& shape, RasterSink& sink) {
  DecodeFault fault = DecodeFault::kNone;
  try {
    fault = layout.kind == TiffPixelKind::kOther ? ReadThroughRgba(tiff, file, shape, sink)
                                                 : ReadChunks(tiff, file, layout, shape, sink);
  } catch (const std::bad_alloc&) {
    return DecodeFault::kMemory;
  }
  // Anything libtiff says while it decodes the pixels is damage, though it may go on and fill
  // the rows, but for the warnings of what it made good.
  if (fault == DecodeFault::kNone && file.complaints > 0) fault = CodingFault(tiff);
  return fault;
}

}  // namespace platform
