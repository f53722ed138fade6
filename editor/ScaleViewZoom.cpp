#include "editor/ScaleViewZoom.h"

#include <cstdint>

ScaleViewZoom ScaleViewRectFor(int rate, int left, int top, int pageWidth, int pageHeight) {
  ScaleViewZoom zoom;
  if (rate <= 0) {
    zoom.kind = ScaleViewZoom::kActualSize;
    return zoom;
  }
  if (rate == 100) return zoom;
  // size / (rate × 0.01) in whole numbers: exact, where the float factor is not.
  const auto part = [rate](int size) { return static_cast<int>(std::int64_t{size} * 100 / rate); };
  zoom.kind = ScaleViewZoom::kToRect;
  zoom.rect = {left, top, left + part(pageWidth), top + part(pageHeight)};
  return zoom;
}
