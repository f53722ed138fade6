// Truecolour PNG files of 8 bits a sample read through libpng straight into the caller's rows,
// from bytes in memory or from a file as it is read. Qt's reader gives them as 32-bit pixels,
// a copy of a large page a third larger than its rows; every other PNG file is read through Qt
// (QtImageCodec.h).
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/draw/RasterImage.h"
#include "platform/draw/RasterSink.h"

namespace platform {

/// Where a decoder reads a file's bytes, in order.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  /// Up to `count` of the next bytes; how many were read (0 at the end or on a failure).
  virtual std::size_t Read(void* bytes, std::size_t count) = 0;
};

/// Whether the bytes are (or the first bytes of a file begin) a PNG file of red, green, blue (and
/// alpha, or a transparent colour) of 8 bits a sample, not interlaced: the files read here.
bool IsPlainTruecolourPng(std::string_view bytes);

/// Reads such a file from its first byte as 24 bits, a pixel's alpha laid on white (OnWhite),
/// into the sink (or into `out`'s own rows without one), with the resolution of its pHYs
/// chunk in metres, or where it gives none the one Qt's reader gives every other picture
/// then. kHeader for a header libpng refuses, kSize for a picture too large, kMemory when the
/// sink refuses the shape, kData when the data is cut short or damaged.
DecodeFault DecodeTruecolourPng(ByteSource& source, RasterImage& out, RasterSink* sink);

}  // namespace platform
