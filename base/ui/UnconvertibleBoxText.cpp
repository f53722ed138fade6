// The refusal of a box's text that stands for a file whose name has no Big5 form.
#include "base/ui/UnconvertibleBoxText.h"

#include "base/StringList.h"
#include "base/UnconvertibleArgument.h"
#include "platform/ui/TWindow.h"

bool RefuseUnconvertibleBoxText(const platform::TWindow& dialog, const StringList& unconvertible,
                                std::initializer_list<int> ids) {
  for (const int id : ids) {
    if (RefuseUnconvertiblePick(unconvertible, dialog.GetDlgItemText(id).c_str())) return true;
  }
  return false;
}
