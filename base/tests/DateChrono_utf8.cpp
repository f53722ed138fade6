// Checks day numbers, weekdays, leap years and packed dates against the standard library's
// calendar over 1900-2100. Compiled without the Big5 charset (the calendar comes with <chrono>).
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/tests/CalendarOracle.h"

namespace {

using platform::test::CivilDate;
using platform::test::CivilDateOf;

// Day numbers count from 1 January of the year 0; the oracle from 1 January 1970.
constexpr int kDaysFromYearZeroTo1970 = 719528;

const int kFirst = platform::test::DaysSince1970(1900, 1, 1);
const int kLast = platform::test::DaysSince1970(2100, 12, 31);

TEST(DateChronoTest, DayNumbersWeekdaysAndLeapYearsFollowTheCalendar) {
  for (int date = kFirst; date <= kLast; ++date) {
    const CivilDate c = CivilDateOf(date);
    ASSERT_EQ(DayNumber(c.year, c.month, c.day), date + kDaysFromYearZeroTo1970)
        << c.year << "-" << c.month << "-" << c.day;
    ASSERT_EQ(DayOfWeek(c.year, c.month, c.day), platform::test::WeekdayOf(date))
        << c.year << "-" << c.month << "-" << c.day;
    ASSERT_EQ(IsLeapYear(c.year), platform::test::IsLeap(c.year)) << c.year;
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
  for (int date = kFirst; date <= kLast; ++date) {
    const CivilDate c = CivilDateOf(date);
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
