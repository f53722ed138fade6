// The user check input dialog and its runner.
#include "users/ui/CheckUserInput.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "users/ui/CheckInInput.h"

// Asks for one identifier and returns it upper-cased through the caller's string. The constructor
// keeps a copy, SetupWindow shows it, and CmOk replaces it after the checks shared with the
// check-in dialog. RunCheckUserInput copies it out only on OK, so cancelling leaves the caller's
// text alone.
CheckUserInput::CheckUserInput(platform::TWindow* parent, const std::string& identifier)
    : TDialog(parent, IDD_CHECK_USER_INPUT), identifier_(identifier) {
  new EditBox(this, IDC_IDENTIFIER, 20);
}

void CheckUserInput::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_IDENTIFIER, identifier_.c_str());
  CenterWindow(this);
}

void CheckUserInput::CmOk() {
  const std::string identifier = UpperCasedItemText(*this, IDC_IDENTIFIER);
  if (!AcceptIdentifier(identifier)) return;
  identifier_ = identifier;
  TDialog::CmOk();
}

bool RunCheckUserInput(platform::TWindow* parent, std::string& identifier) {
  CheckUserInput dialog(parent, identifier);
  if (dialog.Execute() != platform::IDOK) return false;
  identifier = dialog.GetIdentifier();
  return true;
}
