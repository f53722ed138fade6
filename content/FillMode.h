// The fill modes of figures, table cells and diagonal sides, and their reading from older
// records, which stored a drawing mode in their place.
#pragma once

#include <cstdint>

namespace FillMode {

constexpr int kNone = 0;
/// Solid black; a cell's text is then drawn inverted.
constexpr int kInvert = 1;
/// The pattern in the colour.
constexpr int kPattern = 2;
constexpr std::int32_t kWhite = 0xffffff;
/// The last record version that stored a drawing mode.
constexpr int kLastDrawModeVersion = 259;

/// Black through not-xor is the inverted area, white masking is no fill, anything else a
/// pattern in its colour.
constexpr int OfDrawMode(int drawMode, std::int32_t colour) {
  constexpr int kNotXor = 3;
  if (colour == 0 && drawMode == kNotXor) return kInvert;
  if (colour == kWhite && drawMode == 0) return kNone;
  return kPattern;
}

}  // namespace FillMode
