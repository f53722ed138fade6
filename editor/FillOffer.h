// The fill a fill-changing drag offers in its dialog: the hit cell's or figure's own fill, or
// no fill at all, and whether the inverted mode may be chosen (not for figures, whose
// inverted area would cover the outline drawn over it).
#pragma once

#include <cstdint>

struct FillOffer {
  static constexpr std::int32_t kNoColour = 0xffffff;

  int pattern = 0;
  int mode = 0;
  std::int32_t colour = kNoColour;
  int reserved = 0;  ///< passes through the dialog unchanged
  bool inverseAllowed = true;

  /// The offer for a figure's fill values.
  static FillOffer ForFigure(int pattern, int mode, std::int32_t colour, int reserved) {
    return {pattern, mode, colour, reserved, false};
  }
  /// The offer for a cell's fill values.
  static FillOffer ForCell(int pattern, int mode, std::int32_t colour, int reserved) {
    return {pattern, mode, colour, reserved, true};
  }
};
