// The date and time pickers over the pick list.
#include "dialogs/ui/SelectDateString.h"

#include "base/DateTime.h"
#include "base/Error.h"
#include "base/StringList.h"
#include "base/ui/PickFromList.h"

namespace {

// Builds a list of ready-written texts with the given fill function and lets the user pick one
// into the caller's buffer. The date and time pickers differ only in that function and the
// caption. If filling fails, the buffer is not touched.
bool SelectFrom(platform::TWindow* parent, bool (*fill)(StringList&), const char* caption,
                char* text, int size) {
  StringList list;
  if (!fill(list)) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return false;
  }
  return PickFromList(parent, list, text, size, caption);
}

}  // namespace

bool SelectDateString(platform::TWindow* parent, char* text, int size) {
  return SelectFrom(parent, ListDateFormats, "選擇輸入的日期字串", text, size);
}

bool SelectTimeString(platform::TWindow* parent, char* text, int size) {
  return SelectFrom(parent, ListTimeFormats, "選擇輸入的時間字串", text, size);
}
