// One interval timer of a window, counted on the time of day in hundredths of a second.
#pragma once

#include <cstdint>

#include "base/Object.h"

class SystemTimer : public Object {
 public:
  /// A timer `id` whose first period of `interval` hundredths begins now.
  SystemTimer(std::int32_t id, std::int32_t interval);

  std::int32_t GetId() const { return id; }
  std::int32_t GetInterval() const { return interval; }
  /// Begins a new period of `interval` hundredths now.
  void Restart(std::int32_t interval);
  /// True once the period has passed, or when the clock has passed midnight since it began;
  /// a due timer begins its next period at the moment of the check.
  bool IsDue();

 private:
  std::int32_t start;
  std::int32_t interval;
  std::int32_t id;
};
