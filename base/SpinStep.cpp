// The up-down step.
#include "base/SpinStep.h"

#include <algorithm>
#include <limits>

std::int64_t SpinStep(std::int64_t value, int delta, std::int64_t minimum, std::int64_t maximum) {
  // A field read at the long's limit must still step: past the limit stays at the limit.
  std::int64_t stepped = 0;
  if (__builtin_sub_overflow(value, static_cast<std::int64_t>(delta), &stepped)) {
    stepped = delta < 0 ? std::numeric_limits<std::int64_t>::max()
                        : std::numeric_limits<std::int64_t>::min();
  }
  return std::clamp(stepped, minimum, maximum);
}
