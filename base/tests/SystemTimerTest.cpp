// Interval timers on the settable clock: the period's end, the next period counted from the
// check, midnight, and periods too long to add to the time of day in 32 bits.
#include <gtest/gtest.h>

#include <climits>

#include "base/SystemTimer.h"
#include "platform/Clock.h"

namespace {

class SystemTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetTestClock(platform::DateTime{2024, 3, 1, 12, 0, 0, 0, 0}); }
  void TearDown() override { platform::ResetTestClock(); }
  static void Hundredths(int count) { platform::AdvanceTestClock(count * 10); }
};

TEST_F(SystemTimerTest, DueWhenThePeriodHasPassedAndThenCountsFromTheCheck) {
  SystemTimer timer(4, 100);
  EXPECT_EQ(timer.GetId(), 4);
  Hundredths(99);
  EXPECT_FALSE(timer.IsDue());
  Hundredths(31);  // 1.30 s: due, the next period begins now
  EXPECT_TRUE(timer.IsDue());
  EXPECT_FALSE(timer.IsDue());
  Hundredths(99);
  EXPECT_FALSE(timer.IsDue());
  timer.Restart(10);
  Hundredths(9);
  EXPECT_FALSE(timer.IsDue());
  Hundredths(1);
  EXPECT_TRUE(timer.IsDue());
}

TEST_F(SystemTimerTest, TheTurnOfTheDayEndsAPeriod) {
  platform::SetTestClock(platform::DateTime{2024, 3, 1, 23, 59, 59, 90, 0});
  SystemTimer timer(1, 6000);
  Hundredths(5);
  EXPECT_FALSE(timer.IsDue());
  Hundredths(5);  // 00:00:00.00
  EXPECT_TRUE(timer.IsDue());
  Hundredths(5999);
  EXPECT_FALSE(timer.IsDue());
}

TEST_F(SystemTimerTest, AVeryLongPeriodIsNotDueAtOnce) {
  SystemTimer timer(1, INT_MAX);
  Hundredths(100);
  EXPECT_FALSE(timer.IsDue());
}

}  // namespace
