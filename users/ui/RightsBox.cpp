// The rights box.
#include "users/ui/RightsBox.h"

#include <iterator>

#include "base/ui/ComboBox.h"

namespace {

struct RightsItem {
  std::int16_t rights;
  const char* label;
};

// An item's position in the box is its position here, so SelectRights and SelectedRights depend on
// this order: rights 7 is item 4, and item 0 is rights 1.
constexpr RightsItem kItems[] = {
    {1, "系統管理"}, {0, "文件編輯"}, {2, "僅能查詢"}, {3, "僅能查詢、列印"}, {7, "發文人員"},
};

}  // namespace

void FillRightsBox(ComboBox& box) {
  box.ClearList();
  for (const RightsItem& item : kItems) box.AddString(item.label);
}

void SelectRights(ComboBox& box, std::int16_t rights) {
  // Stays -1 for rights not in the table, which leaves the box without a selection.
  int index = -1;
  for (int k = 0; k < static_cast<int>(std::size(kItems)); ++k) {
    if (kItems[k].rights == rights) index = k;
  }
  box.SetSelIndex(index);
}

std::int16_t SelectedRights(const ComboBox& box, std::int16_t kept) {
  const int index = box.GetSelIndex();
  return index >= 0 && index < static_cast<int>(std::size(kItems)) ? kItems[index].rights : kept;
}
