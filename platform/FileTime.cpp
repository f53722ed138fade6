// File times: struct timespec (seconds since the epoch) to and from local DateTime.
#include "platform/FileTime_p.h"

namespace platform::detail {

DateTime LocalDateTime(const struct timespec& when) {
  DateTime out;
  struct tm parts {};
  const time_t seconds = when.tv_sec;
  if (localtime_r(&seconds, &parts) == nullptr) return out;
  out.year = parts.tm_year + 1900;
  out.month = parts.tm_mon + 1;
  out.day = parts.tm_mday;
  out.hour = parts.tm_hour;
  out.minute = parts.tm_min;
  out.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;  // a leap second counts as :59
  out.hundredths = static_cast<int>(when.tv_nsec / 10000000);
  out.dayOfWeek = parts.tm_wday;
  return out;
}

bool ToFileTime(const DateTime& local, struct timespec& out) {
  if (local.month < 1 || local.month > 12 || local.day < 1 || local.day > 31 ||
      local.hour < 0 || local.hour > 23 || local.minute < 0 || local.minute > 59 ||
      local.second < 0 || local.second > 59 || local.hundredths < 0 ||
      local.hundredths > 99 || local.year < 1601 || local.year > 9999) {
    return false;
  }
  struct tm parts {};
  parts.tm_year = local.year - 1900;
  parts.tm_mon = local.month - 1;
  parts.tm_mday = local.day;
  parts.tm_hour = local.hour;
  parts.tm_min = local.minute;
  parts.tm_sec = local.second;
  parts.tm_isdst = -1;  // let the zone say whether summer time applies
  const time_t seconds = mktime(&parts);
  // mktime moves 31 April to 1 May; such a date is refused rather than moved.
  if (parts.tm_mday != local.day || parts.tm_mon != local.month - 1) return false;
  if (seconds == static_cast<time_t>(-1) && parts.tm_year != 69) return false;
  out.tv_sec = seconds;
  out.tv_nsec = static_cast<long>(local.hundredths) * 10000000L;
  return true;
}

}  // namespace platform::detail
