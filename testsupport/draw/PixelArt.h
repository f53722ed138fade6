// A raster device's pixels as text, one row a line, so that a test states a small picture
// as the string it expects and a failure shows where the pixels differ.
#pragma once

#include <map>
#include <string>

#include "platform/draw/RasterDevice.h"

namespace platform::test {

/// '.' white, '#' black, 'R' red, 'G' green, 'B' blue, '?' any other colour.
inline std::string Art(const RasterDevice& device) {
  static const std::map<Colour, char> kChars = {{0xFFFFFF, '.'},
                                                {0x000000, '#'},
                                                {Rgb(255, 0, 0), 'R'},
                                                {Rgb(0, 255, 0), 'G'},
                                                {Rgb(0, 0, 255), 'B'}};
  std::string art;
  const DeviceCaps caps = device.Caps();
  for (int y = 0; y < caps.height; ++y) {
    for (int x = 0; x < caps.width; ++x) {
      const auto found = kChars.find(device.GetPixel(x, y));
      art += found == kChars.end() ? '?' : found->second;
    }
    art += '\n';
  }
  return art;
}

}  // namespace platform::test
