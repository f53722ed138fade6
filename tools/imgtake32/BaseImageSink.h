// A platform decoder's rows written straight into the system's raster, so that a large page
// is not held twice while it is read.
#pragma once

#include <cstdint>

#include "platform/draw/RasterSink.h"
#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"

class BaseImageSink : public platform::RasterSink {
 public:
  explicit BaseImageSink(BaseImage& target) : image(target) {}

  /// Makes the raster of the shape (kBadSize or kNoMemory in `error` when it cannot).
  bool Begin(const platform::RasterImage& shape) override;
  std::uint8_t* Row(int y) override { return image.GetRows()[y]; }

  ImageError error = ImageError::kUnknown;

 private:
  BaseImage& image;
};

/// Makes the raster of a picture's shape, with the picture's rows when `rows` is given and
/// zero rows otherwise; false with kBadSize or kNoMemory in `error`.
bool ImageFromShape(const platform::RasterImage& shape, const unsigned char* const* rows,
                    BaseImage& image, ImageError& error);
