// The pick-list runner.
#include "base/ui/PickFromList.h"

#include <string>
#include <vector>

#include "base/StringList.h"
#include "base/StringUtil.h"
#include "platform/ui/TPickListDialog.h"

bool PickFromList(platform::TWindow* parent, StringList& list, char* buffer, int bufferSize,
                  const char* caption) {
  if (buffer == nullptr || bufferSize < 1) return false;
  std::vector<std::string> items;
  for (std::int32_t i = 0; const char* text = list.GetAt(i); ++i) items.emplace_back(text);
  const std::int32_t current = list.IndexOf(buffer);
  platform::TPickListDialog dialog(parent, items, current >= 0 ? current : 0, IDD_PICK_LIST,
                                   IDC_PICK_LIST, caption);
  if (dialog.Execute() != platform::IDOK) return false;
  const int picked = dialog.GetResult();
  if (picked < 0 || picked >= static_cast<int>(items.size())) return false;
  StrCopyBounded(items[static_cast<std::size_t>(picked)].c_str(), buffer, bufferSize);
  return true;
}
