// The placement of a floating window.
#include "base/FloatingPlacement.h"

#include <algorithm>

FloatingPlacement PlaceFloating(const FloatingPlacementInput& input,
                                const FloatingDefault& fallback) {
  const int font = std::max(1, input.fontHeight);
  FloatingPlacement place{0, 0, fallback.widthLines * font, fallback.heightLines * font};
  if (input.hasWidth && input.hasHeight && input.width > font && input.height > font &&
      input.width <= input.screenWidth && input.height <= input.screenHeight) {
    place.width = input.width;
    place.height = input.height;
  }
  if (input.hasX && input.hasY) {
    place.x = input.x;
    place.y = input.y;
  } else {
    place.x = input.screenWidth - place.width;
    if (fallback.bottom) place.y = input.screenHeight - place.height;
  }
  place.x = std::max(0, std::min(place.x, input.screenWidth - place.width));
  place.y = std::max(0, std::min(place.y, input.screenHeight - place.height));
  return place;
}
