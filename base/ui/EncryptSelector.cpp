// The password and private-flag dialog and its runner.
#include "base/ui/EncryptSelector.h"

#include <algorithm>

#include "base/Error.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"

namespace {

void Wipe(std::string& text) { std::fill(text.begin(), text.end(), '\0'); }

}  // namespace

EncryptSelector::EncryptSelector(platform::TWindow* parent, int& privateFlag, char* password,
                                 bool& accepted)
    : TDialog(parent, IDD_ENCRYPT),
      privateFlag_(privateFlag),
      password_(password),
      accepted_(accepted) {
  accepted_ = false;
  new EditBox(this, IDC_PASSWORD, kPasswordSize);
  new EditBox(this, IDC_CONFIRM, kPasswordSize);
}

void EncryptSelector::SetupWindow() {
  TDialog::SetupWindow();
  CheckDlgButton(IDC_PRIVATE, (privateFlag_ & 1) != 0 ? 1 : 0);
  SetDlgItemText(IDC_PASSWORD, password_);
  SetDlgItemText(IDC_CONFIRM, password_);
  CenterWindow(this);
}

void EncryptSelector::CmOk() {
  std::string first = GetDlgItemText(IDC_PASSWORD);
  std::string second = GetDlgItemText(IDC_CONFIRM);
  const bool same = first == second;
  if (same) {
    privateFlag_ = IsDlgButtonChecked(IDC_PRIVATE) != 0 ? 1 : 0;
    StrCopyBounded(first.c_str(), password_, kPasswordSize);
    accepted_ = true;
  }
  Wipe(first);
  Wipe(second);
  if (!same) {
    WarningBox("請將兩密碼輸入成一致，以避免密碼設定錯誤");
    return;
  }
  // The typed passwords leave no copy in the closing dialog's edits.
  SetDlgItemText(IDC_PASSWORD, "");
  SetDlgItemText(IDC_CONFIRM, "");
  TDialog::CmOk();
}

bool RunEncryptSelector(platform::TWindow* parent, int& privateFlag, char* password) {
  if (password == nullptr) return false;
  bool accepted = false;
  EncryptSelector dialog(parent, privateFlag, password, accepted);
  static_cast<void>(dialog.Execute());
  return accepted;
}
