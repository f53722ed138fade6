// Where a decoder puts the rows of a picture, so that a large page is not held twice: the
// caller makes its own raster from the shape and lends the decoder its rows.
#pragma once

#include <cstdint>

#include "platform/draw/RasterImage.h"

namespace platform {

class RasterSink {
 public:
  virtual ~RasterSink() = default;
  /// The picture's size, depth, row length, palette and resolution (`bits` empty); false
  /// refuses the picture.
  virtual bool Begin(const RasterImage& shape) = 0;
  /// Where row y goes: shape.rowBytes bytes.
  virtual std::uint8_t* Row(int y) = 0;
};

}  // namespace platform
