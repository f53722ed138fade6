// Internal to platform/: file times between the machine's clock and local DateTime.
#pragma once

#include <ctime>

#include "platform/Clock.h"

namespace platform::detail {

/// The local date and time of a file time (hundredths from the nanoseconds).
DateTime LocalDateTime(const struct timespec& when);

/// The file time of a local date and time; false when the date is not a real one.
[[nodiscard]] bool ToFileTime(const DateTime& local, struct timespec& out);

}  // namespace platform::detail
