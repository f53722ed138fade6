// A raster seen as the platform's device-independent bitmap, for the drawing devices and the
// picture writers. Planar rasters are packed into a copy; a 24-bit raster's rows are lent as
// they are, their red and blue exchanged (bitmaps hold blue, green, red) until the view goes.
#pragma once

#include <optional>

#include "platform/draw/DrawTypes.h"
#include "render/BaseImage.h"

class ImageBitmap {
 public:
  /// The image must outlive the view and must not change while it lives.
  explicit ImageBitmap(BaseImage& image);
  /// A 24-bit raster gets its order back.
  ~ImageBitmap();
  ImageBitmap(const ImageBitmap&) = delete;
  ImageBitmap& operator=(const ImageBitmap&) = delete;

  /// Null when the image holds no raster or a planar one cannot be packed.
  const platform::Bitmap* Get() const { return bitmap ? &*bitmap : nullptr; }

 private:
  void View(const BaseImage& raster);

  BaseImage* swapped = nullptr;
  BaseImage packed;
  platform::Colour colours[256] = {};
  std::optional<platform::Bitmap> bitmap;
};
