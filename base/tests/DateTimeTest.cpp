// Tests of the date and time routines: every written format, both parsers, the packed values
// on a frozen clock, and Delay.
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "base/StringList.h"
#include "platform/Clock.h"
#include "testsupport/Big5Print.h"

namespace {

std::string Date(int format, int year, int month, int day) {
  char out[DateTextSize];
  FormatDate(format, year, month, day, out);
  return out;
}

std::string Time(int format, int hour, int minute, int second) {
  char out[DateTextSize];
  FormatTime(format, hour, minute, second, out);
  return out;
}

struct FormatCase {
  int format;
  const char* expected;
};

TEST(FormatDateTest, EveryFormatOfThursdayFiveMarch1998) {
  const FormatCase cases[] = {
      {0, "中華民國八十七年三月五日"},
      {1, "民國八十七年三月五日"},
      {2, "八十七年三月五日"},
      {3, "一九九八年三月五日"},
      {4, "中華民國八十七年三月五日（星期四）"},
      {5, "民國八十七年三月五日（星期四）"},
      {6, "八十七年三月五日（星期四）"},
      {7, "一九九八年三月五日（星期四）"},
      {8, "中華民國87年3月5日"},
      {9, "民國87年3月5日"},
      {10, "87年3月5日"},
      {11, "1998年3月5日"},
      {12, "1998/03/05"},
      {13, "March 5, 1998"},
      {14, "5 March, 1998"},
      {15, "5 March 1998"},
      {16, "5-Mar-98"},
      {17, "March, 98"},
      {18, "Mar-98"},
  };
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(DateFormatCount));
  for (const FormatCase& c : cases) {
    EXPECT_EQ(Big5(Date(c.format, 1998, 3, 5)), Big5(c.expected)) << "format " << c.format;
  }
}

TEST(FormatDateTest, RocYearsFromOneHundredAreWrittenDigitByDigit) {
  EXPECT_EQ(Big5(Date(2, 2012, 12, 31)), Big5("一○一年十二月三十一日"));
  EXPECT_EQ(Big5(Date(0, 1998, 10, 10)), Big5("中華民國八十七年十月十日"));
  EXPECT_EQ(Big5(Date(6, 2000, 1, 1)), Big5("八十九年一月一日（星期六）"));
  EXPECT_EQ(Big5(Date(16, 2005, 1, 9)), Big5("9-Jan-05"));
}

TEST(FormatDateTest, UnknownFormatsWriteTheEmptyText) {
  EXPECT_EQ(Date(DateFormatCount, 1998, 3, 5), "");
  EXPECT_EQ(Date(-1, 1998, 3, 5), "");
}

TEST(FormatTimeTest, EveryFormatOfFivePastTwoInTheAfternoon) {
  const FormatCase cases[] = {
      {0, "下午二時五分九秒"}, {1, "下午二時五分"}, {2, "十四時五分九秒"},
      {3, "十四時五分"},       {4, "下午2時5分9秒"}, {5, "下午2時5分"},
      {6, "14時5分9秒"},       {7, "14時5分"},       {8, "2時5分"},
      {9, "14:05:09"},         {10, "02:05:09 PM"},  {11, "14:05"},
      {12, "02:05 PM"},
  };
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(TimeFormatCount));
  for (const FormatCase& c : cases) {
    EXPECT_EQ(Big5(Time(c.format, 14, 5, 9)), Big5(c.expected)) << "format " << c.format;
  }
}

TEST(FormatTimeTest, TwelveHourFormsAroundMidnightAndNoon) {
  EXPECT_EQ(Time(12, 0, 30, 0), "12:30 AM");
  EXPECT_EQ(Time(12, 12, 0, 0), "12:00 PM");
  EXPECT_EQ(Time(10, 11, 59, 59), "11:59:59 AM");
  EXPECT_EQ(Big5(Time(0, 0, 0, 0)), Big5("上午十二時○分○秒"));
  EXPECT_EQ(Big5(Time(5, 12, 30, 0)), Big5("下午12時30分"));
}

TEST(FormatTimeTest, UnknownFormatsWriteTheEmptyText) {
  EXPECT_EQ(Time(TimeFormatCount, 14, 5, 9), "");
  EXPECT_EQ(Time(-1, 14, 5, 9), "");
}

struct ParseCase {
  const char* text;
  int a, b, c;  // year, month, day or hour, minute, second
};

