// Counts per metre: one step of them is 0.0254 dpi, finer than a tenth, so each tenth of a
// dot per inch has a count of its own.
#include "platform/draw/Resolution.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

double Resolution::FromMetreCount(int dotsPerMetre) {
  if (dotsPerMetre <= 0) return 0;
  const double tenth = std::round(dotsPerMetre * 0.254) / 10;
  if (MetreCount(tenth) == dotsPerMetre) return tenth;
  return dotsPerMetre * 254.0 / 10000;  // in int the product overflows above 8,454,660
}

int Resolution::MetreCount(double dotsPerInch) {
  if (!(dotsPerInch > 0)) return 0;
  return static_cast<int>(std::lround(std::min(dotsPerInch / 0.0254, double{INT_MAX})));
}

double Resolution::FromFixed(std::uint32_t fixed) {
  if (fixed == 0) return 0;
  const double value = fixed / 65536.0;
  const double tenth = std::round(value * 10) / 10;
  return FixedCount(tenth) == fixed ? tenth : value;
}

std::uint32_t Resolution::FixedCount(double dotsPerInch) {
  if (!(dotsPerInch > 0)) return 0;
  constexpr double kLargest = 0x7FFFFFFF;
  return static_cast<std::uint32_t>(std::llround(std::min(dotsPerInch * 65536, kLargest)));
}

}  // namespace platform
