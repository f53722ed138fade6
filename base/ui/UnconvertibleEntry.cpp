// The refusal of a typed name that has no Big5 form.
#include "base/ui/UnconvertibleEntry.h"

#include "base/UnconvertibleArgument.h"
#include "platform/ui/TWindow.h"

bool RefuseUnconvertibleEntry(const platform::TWindow& dialog, int id) {
  const platform::TWindow* control = dialog.GetDlgItem(id);
  if (control == nullptr || control->WindowTextConverts()) return false;
  ShowUnconvertibleNameRefusal(control->GetWindowText());
  return true;
}
