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

EncryptSelector::EncryptSelector(platform::TWindow* parent, int& privateFlag, bool hasPassword,
                                 MaskedPasswordChange& change, char* password, bool& accepted)
    : EncryptSelector(parent, privateFlag, password, accepted) {
  digestOnly_ = true;
  hasPassword_ = hasPassword;
  change_ = &change;
  change = MaskedPasswordChange::Keep;
}

void EncryptSelector::SetupWindow() {
  TDialog::SetupWindow();
  CheckDlgButton(IDC_PRIVATE, (privateFlag_ & 1) != 0 ? 1 : 0);
  const char* shown = !digestOnly_ ? password_ : hasPassword_ ? kPasswordMask : "";
  SetDlgItemText(IDC_PASSWORD, shown);
  SetDlgItemText(IDC_CONFIRM, shown);
  CenterWindow(this);
}

void EncryptSelector::CmOk() {
  std::string first = GetDlgItemText(IDC_PASSWORD);
  std::string second = GetDlgItemText(IDC_CONFIRM);
  const bool same = first == second;
  if (same) {
    privateFlag_ = IsDlgButtonChecked(IDC_PRIVATE) != 0 ? 1 : 0;
    const MaskedPasswordChange change =
        digestOnly_ ? DecideMaskedPasswordChange(hasPassword_, first.c_str())
                    : MaskedPasswordChange::Set;
    if (change_ != nullptr) *change_ = change;
    if (change == MaskedPasswordChange::Set)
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

bool RunEncryptSelector(platform::TWindow* parent, int& privateFlag, bool hasPassword,
                        MaskedPasswordChange& change, char* newPassword) {
  if (newPassword == nullptr) return false;
  newPassword[0] = '\0';
  bool accepted = false;
  EncryptSelector dialog(parent, privateFlag, hasPassword, change, newPassword, accepted);
  static_cast<void>(dialog.Execute());
  return accepted;
}
