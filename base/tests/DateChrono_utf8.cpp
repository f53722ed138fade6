// Checks day numbers, weekdays, leap years and packed dates against the standard library's
// calendar over 1900-2100. Compiled without the Big5 charset (it includes <chrono>).
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/Clock.h"

namespace {

using namespace std::chrono;

// Day numbers count from 1 January of the year 0; the standard clock from 1 January 1970.
constexpr int kDaysFromYearZeroTo1970 = 719528;

struct Civil {
  int year, month, day;
};

Civil CivilOf(sys_days date) {
  const year_month_day ymd{date};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

constexpr sys_days kFirst = year{1900} / January / 1;
constexpr sys_days kLast = year{2100} / December / 31;

TEST(DateChronoTest, DayNumbersWeekdaysAndLeapYearsFollowTheCalendar) {
  for (sys_days date = kFirst; date <= kLast; date += days{1}) {
    const Civil c = CivilOf(date);
    ASSERT_EQ(DayNumber(c.year, c.month, c.day),
              date.time_since_epoch().count() + kDaysFromYearZeroTo1970)
        << c.year << "-" << c.month << "-" << c.day;
    ASSERT_EQ(DayOfWeek(c.year, c.month, c.day), static_cast<int>(weekday{date}.c_encoding()))
        << c.year << "-" << c.month << "-" << c.day;
    ASSERT_EQ(IsLeapYear(c.year), year{c.year}.is_leap()) << c.year;
  }
  EXPECT_EQ(DayNumber(2000, 1, 1), 730485);
  EXPECT_EQ(DayOfWeek(2000, 1, 1), 6);
  EXPECT_EQ(DayNumber(0, 1, 1), 0);
  EXPECT_EQ(DayNumber(1, 1, 1), 366);  // the year 0 is a leap year
  EXPECT_EQ(DayNumber(2000, 3, 1) - DayNumber(2000, 2, 28), 2);
  EXPECT_EQ(DayNumber(1900, 3, 1) - DayNumber(1900, 2, 28), 1);
}

class FrozenClockChronoTest : public testing::Test {
 protected:
  void TearDown() override { platform::ResetTestClock(); }
};

TEST_F(FrozenClockChronoTest, PackedDatesOfTheClockUnpackAndSortLikeTheCalendar) {
  PackedDate previous = 0;
  for (sys_days date = kFirst; date <= kLast; date += days{1}) {
    const Civil c = CivilOf(date);
    platform::DateTime when;
    when.year = c.year;
    when.month = c.month;
    when.day = c.day;
    when.hour = 12;
    platform::SetTestClock(when);
    const PackedDate packed = PackedDateNow();
    int y = 0, m = 0, d = 0;
    UnpackDate(packed, y, m, d);
    ASSERT_TRUE(y == c.year && m == c.month && d == c.day)
        << c.year << "-" << c.month << "-" << c.day << " came back as " << y << "-" << m << "-"
        << d;
    ASSERT_GT(packed, previous) << c.year << "-" << c.month << "-" << c.day;
    ASSERT_EQ(TodayDayNumber(), DayNumber(c.year, c.month, c.day));
    previous = packed;
  }
}

}  // namespace
