// Tests of the platform clock: the real local time and tick, and the frozen test clock with
// its carries across seconds, minutes, days, months and years.
#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>

namespace platform {
namespace {

DateTime At(int year, int month, int day, int hour, int minute, int second, int hundredths) {
  DateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  t.hundredths = hundredths;
  return t;
}

// Compares every field, so that a failure names the one that differs.
void ExpectDateTime(const DateTime& actual, int year, int month, int day, int hour, int minute,
                    int second, int hundredths, int dayOfWeek) {
  EXPECT_EQ(actual.year, year);
  EXPECT_EQ(actual.month, month);
  EXPECT_EQ(actual.day, day);
  EXPECT_EQ(actual.hour, hour);
  EXPECT_EQ(actual.minute, minute);
  EXPECT_EQ(actual.second, second);
  EXPECT_EQ(actual.hundredths, hundredths);
  EXPECT_EQ(actual.dayOfWeek, dayOfWeek);
}

std::int64_t MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1'000'000;
}

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetTestClock(); }
};

TEST_F(ClockTest, NowIsTheLocalTime) {
  // Not time(): it reads a coarse clock that may still show the second before.
  timespec before{}, after{};
  clock_gettime(CLOCK_REALTIME, &before);
  const DateTime now = Now();
  clock_gettime(CLOCK_REALTIME, &after);
  if (before.tv_sec != after.tv_sec) GTEST_SKIP() << "the second changed during the test";
  tm local{};
  localtime_r(&before.tv_sec, &local);
  ExpectDateTime(now, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                 local.tm_min, local.tm_sec, now.hundredths, local.tm_wday);
  EXPECT_GE(now.hundredths, 0);
  EXPECT_LE(now.hundredths, 99);
}

TEST_F(ClockTest, TickCountFollowsTheMonotonicClock) {
  const std::uint32_t first = TickCount();
  const std::int64_t realFirst = MonotonicMs();
  Sleep(30);
  const std::uint32_t second = TickCount();
  const std::int64_t realSecond = MonotonicMs();
  const std::uint32_t elapsed = second - first;  // wraps like GetTickCount
  EXPECT_GE(elapsed, 30u);
  EXPECT_LE(elapsed, static_cast<std::uint32_t>(realSecond - realFirst) + 2u);
}

TEST_F(ClockTest, TestClockFreezesNowAndTick) {
  SetTestClock(At(2026, 3, 14, 15, 9, 26, 53));
  const std::uint32_t tick = TickCount();
  ExpectDateTime(Now(), 2026, 3, 14, 15, 9, 26, 53, 6);  // a Saturday
  const std::int64_t start = MonotonicMs();
  while (MonotonicMs() - start < 15) {
  }
  ExpectDateTime(Now(), 2026, 3, 14, 15, 9, 26, 53, 6);
  EXPECT_EQ(TickCount(), tick);
}

TEST_F(ClockTest, SetTestClockRecomputesTheDayOfWeek) {
  DateTime when = At(1970, 1, 1, 0, 0, 0, 0);
  when.dayOfWeek = 2;  // wrong on purpose
  SetTestClock(when);
  EXPECT_EQ(Now().dayOfWeek, 4);  // Thursday
  SetTestClock(At(2000, 2, 29, 12, 0, 0, 0));
  EXPECT_EQ(Now().dayOfWeek, 2);  // Tuesday
  SetTestClock(At(1911, 10, 10, 0, 0, 0, 0));
  EXPECT_EQ(Now().dayOfWeek, 2);  // Tuesday
  SetTestClock(At(2026, 1, 4, 0, 0, 0, 0));
  EXPECT_EQ(Now().dayOfWeek, 0);  // Sunday
}

TEST_F(ClockTest, AdvanceMovesNowAndTickTogether) {
  SetTestClock(At(2026, 5, 1, 8, 0, 0, 0));
  const std::uint32_t tick = TickCount();
  AdvanceTestClock(1234);
  EXPECT_EQ(TickCount() - tick, 1234u);
  ExpectDateTime(Now(), 2026, 5, 1, 8, 0, 1, 23, 5);
}

TEST_F(ClockTest, AdvanceCarriesHundredthsIntoSecondsAndMinutes) {
  SetTestClock(At(2026, 5, 1, 8, 14, 59, 95));
  AdvanceTestClock(50);
  ExpectDateTime(Now(), 2026, 5, 1, 8, 15, 0, 0, 5);
}

TEST_F(ClockTest, AdvanceCarriesIntoTheNextDayMonthAndYear) {
  SetTestClock(At(2025, 12, 31, 23, 59, 59, 99));
  AdvanceTestClock(10);
  ExpectDateTime(Now(), 2026, 1, 1, 0, 0, 0, 0, 4);

  SetTestClock(At(2026, 4, 30, 23, 59, 59, 99));
  AdvanceTestClock(10);
  ExpectDateTime(Now(), 2026, 5, 1, 0, 0, 0, 0, 5);
}

