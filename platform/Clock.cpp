// The one clock of the program on POSIX: local time from clock_gettime + localtime_r, a
// monotonic millisecond tick, and a frozen test clock that waiting advances.
#include "platform/Clock.h"

#include <errno.h>
#include <time.h>

#include <cstdint>
#include <mutex>

#include "platform/StateReset.h"

namespace platform {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar. `month` may lie
// outside 1..12 and `day` outside the month: the excess carries into the year and month.
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
  // Bring the month into 1..12 first.
  std::int64_t m0 = month - 1;
  year += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
  m0 -= 12 * (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12));
  const std::int64_t m = m0 + 1;

  // Count years from March, so that the leap day ends the year.
  const std::int64_t y = m <= 2 ? year - 1 : year;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;                             // 0..399
  const std::int64_t monthFromMarch = m > 2 ? m - 3 : m + 9;                // 0..11
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;  // from March 1
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - 719'468;
}

// The inverse of DaysFromCivil for a normalised date.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  days += 719'468;
  const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
  const std::int64_t dayOfEra = days - era * 146'097;  // 0..146096
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

int DayOfWeek(std::int64_t days) {
  // 1970-01-01 was a Thursday (4).
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

// A local date and time as milliseconds on a continuous count (local days since 1970).
std::int64_t ToMilliseconds(const DateTime& t) {
  const std::int64_t days = DaysFromCivil(t.year, t.month, t.day);
  return days * kMsPerDay + std::int64_t{t.hour} * 3'600'000 + std::int64_t{t.minute} * 60'000 +
         std::int64_t{t.second} * 1'000 + std::int64_t{t.hundredths} * 10;
}

DateTime FromMilliseconds(std::int64_t ms) {
  std::int64_t days = ms / kMsPerDay;
  std::int64_t ofDay = ms % kMsPerDay;
  if (ofDay < 0) {
    ofDay += kMsPerDay;
    --days;
  }
  DateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(ofDay / 3'600'000);
  t.minute = static_cast<int>(ofDay / 60'000 % 60);
  t.second = static_cast<int>(ofDay / 1'000 % 60);
  t.hundredths = static_cast<int>(ofDay % 1'000 / 10);
  t.dayOfWeek = DayOfWeek(days);
  return t;
}

std::uint32_t RealTickCount() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const std::uint64_t ms = static_cast<std::uint64_t>(ts.tv_sec) * 1'000u +
                           static_cast<std::uint64_t>(ts.tv_nsec) / 1'000'000u;
  return static_cast<std::uint32_t>(ms);
}

DateTime RealNow() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  const time_t seconds = ts.tv_sec;
  tm local{};
  localtime_r(&seconds, &local);
  DateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
  t.hundredths = static_cast<int>(ts.tv_nsec / 10'000'000);
  t.dayOfWeek = local.tm_wday;
  return t;
}

void RealSleep(std::uint32_t milliseconds) {
  timespec left{static_cast<time_t>(milliseconds / 1'000),
                static_cast<long>(milliseconds % 1'000) * 1'000'000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

// The frozen clock: the local time in milliseconds (keeping the part below a hundredth, so
// that small advances add up) and the tick.
struct TestClock {
  std::mutex mutex;
  bool frozen = false;
  std::int64_t localMs = 0;
  std::uint32_t tick = 0;
};

TestClock& Frozen() {
  static TestClock clock;
  return clock;
}

[[maybe_unused]] const bool kClockResetRegistered =
    RegisterStateReset("test clock", &ResetTestClock);

}  // namespace

DateTime Now() {
  TestClock& test = Frozen();
  {
    std::lock_guard<std::mutex> lock(test.mutex);
    if (test.frozen) return FromMilliseconds(test.localMs);
  }
  return RealNow();
}

std::uint32_t TickCount() {
  TestClock& test = Frozen();
  {
    std::lock_guard<std::mutex> lock(test.mutex);
    if (test.frozen) return test.tick;
  }
  return RealTickCount();
}

void Sleep(std::uint32_t milliseconds) {
  TestClock& test = Frozen();
  {
    std::lock_guard<std::mutex> lock(test.mutex);
    if (test.frozen) {
      test.localMs += milliseconds;
      test.tick += milliseconds;
      return;
    }
  }
  RealSleep(milliseconds);
}

void SetTestClock(const DateTime& when) {
  TestClock& test = Frozen();
  std::lock_guard<std::mutex> lock(test.mutex);
  if (!test.frozen) test.tick = RealTickCount();  // a later SetTestClock keeps the tick
  test.frozen = true;
  test.localMs = ToMilliseconds(when);
}

void AdvanceTestClock(std::uint32_t milliseconds) {
  TestClock& test = Frozen();
  std::lock_guard<std::mutex> lock(test.mutex);
  if (!test.frozen) return;
  test.localMs += milliseconds;
  test.tick += milliseconds;
}

double SteadySeconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void ResetTestClock() {
  TestClock& test = Frozen();
  std::lock_guard<std::mutex> lock(test.mutex);
  test.frozen = false;
}

}  // namespace platform
