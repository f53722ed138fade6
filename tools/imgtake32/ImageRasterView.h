// A page's raster lent to the platform's encoders as it is: the system's rows are laid out as
// the encoders read them (red, green, blue; the leftmost pixel in a byte's high bits), so a
// large page goes into its file without a copy. A planar raster is packed into a copy.
#pragma once

#include <optional>

#include "platform/draw/RasterImage.h"
#include "render/BaseImage.h"

class ImageRasterView {
 public:
  /// The image must outlive the view and must not change while it lives.
  explicit ImageRasterView(const BaseImage& image);
  ImageRasterView(const ImageRasterView&) = delete;
  ImageRasterView& operator=(const ImageRasterView&) = delete;

  /// Null when the image holds no raster or a planar one cannot be packed.
  const platform::RasterView* Get() const { return view ? &*view : nullptr; }

 private:
  void View(const BaseImage& raster);

  BaseImage packed;
  std::optional<platform::RasterView> view;
};
