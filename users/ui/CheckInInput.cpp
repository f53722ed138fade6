// The check-in input dialog and its runner.
#include "users/ui/CheckInInput.h"

#include "base/Error.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"

namespace {

// Asks for an identifier and a second text and hands both back upper-cased. RunCheckInInput seeds
// the dialog with the caller's strings, CmOk moves the controls' texts into the members, and the
// caller's strings are overwritten only when Execute returns IDOK. The two text helpers do not
// depend on this dialog's state and also serve the user check dialog.
constexpr unsigned kTextLimit = 20;

}  // namespace

CheckInInput::CheckInInput(platform::TWindow* parent, const std::string& identifier,
                           const std::string& second)
    : TDialog(parent, IDD_CHECK_IN_INPUT), identifier_(identifier), second_(second) {
  new EditBox(this, IDC_IDENTIFIER, kTextLimit);
  new EditBox(this, IDC_SECOND, kTextLimit);
}

void CheckInInput::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_IDENTIFIER, identifier_.c_str());
  SetDlgItemText(IDC_SECOND, second_.c_str());
  CenterWindow(this);
}

void CheckInInput::CmOk() {
  const std::string identifier = UpperCasedItemText(*this, IDC_IDENTIFIER);
  // A refused identifier returns before TDialog::CmOk, so the dialog stays open and neither member
  // has changed yet.
  if (!AcceptIdentifier(identifier)) return;
  identifier_ = identifier;
  second_ = UpperCasedItemText(*this, IDC_SECOND);
  TDialog::CmOk();
}

std::string UpperCasedItemText(const platform::TDialog& dialog, int id) {
  std::string text = dialog.GetDlgItemText(id);
  StrUpper(text.data());
  return text;
}

bool AcceptIdentifier(const std::string& identifier) {
  if (!identifier.empty()) return true;
  WarningBox("請輸入使用者名稱");
  return false;
}

bool RunCheckInInput(platform::TWindow* parent, std::string& identifier, std::string& second) {
  CheckInInput dialog(parent, identifier, second);
  if (dialog.Execute() != platform::IDOK) return false;
  identifier = dialog.GetIdentifier();
  second = dialog.GetSecondText();
  return true;
}
