// Dates and times on the platform clock, in the written forms of official documents.
#include "base/DateTime.h"

#include <cassert>
#include <cstring>
#include <string>
#include <utility>

#include "base/Big5View.h"
#include "base/ChineseNumber.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "platform/Big5.h"
#include "platform/Clock.h"

namespace {

constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char* const kMonthNames[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};
const char* const kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const char kWeekdayChars[] = "日一二三四五六";

constexpr int kRocOffset = 1911;
// Longer digit runs read as this, so that no sum overflows.
constexpr int kLargestNumber = 999'999;

// Copies the text into a caller's buffer of DateTextSize bytes, cut on a character boundary.
void Store(const std::string& text, char* out) {
  assert(out != nullptr && "formatters need an output buffer");
  const std::size_t length = platform::Big5CutLength(text, DateTextSize - 1);
  std::memcpy(out, text.data(), length);
  out[length] = '\0';
}

long long FloorDiv(long long a, long long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Leap years of the Gregorian rule among all years before `year` (f(y) counts those up to y).
long long LeapYearsBefore(int year) {
  const auto upTo = [](long long y) {
    return FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400);
  };
  return upTo(year - 1LL) - upTo(-1);
}

std::string ChineseNumber(int value) {
  char buffer[NumeralTextSize];
  FormatChineseNumberLower(value, buffer);
  return buffer;
}

std::string ChineseDigits(int value) {
  char buffer[NumeralTextSize];
  DigitsToChineseLower(std::to_string(value).c_str(), buffer);
  return buffer;
}

// The last two digits (a year) or a two-digit field (month, day, hour ...).
std::string TwoDigits(int value) {
  value = (value % 100 + 100) % 100;
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string ChineseDate(int format, int year, int month, int day) {
  const int roc = year - kRocOffset;
  const std::string rocYear = roc < 100 ? ChineseNumber(roc) : ChineseDigits(roc);
  const std::string monthDay = ChineseNumber(month) + "月" + ChineseNumber(day) + "日";
  switch (format) {
    case 0: return "中華民國" + rocYear + "年" + monthDay;
    case 1: return "民國" + rocYear + "年" + monthDay;
    case 2: return rocYear + "年" + monthDay;
    default: return ChineseDigits(year) + "年" + monthDay;
  }
}

std::string DigitDate(int format, int year, int month, int day) {
  const std::string monthDay = std::to_string(month) + "月" + std::to_string(day) + "日";
  const std::string rocYear = std::to_string(year - kRocOffset) + "年";
  switch (format) {
    case 8: return "中華民國" + rocYear + monthDay;
    case 9: return "民國" + rocYear + monthDay;
    case 10: return rocYear + monthDay;
    default: return std::to_string(year) + "年" + monthDay;
  }
}

std::string EnglishDate(int format, int year, int month, int day) {
  const std::string name = MonthName(month, false);
  const std::string shortName = name.substr(0, 3);
  const std::string d = std::to_string(day), y = std::to_string(year);
  switch (format) {
    case 12: return y + "/" + TwoDigits(month) + "/" + TwoDigits(day);
    case 13: return name + " " + d + ", " + y;
    case 14: return d + " " + name + ", " + y;
    case 15: return d + " " + name + " " + y;
    case 16: return d + "-" + shortName + "-" + TwoDigits(year);
    case 17: return name + ", " + TwoDigits(year);
    default: return shortName + "-" + TwoDigits(year);
  }
}

std::string DateText(int format, int year, int month, int day) {
  if (format < 0 || format >= DateFormatCount) return {};
  if (format <= 3) return ChineseDate(format, year, month, day);
  if (format <= 7) {
    const int weekday = DayOfWeek(year, month, day);
    return ChineseDate(format - 4, year, month, day) + "（" + WeekdayName(weekday, true) + "）";
  }
  if (format <= 11) return DigitDate(format, year, month, day);
  return EnglishDate(format, year, month, day);
}

std::string TimeText(int format, int hour, int minute, int second) {
  const bool morning = hour < 12;
  int h12 = hour >= 12 ? hour - 12 : hour;
  if (h12 == 0) h12 = 12;
  const std::string noon = morning ? "上午" : "下午";
  const std::string ampm = morning ? " AM" : " PM";
  const auto cn = [](int v) { return ChineseNumber(v); };
  const auto dg = [](int v) { return std::to_string(v); };
  switch (format) {
    case 0: return noon + cn(h12) + "時" + cn(minute) + "分" + cn(second) + "秒";
    case 1: return noon + cn(h12) + "時" + cn(minute) + "分";
    case 2: return cn(hour) + "時" + cn(minute) + "分" + cn(second) + "秒";
    case 3: return cn(hour) + "時" + cn(minute) + "分";
    case 4: return noon + dg(h12) + "時" + dg(minute) + "分" + dg(second) + "秒";
    case 5: return noon + dg(h12) + "時" + dg(minute) + "分";
    case 6: return dg(hour) + "時" + dg(minute) + "分" + dg(second) + "秒";
    case 7: return dg(hour) + "時" + dg(minute) + "分";
    case 8: return dg(h12) + "時" + dg(minute) + "分";
    case 9: return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
    case 10: return TwoDigits(h12) + ":" + TwoDigits(minute) + ":" + TwoDigits(second) + ampm;
    case 11: return TwoDigits(hour) + ":" + TwoDigits(minute);
    case 12: return TwoDigits(h12) + ":" + TwoDigits(minute) + ampm;
    default: return {};
  }
}

// Chinese numbers as digits, full-width digits as ASCII: what the parsers scan.
std::string Rewritten(const char* text) {
  char buffer[NumeralTextSize];
  ChineseNumbersToDigits(OrEmpty(text), buffer);
  FullWidthDigitsToAscii(buffer, buffer);
  return buffer;
}

// The rewritten texts come from zero-terminated buffers: no zero before their end.
std::size_t CharacterLength(const std::string& text, std::size_t pos) {
  return Big5View::CharLength(text.c_str() + pos);
}

// Whether the text holds `word`, starting on a character boundary.
bool Contains(const std::string& text, const char* word) {
  for (std::size_t pos = 0; pos < text.size(); pos += CharacterLength(text, pos)) {
    if (text.compare(pos, std::strlen(word), word) == 0) return true;
  }
  return false;
}

// Walks the rewritten text from number to number; other characters are skipped whole.
class NumberScanner {
 public:
  explicit NumberScanner(std::string text) : text_(std::move(text)) {}

  /// The next number; false at the end of the text.
  bool Next(int& value) {
    while (pos_ < text_.size() && !IsDigit(text_[pos_])) pos_ += CharacterLength(text_, pos_);
    if (pos_ >= text_.size()) return false;
    start_ = pos_;
    value = 0;
    for (; pos_ < text_.size() && IsDigit(text_[pos_]); ++pos_) {
      value = value > kLargestNumber / 10 ? kLargestNumber : value * 10 + (text_[pos_] - '0');
    }
    value = value > kLargestNumber ? kLargestNumber : value;
    return true;
  }

  bool AfterApostrophe() const { return start_ > 0 && text_[start_ - 1] == '\''; }
  bool FollowedBy(const char* word) const {
    return text_.compare(pos_, std::strlen(word), word) == 0;
  }

 private:
  std::string text_;
  std::size_t pos_ = 0;
  std::size_t start_ = 0;
};

}  // namespace

void GetTimeNow(int& hour, int& minute, int& second, int& hundredths) {
  const platform::DateTime now = platform::Now();
  hour = now.hour;
  minute = now.minute;
  second = now.second;
  hundredths = now.hundredths;
}

int TimeToHundredths(int hour, int minute, int second, int hundredths) {
  return hour * 360'000 + minute * 6'000 + second * 100 + hundredths;
}

int TimeOfDayHundredths() {
  int h, m, s, hh;
  GetTimeNow(h, m, s, hh);
  return TimeToHundredths(h, m, s, hh);
}

PackedTime PackedTimeNow() {
  int h, m, s, hh;
  GetTimeNow(h, m, s, hh);
  return h << 24 | m << 16 | s << 8 | hh;
}

void UnpackTime(PackedTime value, int& hour, int& minute, int& second, int& hundredths) {
  hour = value >> 24 & 0xFF;
  minute = value >> 16 & 0xFF;
  second = value >> 8 & 0xFF;
  hundredths = value & 0xFF;
}

void GetDateNow(int& year, int& month, int& day) {
  const platform::DateTime now = platform::Now();
  year = now.year;
  month = now.month;
  day = now.day;
}

PackedDate PackedDateNow() {
  int y, m, d;
  GetDateNow(y, m, d);
  return y << 16 | m << 8 | d;
}

void UnpackDate(PackedDate value, int& year, int& month, int& day) {
  year = value >> 16;
  month = value >> 8 & 0xFF;
  day = value & 0xFF;
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DayNumber(int year, int month, int day) {
  long long days = 365LL * year + LeapYearsBefore(year) + day - 1;
  for (int m = 1; m < month && m <= 12; ++m) days += kMonthLengths[m - 1];
  if (month >= 3 && IsLeapYear(year)) ++days;
  return static_cast<int>(days);
}

int TodayDayNumber() {
  int y, m, d;
  GetDateNow(y, m, d);
  return DayNumber(y, m, d);
}

int DayOfWeek(int year, int month, int day) {
  return static_cast<int>(((DayNumber(year, month, day) + 6LL) % 7 + 7) % 7);
}

const char* WeekdayName(int weekday, bool chinese) {
  static char buffer[8];
  if (weekday < 0 || weekday > 6) return "";
  if (!chinese) return kWeekdayNames[weekday];
  std::string text = "星期";
  text.append(kWeekdayChars + 2 * weekday, 2);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return buffer;
}

const char* MonthName(int month, bool chinese) {
  static char buffer[16];
  if (month < 1 || month > 12) return "";
  if (!chinese) return kMonthNames[month - 1];
  const std::string text = ChineseNumber(month) + "月";
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return buffer;
}

void ParseDateText(const char* text, int& year, int& month, int& day) {
  year = month = day = -1;
  NumberScanner scanner(Rewritten(text));
  int numbers[3] = {-1, -1, -1};
  bool monthFirst = false, yearLast = false;
  for (int count = 0; count < 3 && scanner.Next(numbers[count]); ++count) {
    // An apostrophe shortens a year of the 1900s: '98.
    if (scanner.AfterApostrophe()) {
      numbers[count] += 1900;
      yearLast = count == 2;
    }
    if (count == 0 && scanner.FollowedBy("日")) {
      day = numbers[0];
      return;
    }
    if (count == 0) monthFirst = scanner.FollowedBy("月");
  }
  if (yearLast) {
    month = numbers[0];
    day = numbers[1];
    year = numbers[2];
  } else if (monthFirst) {
    month = numbers[0];
    day = numbers[1];
  } else {
    year = numbers[0];
    month = numbers[1];
    day = numbers[2];
  }
  if (year >= 0 && year <= 499) year += kRocOffset;
}

void ParseTimeText(const char* text, int& hour, int& minute, int& second) {
  hour = minute = second = -1;
  const std::string rewritten = Rewritten(text);
  const bool afternoon =
      Contains(rewritten, "下午") || Contains(rewritten, "pm") || Contains(rewritten, "PM");
  const bool morning =
      Contains(rewritten, "上午") || Contains(rewritten, "am") || Contains(rewritten, "AM");
  NumberScanner scanner(rewritten);
  int number = 0;
  if (!scanner.Next(number)) return;
  if (scanner.FollowedBy("秒")) {
    second = number;
  } else if (scanner.FollowedBy("分")) {
    minute = number;
    if (scanner.Next(number)) second = number;
  } else {
    hour = number;
    if (scanner.Next(number)) minute = number;
    if (scanner.Next(number)) second = number;
  }
  // 下午12時 is noon already; 上午12時 is midnight, as the twelve-hour formats write hour 0.
  if (afternoon && hour >= 1 && hour <= 11) hour += 12;
  if (!afternoon && morning && hour == 12) hour = 0;
}

void FormatDate(int format, int year, int month, int day, char* out) {
  Store(DateText(format, year, month, day), out);
}

void FormatToday(int format, char* out) {
  int y, m, d;
  GetDateNow(y, m, d);
  FormatDate(format, y, m, d, out);
}

void FormatTime(int format, int hour, int minute, int second, char* out) {
  Store(TimeText(format, hour, minute, second), out);
}

void FormatTimeNow(int format, char* out) {
  int h, m, s, hh;
  GetTimeNow(h, m, s, hh);
  FormatTime(format, h, m, s, out);
}

bool ListDateFormats(StringList& list) {
  list.DeleteAll();
  int y, m, d;
  GetDateNow(y, m, d);
  for (int format = 0; format < DateFormatCount; ++format) {
    if (!list.Add(DateText(format, y, m, d).c_str())) return false;
  }
  return list.GetCount() == DateFormatCount;
}

bool ListTimeFormats(StringList& list) {
  list.DeleteAll();
  int h, m, s, hh;
  GetTimeNow(h, m, s, hh);
  for (int format = 0; format < TimeFormatCount; ++format) {
    if (!list.Add(TimeText(format, h, m, s).c_str())) return false;
  }
  return list.GetCount() == TimeFormatCount;
}

void Delay(int amount, bool sleep) {
  if (amount <= 0) return;
  if (sleep) {
    platform::Sleep(static_cast<std::uint32_t>(amount));
    return;
  }
  // Counted on the monotonic tick: its unsigned differences only grow, across midnight too.
  const std::uint64_t wanted = static_cast<std::uint64_t>(amount) * 10;
  std::uint64_t passed = 0;
  std::uint32_t last = platform::TickCount();
  while (passed < wanted) {
    platform::Sleep(static_cast<std::uint32_t>(wanted - passed));
    const std::uint32_t now = platform::TickCount();
    passed += static_cast<std::uint32_t>(now - last);
    last = now;
  }
}
