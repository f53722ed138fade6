// TIFF files through libtiff (Qt's TIFF plugin writes only uncompressed and LZW files).
// Bytes in, bytes out: the caller reads and writes the files.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/DrawTypes.h"
#include "platform/draw/RasterImage.h"

namespace platform {

enum class TiffCompression {
  kNone,
  kModifiedHuffman,  ///< CCITT one-dimensional, no end-of-line codes (1-bit only)
  kGroup3,           ///< CCITT Group 3, one-dimensional (1-bit only)
  kGroup3TwoD,       ///< CCITT Group 3, two-dimensional (1-bit only)
  kGroup4,           ///< CCITT Group 4 (1-bit only)
  kJpeg,             ///< JPEG in TIFF, written from the bitmap's colours
};

/// The bitmap as a TIFF file of one strip: a 1-bit bitmap stays bilevel (its darker colour
/// black), others are written as red, green, blue; the resolution when it is given. False,
/// `bytes` emptied, for an invalid bitmap, a CCITT compression of a bitmap of more than 1
/// bit, or when libtiff fails.
[[nodiscard]] bool EncodeTiff(const Bitmap& bitmap, TiffCompression compression,
                              Resolution resolution, std::string& bytes);

/// The first picture of a TIFF file: bilevel pictures as 1 bit, every other as 24 bits; the
/// resolution in dots per inch, from counts per inch or per centimetre. The size is checked
/// before the pixels are read. Pixel data that libtiff complains of is refused even where it
/// would fill the rows: kGroup3Data or kGroup4Data for the fax codings, kData for the others.
/// A warning of what libtiff made good (a colour map of 8-bit values) is no complaint.
[[nodiscard]] DecodeFault DecodeTiff(std::string_view bytes, RasterImage& out);

/// Whether the bytes start as a TIFF file does.
bool IsTiff(std::string_view bytes);

}  // namespace platform
