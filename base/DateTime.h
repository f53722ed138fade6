// Dates and times: packed values, the clock, day numbers, the written date and time formats
// (ROC years, Chinese numerals) and the parsers of typed dates and times.
#pragma once

#include <cstdint>

class StringList;

/// year << 16 | month << 8 | day (Gregorian year).
using PackedDate = std::int32_t;
/// hour << 24 | minute << 16 | second << 8 | hundredths.
using PackedTime = std::int32_t;

/// Room a formatted date or time needs, with the terminating zero.
constexpr int DateTextSize = 64;

constexpr int DateFormatCount = 19;
constexpr int TimeFormatCount = 13;

void GetTimeNow(int& hour, int& minute, int& second, int& hundredths);
/// The time of day in hundredths of a second.
int TimeToHundredths(int hour, int minute, int second, int hundredths);
int TimeOfDayHundredths();
PackedTime PackedTimeNow();
void UnpackTime(PackedTime value, int& hour, int& minute, int& second, int& hundredths);

void GetDateNow(int& year, int& month, int& day);
PackedDate PackedDateNow();
void UnpackDate(PackedDate value, int& year, int& month, int& day);

bool IsLeapYear(int year);
/// Days since 1 January of the year 0 of the proleptic Gregorian calendar (that day is 0).
int DayNumber(int year, int month, int day);
int TodayDayNumber();
/// 0 Sunday .. 6 Saturday.
int DayOfWeek(int year, int month, int day);

/// The English name, or "星期" and the weekday character; the Chinese text stays valid until
/// the next call. The empty text outside 0..6.
const char* WeekdayName(int weekday, bool chinese);
/// The English name, or the month in Chinese numerals and "月" (valid until the next call).
/// The empty text outside 1..12.
const char* MonthName(int month, bool chinese);

/// Reads a typed date in digits or Chinese numerals, ROC or Gregorian years; the parts not
/// found are -1.
void ParseDateText(const char* text, int& year, int& month, int& day);
/// Reads a typed time (上午/下午, AM/PM, 時分秒 or colons); the parts not found are -1.
/// Twelve o'clock reads as hour 0 in the morning (上午, AM) and as 12 in the afternoon.
void ParseTimeText(const char* text, int& hour, int& minute, int& second);

/// Writes the date in format 0..18 into `out` (DateTextSize bytes); other formats write the
/// empty text.
void FormatDate(int format, int year, int month, int day, char* out);
void FormatToday(int format, char* out);
/// Writes the time in format 0..12 (DateTextSize bytes); other formats write the empty text.
void FormatTime(int format, int hour, int minute, int second, char* out);
void FormatTimeNow(int format, char* out);

/// Empties the list and adds today in every date format; true when all were added.
[[nodiscard]] bool ListDateFormats(StringList& list);
/// Empties the list and adds now in every time format; true when all were added.
[[nodiscard]] bool ListTimeFormats(StringList& list);

/// Waits `amount` milliseconds asleep, or else `amount` hundredths of a second of the clock.
void Delay(int amount, bool sleep);