TEST(ParseDateTextTest, TypedDates) {
  const ParseCase cases[] = {
      {"87年3月5日", 1998, 3, 5},
      {"八十七年三月五日", 1998, 3, 5},
      {"民國87.3.5", 1998, 3, 5},
      {"1998/3/5", 1998, 3, 5},
      {"１９９８／３／５", 1998, 3, 5},
      {"中華民國一○一年十二月三十一日", 2012, 12, 31},
      {"3月5日", -1, 3, 5},
      {"5日", -1, -1, 5},
      {"87年", 1998, -1, -1},
      {"499.1.1", 2410, 1, 1},  // the last ROC year
      {"500.1.1", 500, 1, 1},
      // An apostrophe year belongs to the 1900s; in third place it makes month/day/year.
      {"'98.3.5", 1998, 3, 5},
      {"3/5/'98", 1998, 3, 5},
      {"12345678/1/1", 999999, 1, 1},  // overlong digit runs are capped, not overflowed
  };
  for (const ParseCase& c : cases) {
    int year = 0, month = 0, day = 0;
    ParseDateText(c.text, year, month, day);
    EXPECT_EQ(year, c.a) << testing::PrintToString(Big5(c.text));
    EXPECT_EQ(month, c.b) << testing::PrintToString(Big5(c.text));
    EXPECT_EQ(day, c.c) << testing::PrintToString(Big5(c.text));
  }
}

TEST(ParseDateTextTest, TextsWithoutNumbersFindNothing) {
  for (const char* text : {"", "無", "abc", "\xA4"}) {
    int year = 0, month = 0, day = 0;
    ParseDateText(text, year, month, day);
    EXPECT_EQ(year, -1);
    EXPECT_EQ(month, -1);
    EXPECT_EQ(day, -1);
  }
  int year = 0, month = 0, day = 0;
  ParseDateText(nullptr, year, month, day);
  EXPECT_EQ(year, -1);
}

TEST(ParseTimeTextTest, TypedTimes) {
  const ParseCase cases[] = {
      {"下午2時5分", 14, 5, -1},
      {"5分30秒", -1, 5, 30},
      {"30秒", -1, -1, 30},
      {"十四時五分九秒", 14, 5, 9},
      {"上午9時", 9, -1, -1},
      {"14:05:09", 14, 5, 9},
      {"2:05 PM", 14, 5, -1},
      {"2:05 pm", 14, 5, -1},
      // Twelve o'clock in the afternoon is noon, not hour 24.
      {"下午12時", 12, -1, -1},
      {"下午十二時三十分", 12, 30, -1},
      {"12:30 PM", 12, 30, -1},
      {"下午13時", 13, -1, -1},
      // Twelve o'clock in the morning is midnight, hour 0.
      {"上午12時", 0, -1, -1},
      {"上午十二時五分", 0, 5, -1},
      {"12:30:15 AM", 0, 30, 15},
      {"12:30 am", 0, 30, -1},
      {"12:30", 12, 30, -1},
  };
  for (const ParseCase& c : cases) {
    int hour = 0, minute = 0, second = 0;
    ParseTimeText(c.text, hour, minute, second);
    EXPECT_EQ(hour, c.a) << testing::PrintToString(Big5(c.text));
    EXPECT_EQ(minute, c.b) << testing::PrintToString(Big5(c.text));
    EXPECT_EQ(second, c.c) << testing::PrintToString(Big5(c.text));
  }
}

// What every time format writes reads back as the time written: all of it but the seconds
// where a format leaves them out, and the half of the day where format 8 leaves it out.
// Every minute of the day, its seconds turning with the minute so that each hour meets all
// sixty of them.
TEST(ParseTimeTextTest, EveryMinuteOfTheDayReadsBackInEveryFormat) {
  constexpr bool kHasSeconds[TimeFormatCount] = {true,  false, true, false, true,  false, true,
                                                 false, false, true, true,  false, false};
  for (int format = 0; format < TimeFormatCount; ++format) {
    int failures = 0;
    for (int t = 0; t < 24 * 60 && failures < 3; ++t) {
      const int h = t / 60, m = t % 60, s = (h + m) % 60;
      const std::string text = Time(format, h, m, s);
      int hour = 0, minute = 0, second = 0;
      ParseTimeText(text.c_str(), hour, minute, second);
      const int wantHour = format == 8 ? (h + 11) % 12 + 1 : h;
      const int wantSecond = kHasSeconds[format] ? s : -1;
      if (hour != wantHour || minute != m || second != wantSecond) {
        ++failures;
        ADD_FAILURE() << "format " << format << ": " << testing::PrintToString(Big5(text))
                      << " read as " << hour << ":" << minute << ":" << second;
      }
    }
  }
}

TEST(ParseTimeTextTest, TextsWithoutNumbersFindNothing) {
  for (const char* text : {"", "下午", "PM"}) {
    int hour = 0, minute = 0, second = 0;
    ParseTimeText(text, hour, minute, second);
    EXPECT_EQ(hour, -1);
    EXPECT_EQ(minute, -1);
    EXPECT_EQ(second, -1);
  }
}

