// Internal to platform/draw (includes libtiff): the pixels of a TIFF directory, read strip by
// strip or tile by tile through libtiff's decoders into a sink's rows. Bilevel, palette and
// grey pictures keep an index a pixel, as they are stored; colour comes as red, green, blue,
// and alpha is laid on white.
#pragma once

#include <tiffio.h>

#include <cstdint>

#include "platform/draw/RasterImage.h"
#include "platform/draw/RasterSink.h"
#include "platform/draw/TiffClient_p.h"

namespace platform {

/// What a directory's pixels are, as far as they are read here rather than through libtiff's
/// RGBA reader.
enum class TiffPixelKind {
  kBilevel,  ///< one bit, black or white
  kPalette,  ///< 1, 2, 4 or 8 bits indexing the colour map
  kGrey,     ///< 2, 4, 8 or 16 bits of grey (8 and 16 with an alpha sample too)
  kRgb,      ///< 8 or 16 bits a sample, red, green, blue in each pixel, an alpha sample too
  kOther,    ///< anything else: libtiff's RGBA reader, 24 bits out
};

/// How the current directory's pixels are stored.
struct TiffPixelLayout {
  TiffPixelKind kind = TiffPixelKind::kOther;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint16_t bits = 1;     ///< a sample
  std::uint16_t samples = 1;  ///< a pixel, extra samples counted
  std::uint16_t photometric = PHOTOMETRIC_MINISWHITE;
  int alpha = -1;           ///< the sample that is alpha; -1 for none
  bool associated = false;  ///< the colour samples are multiplied by alpha already

  /// The bits of a pixel of the raster read: 1, 4, 8 or 24.
  int RasterBits() const;
};

/// The layout of the current directory.
TiffPixelLayout TiffLayoutOf(TIFF* tiff);

/// The raster the directory is read into: its size, depth, row length and palette (no
/// resolution, no rows).
RasterImage TiffRasterShape(TIFF* tiff, const TiffPixelLayout& layout);

/// Reads the directory's pixels into the rows of `sink`, which holds the raster of `shape`
/// already. kData when a strip or tile lies outside the file; the coding's own fault
/// (kGroup3Data, kGroup4Data, else kData) when libtiff cannot decode one or complains as it
/// does; kHeader when the directory's strips or tiles cannot hold the picture.
DecodeFault ReadTiffPixels(TIFF* tiff, MemoryTiff& file, const TiffPixelLayout& layout,
                           const RasterImage& shape, RasterSink& sink);

}  // namespace platform
