// Colours, a brush and a device's pixels that the drawing tests share.
#pragma once

#include <vector>

#include "platform/draw/RasterDevice.h"

namespace platform::test {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

inline Brush SolidBrush(Colour colour) { return {BrushStyle::Solid, colour, kWhite, {}}; }

/// Every pixel of the device, row by row.
inline std::vector<Colour> Pixels(const RasterDevice& device) {
  std::vector<Colour> pixels;
  const DeviceCaps caps = device.Caps();
  for (int y = 0; y < caps.height; ++y) {
    for (int x = 0; x < caps.width; ++x) pixels.push_back(device.GetPixel(x, y));
  }
  return pixels;
}

}  // namespace platform::test
