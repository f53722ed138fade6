// The standard library's calendar (<chrono>), as an oracle for the date tests outside
// platform/, which never include <chrono> themselves. Days count from 1 January 1970.
#pragma once

#include <chrono>

namespace platform::test {

struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

inline int DaysSince1970(int year, unsigned month, unsigned day) {
  const std::chrono::sys_days date = std::chrono::year{year} / std::chrono::month{month} / day;
  return date.time_since_epoch().count();
}

inline CivilDate CivilDateOf(int daysSince1970) {
  const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{daysSince1970}}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

/// 0 for Sunday to 6 for Saturday.
inline int WeekdayOf(int daysSince1970) {
  const std::chrono::sys_days date{std::chrono::days{daysSince1970}};
  return static_cast<int>(std::chrono::weekday{date}.c_encoding());
}

inline bool IsLeap(int year) { return std::chrono::year{year}.is_leap(); }

}  // namespace platform::test
