// A drawing device on an image in memory: screens' backing stores, bitmaps, page images.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/draw/PainterDevice.h"

namespace platform {

/// What the rows of a raster device read back as: 24-bit colour, one bit a pixel, or eight
/// bits of grey a pixel. Every depth draws in 32-bit colour: Qt draws each glyph into an
/// eight-bit image through its thread pool, three times slower for a page of text.
enum class RasterDepth { Colour, Mono, Grey };

/// Pixels are exact (no smoothing), so drawings can be compared pixel by pixel.
class RasterDevice final : public PainterDevice {
 public:
  /// An image of `width` x `height` pixels filled with `background`. A size Qt cannot make
  /// gives a device of no pixels that draws nothing. A mono device draws in colour and
  /// gives its rows back as one bit a pixel, as a one-bit bitmap of Windows would hold them.
  RasterDevice(int width, int height, int dpi = 96, Colour background = 0xFFFFFF,
               RasterDepth depth = RasterDepth::Colour);
  ~RasterDevice() override;

  DeviceCaps Caps() const override;
  RasterDepth Depth() const;
  /// Bits of a pixel in the rows read back: 1, 8 or 24.
  int BitsPerPixel() const;
  /// Bytes of a row read back: (width + 7) / 8 for mono, width for grey, width x 3 for colour.
  int RowBytes() const;
  /// Row y (top row first) into `out`, which holds RowBytes() bytes. Mono rows have the
  /// leftmost pixel in bit 7 and a set bit for white (palette black, white): a pixel is
  /// white when its luminance, (19 red + 38 green + 7 blue) / 64, is above 127. Grey rows are
  /// a byte a pixel, 0 black. Colour rows are blue, green, red bytes. False for a row outside
  /// the image.
  bool ReadRow(int y, std::uint8_t* out) const;

  /// Every pixel set to `colour` straight in the image's memory, clip and drawing state left
  /// as they are: wiping a page raster through the painter was a large share of a page.
  void Clear(Colour colour);

  /// The pixel as a colour 0x00BBGGRR; kInvalidColour outside the image.
  Colour GetPixel(int x, int y) const;
  /// The pixel as 0x00RRGGBB; 0 outside the image.
  std::uint32_t GetPixelRgb(int x, int y) const;
  /// Writes the image as a PNG file (for looking at a drawing while debugging).
  [[nodiscard]] bool SavePng(std::string_view big5Path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
