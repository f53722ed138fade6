// The page image: a page drawn into a raster in memory at a chosen resolution, read back
// into a raster image and written as an image file, or handed to a caller that wants the
// pixels.
#pragma once

#include <memory>
#include <string>

#include "render/GDI.h"

class BaseImage;

namespace platform {
class RasterDevice;
}

class ImageGDI : public GDI {
 public:
  /// The longest output path kept.
  static constexpr std::size_t kMaxPath = 255;

  /// No raster until Setup.
  ImageGDI();
  /// Writes a pending page as Finish without a target does, unless the drawing was
  /// cancelled through the abort flag: a cancelled page is dropped, never written.
  ~ImageGDI() override;

  /// A fresh raster for the page box (x, y, width, height in 0.1 mm) at the resolutions,
  /// one bit a pixel unless `colour`, filled white. The path and format index are kept for
  /// Finish. False when the raster cannot be made.
  bool Setup(int formatIndex, const char* path, int dpiX, int dpiY, int colour, int x, int y,
             int width, int height);
  /// Reads the raster back into `target` (type 0 black and white, or type 4), or without a
  /// target writes it to the kept path in the kept format at the horizontal resolution.
  /// The raster is released in every case; false when there was none or a step failed
  /// (its message posted).
  bool Finish(BaseImage* target);
  /// Whether a raster is set up and not yet finished.
  bool IsPending() const { return device != nullptr; }

 private:
  bool ReadBack(BaseImage& image);
  /// Detaches the raster and keeps it as the spare.
  void Release();
  /// The spare raster when it has that size and depth, wiped white; else a new one.
  std::unique_ptr<platform::RasterDevice> TakeRaster(int width, int height, int dpi, bool colour);

  std::unique_ptr<platform::RasterDevice> device;
  /// The raster of the last page, kept for the next page of the same size: a page's raster
  /// is tens of megabytes, and a fresh one costs more to touch than to draw.
  std::unique_ptr<platform::RasterDevice> spare;
  std::string outputPath;
  int format = 0;
  int colourFlag = 0;
};