TEST_F(ClockTest, AdvanceKnowsLeapYears) {
  SetTestClock(At(2024, 2, 28, 23, 59, 59, 99));
  AdvanceTestClock(10);
  ExpectDateTime(Now(), 2024, 2, 29, 0, 0, 0, 0, 4);

  SetTestClock(At(2023, 2, 28, 23, 59, 59, 99));
  AdvanceTestClock(10);
  ExpectDateTime(Now(), 2023, 3, 1, 0, 0, 0, 0, 3);

  SetTestClock(At(2100, 2, 28, 12, 0, 0, 0));
  AdvanceTestClock(24u * 3600u * 1000u);
  ExpectDateTime(Now(), 2100, 3, 1, 12, 0, 0, 0, 1);

  SetTestClock(At(2000, 2, 28, 12, 0, 0, 0));
  AdvanceTestClock(24u * 3600u * 1000u);
  ExpectDateTime(Now(), 2000, 2, 29, 12, 0, 0, 0, 2);
}

TEST_F(ClockTest, AdvanceAddsUpMillisecondsBelowAHundredth) {
  SetTestClock(At(2026, 5, 1, 8, 0, 0, 0));
  for (int i = 0; i < 9; ++i) AdvanceTestClock(1);
  EXPECT_EQ(Now().hundredths, 0);
  AdvanceTestClock(1);
  EXPECT_EQ(Now().hundredths, 1);
  AdvanceTestClock(995);
  ExpectDateTime(Now(), 2026, 5, 1, 8, 0, 1, 0, 5);  // 1.005 s
  AdvanceTestClock(5);
  EXPECT_EQ(Now().hundredths, 1);
}

TEST_F(ClockTest, AdvanceByTheLargestStep) {
  SetTestClock(At(2026, 1, 1, 0, 0, 0, 0));
  const std::uint32_t tick = TickCount();
  AdvanceTestClock(0xFFFFFFFFu);  // 49 days 17:02:47.295
  EXPECT_EQ(TickCount(), tick - 1u);
  ExpectDateTime(Now(), 2026, 2, 19, 17, 2, 47, 29, 4);
}

TEST_F(ClockTest, TickWrapsAtTwoToTheThirtySecond) {
  SetTestClock(At(2026, 1, 1, 0, 0, 0, 0));
  const std::uint32_t tick = TickCount();
  AdvanceTestClock(0xFFFFFFFFu - tick);
  EXPECT_EQ(TickCount(), 0xFFFFFFFFu);
  AdvanceTestClock(3);
  EXPECT_EQ(TickCount(), 2u);
}

TEST_F(ClockTest, SleepAdvancesAFrozenClockAtOnce) {
  SetTestClock(At(2026, 5, 1, 8, 0, 0, 0));
  const std::uint32_t tick = TickCount();
  const std::int64_t start = MonotonicMs();
  Sleep(60'000);
  EXPECT_LT(MonotonicMs() - start, 1000);
  EXPECT_EQ(TickCount() - tick, 60'000u);
  ExpectDateTime(Now(), 2026, 5, 1, 8, 1, 0, 0, 5);
}

TEST_F(ClockTest, WaitingCodeRunsWithoutSleeping) {
  // The shape of a poll with a time-out, as the image-conversion handshake waits 60 s.
  SetTestClock(At(2026, 5, 1, 8, 0, 0, 0));
  const std::int64_t start = MonotonicMs();
  const std::uint32_t begin = TickCount();
  int polls = 0;
  while (TickCount() - begin < 60'000u) {
    ++polls;
    Sleep(100);
  }
  EXPECT_EQ(polls, 600);
  EXPECT_LT(MonotonicMs() - start, 1000);
}

TEST_F(ClockTest, SettingAgainKeepsTheTick) {
  SetTestClock(At(2026, 5, 1, 8, 0, 0, 0));
  AdvanceTestClock(500);
  const std::uint32_t tick = TickCount();
  SetTestClock(At(1999, 12, 31, 23, 59, 59, 0));
  EXPECT_EQ(TickCount(), tick);
  ExpectDateTime(Now(), 1999, 12, 31, 23, 59, 59, 0, 5);
}

TEST_F(ClockTest, OutOfRangeFieldsCarry) {
  SetTestClock(At(2026, 13, 32, 24, 60, 60, 100));
  // 2026-13-32 is 2027-02-01; then 24:60:60.100 adds 1 day 1 h 1 min 1 s.
  ExpectDateTime(Now(), 2027, 2, 2, 1, 1, 1, 0, 2);
}

TEST_F(ClockTest, AdvanceWithoutATestClockDoesNothing) {
  AdvanceTestClock(3'600'000);
  const time_t real = time(nullptr);
  tm local{};
  localtime_r(&real, &local);
  const DateTime now = Now();
  EXPECT_EQ(now.year, local.tm_year + 1900);
  EXPECT_EQ(now.day, local.tm_mday);
}

TEST_F(ClockTest, ResetReturnsToRealTime) {
  SetTestClock(At(1990, 6, 15, 10, 0, 0, 0));
  ResetTestClock();
  const time_t real = time(nullptr);
  tm local{};
  localtime_r(&real, &local);
  EXPECT_EQ(Now().year, local.tm_year + 1900);
  const std::uint32_t first = TickCount();
  Sleep(20);
  EXPECT_GE(TickCount() - first, 20u);
}

}  // namespace
}  // namespace platform
