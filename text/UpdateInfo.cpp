// A revision record: two bounded texts and a packed date and time on the program's clock.
#include "text/UpdateInfo.h"

#include "base/StringUtil.h"

UpdateInfo::UpdateInfo(const char* unit, const char* user, PackedDate date, PackedTime time)
    : date(date), time(time) {
  StrCopyBounded(unit, this->unit, TextSize);
  StrCopyBounded(user, this->user, TextSize);
}

void UpdateInfo::Touch() {
  date = PackedDateNow();
  time = PackedTimeNow();
}
