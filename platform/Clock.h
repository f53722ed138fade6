// The one clock of the program: local date and time, a millisecond tick, and waiting.
// Tests may freeze the clock; waiting then advances it instead of sleeping.
#pragma once

#include <cstdint>

namespace platform {

struct DateTime {
  int year = 0;        ///< e.g. 2026
  int month = 0;       ///< 1..12
  int day = 0;         ///< 1..31
  int hour = 0;        ///< 0..23
  int minute = 0;      ///< 0..59
  int second = 0;      ///< 0..59
  int hundredths = 0;  ///< 0..99
  int dayOfWeek = 0;   ///< 0 Sunday .. 6 Saturday
};

/// The local date and time (the frozen value while a test clock is set).
DateTime Now();

/// Milliseconds since an arbitrary start, wrapping at 2^32 (follows the test clock when set).
std::uint32_t TickCount();

/// Seconds since an arbitrary start on a steady clock, to the nanosecond, whatever the test
/// clock says: for measuring how long work takes.
double SteadySeconds();

/// Waits `milliseconds`; with a test clock set, advances it and returns at once.
void Sleep(std::uint32_t milliseconds);

/// Freezes the clock at `when` (dayOfWeek is recomputed; fields out of range carry, so
/// 24:00 is the next day's midnight). The tick freezes at its current value; setting again
/// while frozen changes the date and time but keeps the tick. For tests.
void SetTestClock(const DateTime& when);

/// Moves a frozen clock's time and tick forward together, carrying into seconds, days,
/// months and years; parts of a hundredth add up over calls. Does nothing while the real
/// clock runs. For tests.
void AdvanceTestClock(std::uint32_t milliseconds);

/// Returns to the real clock.
void ResetTestClock();

}  // namespace platform
