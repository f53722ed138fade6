// The up-down step of the dialogs' number fields. The up-down keeps its default range, on
// which the upper arrow reports a change of -1 and the lower +1, and goes back to its resting
// position after every step, so it never carries the value: the field's own number, less the
// reported change, clamped to the field's range, is the new value.
#pragma once

#include <cstdint>
#include <limits>

inline constexpr int kSpinRestingPosition = 50;
inline constexpr std::int64_t kNoSpinBound = std::numeric_limits<std::int32_t>::max();

/// value - delta, clamped to minimum .. maximum (wide enough that no step overflows).
std::int64_t SpinStep(std::int64_t value, int delta, std::int64_t minimum,
                      std::int64_t maximum = kNoSpinBound);
