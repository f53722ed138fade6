// The up-down step.
#include "dialogs/SpinStep.h"

#include <algorithm>

// Subtracts delta before clamping, so 1 turns 5 into 4; minimum must not exceed maximum.
std::int64_t SpinStep(std::int64_t value, int delta, std::int64_t minimum, std::int64_t maximum) {
  return std::clamp(value - delta, minimum, maximum);
}
