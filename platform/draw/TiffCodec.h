// TIFF files through libtiff (Qt's TIFF plugin writes only uncompressed and LZW files).
// Bytes in, bytes out: the caller reads and writes the files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

/// A page to write: its bitmap, which outlives the call, how its rows are coded and its
/// resolution.
struct TiffPage {
  const Bitmap* bitmap = nullptr;
  TiffCompression compression = TiffCompression::kNone;
  Resolution resolution;
};

/// The pages as one TIFF file, in order, each of one strip: a 1-bit bitmap stays bilevel (its
/// darker colour black), others are written as red, green, blue; each page's resolution when
/// it is given. A file of several pages marks each as a page and numbers it. False, `bytes`
/// emptied, for no pages, an invalid bitmap, a CCITT compression of a bitmap of more than 1
/// bit, or when libtiff fails.
[[nodiscard]] bool EncodeTiffPages(const std::vector<TiffPage>& pages, std::string& bytes);

/// The bitmap as a TIFF file of one page (EncodeTiffPages).
[[nodiscard]] bool EncodeTiff(const Bitmap& bitmap, TiffCompression compression,
                              Resolution resolution, std::string& bytes);

/// Every page of a TIFF file, in order: bilevel pictures as 1 bit, every other as 24 bits;
/// each page's resolution in dots per inch, from counts per inch or per centimetre. A later
/// directory that is marked as a smaller version or a mask of another is no page. Each size is
/// checked before the pixels are read, and all pages together take no more memory than the
/// largest picture that is read alone (kSize). Whatever libtiff complains of is refused, but
/// for the warnings of what it made good (a colour map of 8-bit values, a tag it does not
/// know): in a directory, or a palette picture without its colour map, as kHeader; in pixel
/// data, even where it would fill the rows, as kGroup3Data or kGroup4Data for the fax codings
/// and kData for the others. `pages` is empty unless all are read.
[[nodiscard]] DecodeFault DecodeTiff(std::string_view bytes, std::vector<RasterImage>& pages);

/// Whether the bytes start as a TIFF file does.
bool IsTiff(std::string_view bytes);

}  // namespace platform
