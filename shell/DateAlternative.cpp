// Date alternatives of the document list's conditions.
#include "shell/DateAlternative.h"

#include <cstring>
#include <string>

namespace {

// The last day of a month (month 12 and beyond: of the year) as a day number.
int LastDayOfMonth(int year, int month) {
  return (month >= 12 ? DayNumber(year + 1, 1, 1) : DayNumber(year, month + 1, 1)) - 1;
}

}  // namespace

DateAlternative::DateAlternative(const char* text) {
  const std::string whole = text != nullptr ? text : "";
  // '-' is never the second byte of a double-byte character.
  const std::size_t dash = whole.find('-');
  int year = -1, month = -1, day = -1;
  ParseDateText(whole.substr(0, dash).c_str(), year, month, day);
  if (year >= 0) {
    hasFrom = true;
    from = DayNumber(year, month < 0 ? 1 : month, day < 0 ? 1 : day);
  }
  if (dash == std::string::npos) return;
  ParseDateText(whole.substr(dash + 1).c_str(), year, month, day);
  if (year < 0) return;
  hasTo = true;
  if (month < 0)
    to = DayNumber(year + 1, 1, 1) - 1;
  else if (day < 0)
    to = LastDayOfMonth(year, month);
  else
    to = DayNumber(year, month, day);
}

bool DateAlternative::Contains(PackedDate date) const {
  int year, month, day;
  UnpackDate(date, year, month, day);
  return Contains(year, month, day);
}

bool DateAlternative::Contains(int year, int month, int day) const {
  const int number = DayNumber(year, month, day);
  return (!hasFrom || number >= from) && (!hasTo || number <= to);
}
