// The replace dialog and its runner.
#include "base/ui/ReplaceStringSelector.h"

#include "base/StringUtil.h"
#include "base/ui/EditBox.h"

ReplaceStringSelector::ReplaceStringSelector(platform::TWindow* parent, const char* findText,
                                             const char* replacement, SearchFlags flags)
    : SearchStringSelector(parent, findText, flags, IDD_REPLACE),
      replacement_(replacement != nullptr ? replacement : "") {
  new EditBox(this, IDC_REPLACEMENT, kSearchTextSize);
  Responses.AddCommand(IDC_REPLACE_ALL, [this] {
    SetFlag(SEARCH_REPLACE_ALL, true);
    CmOk();
  });
}

void ReplaceStringSelector::SetupWindow() {
  SearchStringSelector::SetupWindow();
  if (!replacement_.empty()) SetDlgItemText(IDC_REPLACEMENT, replacement_.c_str());
  CheckDlgButton(IDC_NO_ASK,
                 GetFlags() & SEARCH_NO_ASK ? platform::BF_CHECKED : platform::BF_UNCHECKED);
}

void ReplaceStringSelector::CmOk() {
  replacement_ = GetDlgItemText(IDC_REPLACEMENT);
  FlagFromCheck(SEARCH_NO_ASK, IDC_NO_ASK);
  SearchStringSelector::CmOk();
}

bool SelectReplaceString(platform::TWindow* parent, char* findText, char* replacement,
                         SearchFlags& flags) {
  ReplaceStringSelector dialog(parent, findText, replacement, flags);
  if (dialog.Execute() != platform::IDOK) return false;
  if (findText != nullptr) StrCopyBounded(dialog.GetFindText().c_str(), findText, kSearchTextSize);
  if (replacement != nullptr) {
    StrCopyBounded(dialog.GetReplacement().c_str(), replacement, kSearchTextSize);
  }
  flags = dialog.GetFlags();
  return true;
}
