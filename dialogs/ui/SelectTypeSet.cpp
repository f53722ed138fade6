// The layout dialog and its runner.
#include "dialogs/ui/SelectTypeSet.h"

#include <vector>

#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "dialogs/LayoutChoices.h"

namespace {

// Lets the user choose a text layout from six lists and nine switches, working on copies that the
// runner writes back only after OK. One index ties everything together: list i has its control id,
// its entries, its value and its mask bit at the same position, and switch bit n has its check box
// at position n. Changing the order in one place means changing it in all of them, the runner's
// argument order included.
constexpr int kListIds[SelectTypeSet::kLists] = {
    SelectTypeSet::IDC_DIRECTION,   SelectTypeSet::IDC_PLACEMENT,
    SelectTypeSet::IDC_LINE_ALIGN,  SelectTypeSet::IDC_ENGLISH_BREAK,
    SelectTypeSet::IDC_SMALL_ALIGN, SelectTypeSet::IDC_ROTATION_MODE,
};

const std::vector<const char*> kRotationModes = {"依線旋轉", "依設定旋轉", "線加設定旋轉",
                                                 "漸進旋轉"};

// The list's entries: the shared layout lists in the same order, then the rotation modes.
const std::vector<const char*>& Entries(int list) {
  return list < kLayoutChoiceCount ? LayoutChoiceEntries(list) : kRotationModes;
}

constexpr int kSwitchCount = 9;
// List i is disabled by mask bit 16 + i: the line alignment list has index 2, so its bit is 18, or
// 0x40000.
constexpr int kListMaskShift = 16;

}  // namespace

SelectTypeSet::SelectTypeSet(platform::TWindow* parent, const std::array<int, kLists>& values,
                             int flags, int disableMask)
    : TDialog(parent, IDD_SELECT_TYPE_SET), values(values), flags(flags), disableMask(disableMask) {
  for (int i = 0; i < kLists; ++i) {
    lists[i] = new ComboBox(this, kListIds[i], 0);
    Responses.AddNotify(kListIds[i], platform::CBN_SELCHANGE, [this, i](const platform::TMessage&) {
      // A negative index means that no row is selected; skipping it keeps the earlier value, even
      // one that no entry stands for.
      if (lists[i]->GetSelIndex() >= 0) this->values[i] = lists[i]->GetSelIndex();
    });
  }
  for (int bit = 0; bit < kSwitchCount; ++bit) {
    const int id = kSwitchIds[bit];
    Responses.AddCommand(id, [this, bit, id] { ToggleSwitch(bit, id); });
  }
}

void SelectTypeSet::SetupWindow() {
  TDialog::SetupWindow();
  // The mask only disables the controls. Their values are still shown below and still returned on
  // OK.
  for (int bit = 0; bit < kSwitchCount; ++bit) {
    if (disableMask & (1 << bit)) GetDlgItem(kSwitchIds[bit])->EnableWindow(false);
  }
  for (int i = 0; i < kLists; ++i) {
    if (disableMask & (1 << (kListMaskShift + i))) lists[i]->EnableWindow(false);
  }
  for (int bit = 0; bit < kSwitchCount; ++bit) {
    if (flags & (1 << bit)) CheckDlgButton(kSwitchIds[bit], platform::BF_CHECKED);
  }
  for (int i = 0; i < kLists; ++i) {
    for (const char* entry : Entries(i)) lists[i]->Add(entry);
    // A value outside the list selects nothing (-1 is refused by the box and selects none).
    const int count = static_cast<int>(Entries(i).size());
    lists[i]->SetSelIndex(values[i] >= 0 && values[i] < count ? values[i] : -1);
  }
  CenterWindow(this);
}

void SelectTypeSet::ToggleSwitch(int bit, int id) {
  // The flag word decides and the box is redrawn from it, so the two cannot drift apart. With
  // flags 0x005, toggling bit 2 leaves 0x001 and clears box 509. Bits above the nine switches pass
  // through unchanged.
  flags ^= 1 << bit;
  CheckDlgButton(id, (flags & (1 << bit)) != 0 ? platform::BF_CHECKED : platform::BF_UNCHECKED);
}

bool RunSelectTypeSet(platform::TWindow* parent, int* direction, int* placement, int* lineAlign,
                      int* englishBreak, int* smallAlign, int* rotationMode, int* flags,
                      int disableMask) {
  SelectTypeSet dialog(
      parent, {*direction, *placement, *lineAlign, *englishBreak, *smallAlign, *rotationMode},
      *flags, disableMask);
  if (dialog.Execute() != platform::IDOK) return false;
  int* const targets[SelectTypeSet::kLists] = {direction,    placement,  lineAlign,
                                               englishBreak, smallAlign, rotationMode};
  for (int i = 0; i < SelectTypeSet::kLists; ++i) *targets[i] = dialog.GetValues()[i];
  *flags = dialog.GetFlags();
  return true;
}
