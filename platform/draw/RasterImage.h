// A picture read from an image file by one of the platform's decoders, as plain bytes: the
// system turns it into its own raster without knowing which library read it. Its resolution
// is what the encoders write back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/draw/DrawTypes.h"
#include "platform/draw/Resolution.h"

namespace platform {

/// The most pixels a decoder accepts; a file that claims more is refused before anything is
/// allocated for it.
constexpr std::int64_t kMaxDecodedPixels = std::int64_t{1} << 28;

/// Why a decoder gave up.
enum class DecodeFault {
  kNone,
  kHeader,       ///< the header is not one of the format's
  kCompression,  ///< a compression the decoder does not take
  kData,         ///< the pixel data is cut short or damaged
  kGroup3Data,   ///< the same, of a CCITT one-dimensional (Modified Huffman or Group 3) coding
  kGroup4Data,   ///< the same, of the CCITT Group 4 coding
  kSize,         ///< no size, or more than kMaxDecodedPixels
  kMemory,       ///< the pixels could not be allocated
};

/// A picture laid out as a RasterImage (below), lent by its owner for the time of a call: what the
/// encoders write, so that a large page goes into its file without a copy of its rows. The rows
/// follow one another `rowBytes` apart from `bits`, the top row.
struct RasterView {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int rowBytes = 0;
  const std::uint8_t* bits = nullptr;
  std::vector<Colour> palette;

  const std::uint8_t* Row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * rowBytes; }
  /// A size, a depth of 1, 4, 8 or 24 bits, and rows long enough for it.
  bool Valid() const {
    return width > 0 && height > 0 && bits != nullptr &&
           (bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24) &&
           rowBytes >= (std::int64_t{width} * bitsPerPixel + 7) / 8;
  }
};

/// Rows top first, each `rowBytes` long. 1, 4 and 8 bits index `palette` (the leftmost
/// pixel in the high bits of a byte); 24 bits are red, green, blue bytes.
struct RasterImage {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int rowBytes = 0;
  std::vector<std::uint8_t> bits;
  std::vector<Colour> palette;
  Resolution resolution;

  const std::uint8_t* Row(int y) const {
    return bits.data() + static_cast<std::size_t>(y) * rowBytes;
  }
  /// The picture lent to an encoder.
  RasterView View() const { return {width, height, bitsPerPixel, rowBytes, bits.data(), palette}; }
};

/// Whether a decoder may allocate a picture of that size.
constexpr bool AcceptableSize(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxDecodedPixels / height;
}

}  // namespace platform
