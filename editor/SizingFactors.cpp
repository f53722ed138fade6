// Sizing factors in single precision, as the element operations take them.
#include "editor/SizingFactors.h"

namespace {

constexpr float kAskBelow = 0.5f;

SizingFactors WithQuestion(float fx, float fy) {
  return {fx, fy, fx < kAskBelow || fy < kAskBelow};
}

}  // namespace

SizingFactors SizingFactorsFor(int oldWidth, int oldHeight, int newWidth, int newHeight) {
  // Keeps the division below from dividing by zero.
  if (oldWidth == 0) oldWidth = 1;
  if (oldHeight == 0) oldHeight = 1;
  // Keeps the factor from becoming zero or changing sign.
  if (newWidth <= 0) newWidth = 1;
  if (newHeight <= 0) newHeight = 1;
  return WithQuestion(static_cast<float>(newWidth) / static_cast<float>(oldWidth),
                      static_cast<float>(newHeight) / static_cast<float>(oldHeight));
}

SizingFactors SizingFactorsFor(int percent) {
  if (percent <= 0) percent = 1;
  const float f = static_cast<float>(percent) * 0.01f;
  return WithQuestion(f, f);
}