TEST(ParseTimeTextTest, AfternoonMarksCountOnlyOnCharacterBoundaries) {
  // 小 is 0xA4 0x70 ('p'): its second byte and the following "m" are not "pm".
  int hour = 0, minute = 0, second = 0;
  ParseTimeText("小m 2:05", hour, minute, second);
  EXPECT_EQ(hour, 2);
}

TEST(CalendarTest, LeapYearsAndNames) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_EQ(Big5(WeekdayName(4, true)), Big5("星期四"));
  EXPECT_EQ(Big5(WeekdayName(0, true)), Big5("星期日"));
  EXPECT_STREQ(WeekdayName(6, false), "Saturday");
  EXPECT_STREQ(WeekdayName(7, false), "");
  EXPECT_EQ(Big5(MonthName(12, true)), Big5("十二月"));
  EXPECT_EQ(Big5(MonthName(3, true)), Big5("三月"));
  EXPECT_STREQ(MonthName(1, false), "January");
  EXPECT_STREQ(MonthName(0, false), "");
  EXPECT_STREQ(MonthName(13, true), "");
}

// The clock frozen at Thursday 5 March 1998, 14:05:09.07.
class FrozenClockTest : public testing::Test {
 protected:
  void SetUp() override { Freeze(1998, 3, 5, 14, 5, 9, 7); }
  void TearDown() override { platform::ResetTestClock(); }

  static void Freeze(int y, int mo, int d, int h, int mi, int s, int hh) {
    platform::DateTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    t.hundredths = hh;
    platform::SetTestClock(t);
  }
};

TEST_F(FrozenClockTest, PackedValuesAndTheTimeOfDay) {
  EXPECT_EQ(PackedDateNow(), 1998 << 16 | 3 << 8 | 5);
  EXPECT_EQ(PackedTimeNow(), 14 << 24 | 5 << 16 | 9 << 8 | 7);
  int h = 0, m = 0, s = 0, hh = 0;
  UnpackTime(PackedTimeNow(), h, m, s, hh);
  EXPECT_EQ(TimeToHundredths(h, m, s, hh), 14 * 360000 + 5 * 6000 + 9 * 100 + 7);
  EXPECT_EQ(TimeOfDayHundredths(), 5070907);
  EXPECT_EQ(TimeToHundredths(23, 59, 59, 99), 8639999);
  int y = 0, mo = 0, d = 0;
  UnpackDate(PackedDateNow(), y, mo, d);
  EXPECT_EQ(DayNumber(y, mo, d), TodayDayNumber());
  EXPECT_EQ(y, 1998);
}

TEST_F(FrozenClockTest, TodayAndNowInEveryFormat) {
  char out[DateTextSize];
  FormatToday(4, out);
  EXPECT_EQ(Big5(out), Big5("中華民國八十七年三月五日（星期四）"));
  FormatTimeNow(10, out);
  EXPECT_STREQ(out, "02:05:09 PM");

  StringList list;
  ASSERT_TRUE(list.Add("old"));
  ASSERT_TRUE(ListDateFormats(list));
  ASSERT_EQ(list.GetCount(), DateFormatCount);
  for (int format = 0; format < DateFormatCount; ++format) {
    EXPECT_EQ(Big5(list.GetAt(format)), Big5(Date(format, 1998, 3, 5)));
  }
  ASSERT_TRUE(ListTimeFormats(list));
  ASSERT_EQ(list.GetCount(), TimeFormatCount);
  for (int format = 0; format < TimeFormatCount; ++format) {
    EXPECT_EQ(Big5(list.GetAt(format)), Big5(Time(format, 14, 5, 9)));
  }
}

TEST_F(FrozenClockTest, DelayWaitsOnTheClock) {
  const std::uint32_t start = platform::TickCount();
  Delay(100, false);  // hundredths
  EXPECT_EQ(platform::TickCount() - start, 1000u);
  Delay(50, true);  // milliseconds
  EXPECT_EQ(platform::TickCount() - start, 1050u);
  Delay(0, false);
  Delay(-5, true);
  EXPECT_EQ(platform::TickCount() - start, 1050u);
}

TEST_F(FrozenClockTest, DelayRunsThroughMidnight) {
  Freeze(1998, 3, 5, 23, 59, 59, 50);
  Delay(100, false);
  EXPECT_EQ(TimeOfDayHundredths(), 50);
  EXPECT_EQ(PackedDateNow(), 1998 << 16 | 3 << 8 | 6);
}

}  // namespace
