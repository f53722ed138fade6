// The page image: a page drawn into a raster in memory at a chosen resolution, read back
// into a raster image and written as an image file, or handed to a caller that wants the
// pixels. A recorded page is played into it as into a printer, but drawn as on a screen's
// raster: every drawing slot is the plain drawing interface's.
#pragma once

#include <memory>
#include <string>

#include "render/ImageFile.h"
#include "render/PrintGDI.h"

class BaseImage;

namespace platform {
class RasterDevice;
enum class RasterDepth;
}  // namespace platform

class ImageGDI : public PrintGDI {
 public:
  /// The longest output path kept.
  static constexpr std::size_t kMaxPath = 255;
  /// The `colour` of Setup for a page of eight-bit grey; 0 is one bit a pixel, any other
  /// value colour.
  static constexpr int kGrey = 2;

  /// No raster until Setup.
  ImageGDI();
  /// Writes a pending page as Finish without a target does, unless the drawing was
  /// cancelled through the abort flag: a cancelled page is dropped, never written.
  ~ImageGDI() override;

  /// A fresh raster for the page box (x, y, width, height in 0.1 mm) at the resolutions,
  /// one bit a pixel unless `colour` (kGrey for grey), filled white. The path and format index are
  /// kept for Finish. False when the raster cannot be made.
  bool Setup(int formatIndex, const char* path, int dpiX, int dpiY, int colour, int x, int y,
             int width, int height);
  /// Setup with the box of the page record opened for playing (OpenPageFile).
  bool BeginPage(int formatIndex, const char* path, int dpiX, int dpiY, int colour);
  /// Closes the page record opened for playing, then reads the raster back into `target` (type 0
  /// black and white, type 3 of a grey palette, or type 4), or without a target writes it to the
  /// kept path in the kept format at the horizontal resolution. The raster is released in every
  /// case; false when there was none, the page record did not close or a step failed (its message
  /// posted).
  bool Finish(BaseImage* target);
  /// Whether a raster is set up and not yet finished.
  bool IsPending() const { return device != nullptr; }

  void SetFont(const FontAttr& attr, int fontIndex) override;
  void CharOut(int x, int y, int code) override;
  void LineSegment(int x1, int y1, int x2, int y2) override;
  void FillBox(int x, int y, int width, int height, int pattern, int mode, Colour colour,
               Colour colour2) override;
  void FillRect(int x1, int y1, int x2, int y2, int pattern, int mode, Colour colour,
                Colour colour2) override;
  void DrawLine(int x1, int y1, int x2, int y2, int width, int style, Colour colour, int* dashIndex,
                int* dashRest) override;
  void DrawBezier(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y, int width,
                  int style, Colour colour, int* dashIndex, int* dashRest) override;
  void DrawArc(int cx, int cy, int rx, int ry, int start, int end, int rotation, int width,
               int style, Colour colour, int* dashIndex, int* dashRest) override;
  /// Scaled to the raster's dots, as on a screen.
  void DrawImage(int x, int y, int width, int height, int reserved, int rotation,
                 ImageData* image) override;
  void SetClip(int x1, int y1, int x2, int y2) override;
  void DrawOleObject(int x1, int y1, int x2, int y2, Site* site) override;

 private:
  bool ReadBack(BaseImage& image);
  /// Detaches the raster and keeps it as the spare.
  void Release();
  /// The spare raster when it has that size and depth, wiped white; else a new one.
  std::unique_ptr<platform::RasterDevice> TakeRaster(int width, int height, int dpi,
                                                     platform::RasterDepth depth);

  std::unique_ptr<platform::RasterDevice> device;
  /// The raster of the last page, kept for the next page of the same size: a page's raster
  /// is tens of megabytes, and a fresh one costs more to touch than to draw.
  std::unique_ptr<platform::RasterDevice> spare;
  /// The raster a page is read back into before it is written, kept with its rows for the
  /// next page for the same reason.
  ImageFile written;
  std::string outputPath;
  int format = 0;
  int colourFlag = 0;
};
