// A platform decoder's pages written straight into the system's rasters, so that a large page
// is not held twice while it is read: each page the decoder begins is a new page of the source.
#pragma once

#include <cstdint>

#include "platform/draw/RasterSink.h"
#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"
#include "tools/imgtake32/ImagePage.h"

class PageSink : public platform::RasterSink {
 public:
  explicit PageSink(ImagePages& target) : pages(target) {}

  /// A new page after the others, with the shape's raster and resolution (kBadSize or
  /// kNoMemory in `error` when the raster cannot be made).
  bool Begin(const platform::RasterImage& shape) override;
  std::uint8_t* Row(int y) override { return pages.back()->image.GetRows()[y]; }

  ImageError error = ImageError::kUnknown;

 private:
  ImagePages& pages;
};

/// Makes the raster of a picture's shape, with the picture's rows when `rows` is given;
/// otherwise rows for a decoder to fill, cleared only where they are longer than the
/// decoder's. False with kBadSize or kNoMemory in `error`.
bool ImageFromShape(const platform::RasterImage& shape, const unsigned char* const* rows,
                    BaseImage& image, ImageError& error);
