// The find dialog and its runner.
#include "base/ui/SearchStringSelector.h"

#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/GroupBox.h"

SearchStringSelector::SearchStringSelector(platform::TWindow* parent, const char* findText,
                                           SearchFlags flags, int resourceId)
    : TDialog(parent, resourceId),
      findText_(findText != nullptr ? findText : ""),
      flags_(flags & ~SearchFlags{SEARCH_REPLACE_ALL}),
      position_(flags & SEARCH_FROM_START ? IDC_FROM_START : IDC_FROM_CURSOR),
      direction_(flags & SEARCH_BACKWARD ? IDC_BACKWARD : IDC_FORWARD) {
  new EditBox(this, IDC_FIND, kSearchTextSize);
  new GroupBox(this, IDC_POSITION, &position_);
  new GroupBox(this, IDC_DIRECTION, &direction_);
}

void SearchStringSelector::SetupWindow() {
  TDialog::SetupWindow();
  if (!findText_.empty()) SetDlgItemText(IDC_FIND, findText_.c_str());
  CheckDlgButton(position_, platform::BF_CHECKED);
  CheckDlgButton(direction_, platform::BF_CHECKED);
  CheckDlgButton(IDC_IN_BLOCK,
                 flags_ & SEARCH_IN_BLOCK ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  CheckDlgButton(IDC_IGNORE_CASE,
                 flags_ & SEARCH_IGNORE_CASE ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  CenterWindow(this);
}

void SearchStringSelector::CmOk() {
  findText_ = GetDlgItemText(IDC_FIND);
  SetFlag(SEARCH_FROM_START, position_ != IDC_FROM_CURSOR);
  SetFlag(SEARCH_BACKWARD, direction_ != IDC_FORWARD);
  FlagFromCheck(SEARCH_IN_BLOCK, IDC_IN_BLOCK);
  FlagFromCheck(SEARCH_IGNORE_CASE, IDC_IGNORE_CASE);
  TDialog::CmOk();
}

void SearchStringSelector::SetFlag(SearchFlags bit, bool on) {
  flags_ = on ? flags_ | bit : flags_ & ~bit;
}

void SearchStringSelector::FlagFromCheck(SearchFlags bit, int checkId) {
  SetFlag(bit, IsDlgButtonChecked(checkId) == platform::BF_CHECKED);
}

bool SelectSearchString(platform::TWindow* parent, char* findText, SearchFlags& flags) {
  SearchStringSelector dialog(parent, findText, flags);
  if (dialog.Execute() != platform::IDOK) return false;
  if (findText != nullptr) StrCopyBounded(dialog.GetFindText().c_str(), findText, kSearchTextSize);
  flags = dialog.GetFlags();
  return true;
}
