// A drawing device on an image in memory: screens' backing stores, bitmaps, page images.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/draw/PainterDevice.h"

namespace platform {

/// Pixels are exact (no smoothing), so drawings can be compared pixel by pixel.
class RasterDevice final : public PainterDevice {
 public:
  /// An image of `width` x `height` pixels filled with `background`. A size Qt cannot make
  /// gives a device of no pixels that draws nothing.
  RasterDevice(int width, int height, int dpi = 96, Colour background = 0xFFFFFF);
  ~RasterDevice() override;

  DeviceCaps Caps() const override;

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
