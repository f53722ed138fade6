// A pixel with alpha laid on a white page: how every decoder gives a transparent or half-
// transparent pixel to the system, whose rasters have no alpha. One rule for every format, so
// that the same picture comes out alike from a PNG, a TIFF or a BMP file.
#pragma once

#include <cstdint>

namespace platform {

/// A colour value of `alpha` coverage (straight, as PNG and most TIFF files store it) over
/// white, rounded to the nearest.
constexpr std::uint8_t OnWhite(std::uint8_t value, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((value * alpha + 255 * (255 - alpha) + 127) / 255);
}

/// The same of a value already multiplied by its alpha (an associated alpha of TIFF); a value
/// above its alpha, which such a file should not hold, gives white.
constexpr std::uint8_t PremultipliedOnWhite(std::uint8_t value, std::uint8_t alpha) {
  const int sum = value + 255 - alpha;
  return static_cast<std::uint8_t>(sum > 255 ? 255 : sum);
}

}  // namespace platform
