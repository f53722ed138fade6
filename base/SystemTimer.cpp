// Interval timers on the time of day: due when the period has passed or the day has turned.
#include "base/SystemTimer.h"

#include "base/DateTime.h"

SystemTimer::SystemTimer(std::int32_t timerId, std::int32_t length)
    : start(TimeOfDayHundredths()), interval(length), id(timerId) {}

void SystemTimer::Restart(std::int32_t length) {
  interval = length;
  start = TimeOfDayHundredths();
}

bool SystemTimer::IsDue() {
  const std::int32_t now = TimeOfDayHundredths();
  // 64 bits: a period of any length must not overflow the end of the period.
  const std::int64_t end = static_cast<std::int64_t>(start) + interval;
  if (start <= now && now < end) return false;
  start = now;
  return true;
}
