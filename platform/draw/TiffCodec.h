// TIFF files through libtiff (Qt's TIFF plugin writes only uncompressed and LZW files).
// Bytes in, bytes out: the caller reads and writes the files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/DrawTypes.h"
#include "platform/draw/RasterImage.h"
#include "platform/draw/RasterSink.h"

namespace platform {

enum class TiffCompression {
  kNone,
  kModifiedHuffman,  ///< CCITT one-dimensional, no end-of-line codes (1-bit only)
  kGroup3,           ///< CCITT Group 3, one-dimensional (1-bit only)
  kGroup3TwoD,       ///< CCITT Group 3, two-dimensional (1-bit only)
  kGroup4,           ///< CCITT Group 4 (1-bit only)
  kJpeg,             ///< JPEG in TIFF, written from the bitmap's colours
};

/// A page to write: its picture, which outlives the call, how its rows are coded and its
/// resolution.
struct TiffPage {
  const RasterView* picture = nullptr;
  TiffCompression compression = TiffCompression::kNone;
  Resolution resolution;
};

/// Where a TIFF file is written: bytes at any position, since libtiff goes back to the header
/// to point it at the directories it writes last, and read back, since linking a further
/// page reads the directories so far.
class TiffTarget {
 public:
  virtual ~TiffTarget() = default;
  /// Writes the bytes at the position, the file growing as needed; false when it fails.
  [[nodiscard]] virtual bool WriteAt(std::uint64_t position, const void* bytes,
                                     std::size_t count) = 0;
  /// Reads up to `count` bytes from the position; how many it read.
  virtual std::size_t ReadAt(std::uint64_t position, void* bytes, std::size_t count) = 0;
  virtual std::uint64_t Size() = 0;
};

/// The pages as one TIFF file, in order, each of one strip and at its own depth: a 1-bit
/// picture stays bilevel (its darker colour black), a 4-bit or 8-bit one keeps its indexes,
/// as grey where its palette is the greys from black to white and as a colour map otherwise,
/// and 24 bits are red, green, blue; the JPEG compression gives red, green, blue of every
/// picture. Each page's resolution when it is given. A file of several pages marks each as a
/// page and numbers it. False, `bytes` emptied, for no pages, an invalid picture, a CCITT
/// compression of a picture of more than 1 bit, or when libtiff fails.
[[nodiscard]] bool EncodeTiffPages(const std::vector<TiffPage>& pages, std::string& bytes);

/// The same written into the target as libtiff makes it (a file replaced whole), so that no
/// copy of a large page is held: the target may hold part of a file when it fails.
[[nodiscard]] bool EncodeTiffPages(const std::vector<TiffPage>& pages, TiffTarget& target);

/// The picture as a TIFF file of one page (EncodeTiffPages).
[[nodiscard]] bool EncodeTiff(const RasterView& picture, TiffCompression compression,
                              Resolution resolution, std::string& bytes);

/// Every page of a TIFF file, in order, each begun in the sink (Begin) and its rows put there;
/// pages are read strip by strip or tile by tile alike. Bilevel pictures come as 1 bit;
/// palette pictures keep their indexes (1 bit, 2 and 4 bits as 4, or 8 bits) with the colour
/// map; grey ones of 2 and 4 bits keep theirs (as 4 bits) with the greys, of 8 and 16 bits
/// come as 8 bits indexing the greys from black to white; every other as 24 bits; a pixel's
/// alpha is laid on white. Each page's resolution in dots per inch, from counts per inch or
/// per centimetre. A later directory that is marked as a smaller version or a mask of another
/// is no page. Each size is checked before the pixels are read, and all pages together take no
/// more memory than the largest picture that is read alone (kSize). A strip or tile whose
/// bytes lie outside the file is refused as kData. Whatever libtiff complains of is refused,
/// but for the warnings of what it made good (a colour map of 8-bit values, a tag it does not
/// know): in a directory, or a palette picture without its colour map, as kHeader; in pixel
/// data, even where it would fill the rows, as kGroup3Data or kGroup4Data for the fax codings
/// and kData for the others. A sink that refuses a page's shape gives kMemory. In a file of
/// several pages, `faultPage` (when given) gets the page, from 1, on which a fault was found;
/// otherwise 0.
[[nodiscard]] DecodeFault DecodeTiff(std::string_view bytes, RasterSink& sink,
                                     std::size_t* faultPage = nullptr);

/// The same into pictures of their own; `pages` is empty unless all are read.
[[nodiscard]] DecodeFault DecodeTiff(std::string_view bytes, std::vector<RasterImage>& pages);

/// Whether the bytes start as a TIFF file does.
bool IsTiff(std::string_view bytes);

}  // namespace platform
