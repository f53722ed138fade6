// The rights box of the roster dialogs: "系統管理", "文件編輯", "僅能查詢", "僅能查詢、列印",
// "發文人員" in that order, standing for rights 1, 0, 2, 3 and 7.
#pragma once

#include <cstdint>

class ComboBox;

/// Empties the box and adds the five labels.
void FillRightsBox(ComboBox& box);
/// Selects the item of the rights; none for a value outside the five.
void SelectRights(ComboBox& box, std::int16_t rights);
/// The rights of the selected item; `kept` when none is (a value outside the five, shown as no
/// item, stays as it was).
std::int16_t SelectedRights(const ComboBox& box, std::int16_t kept);
