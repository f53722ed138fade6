// The user data input and its runner.
#include "users/ui/UserDataInput.h"

#include <utility>

#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "users/UserDatabase.h"
#include "users/ui/RightsBox.h"

// Edits a copy of one user's fields, so the caller's data changes only after OK. SetupWindow fills
// the controls, CmOk checks the password and takes the texts, and RunUserDataInput hands fields
// and password change back.
UserDataInput::UserDataInput(platform::TWindow* parent, std::int32_t record,
                             const UserDataFields& fields, bool hasPassword)
    : TDialog(parent, IDD_USER_DATA_INPUT),
      record_(record),
      fields_(fields),
      hasPassword_(hasPassword),
      password_(this, {IDC_PASSWORD}) {
  new EditBox(this, IDC_CODE, 20);
  new EditBox(this, IDC_UNIT, 80);
  new EditBox(this, IDC_NAME, 80);
  rights_ = new ComboBox(this, IDC_RIGHTS, 0);
}

void UserDataInput::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_RECORD, std::to_string(record_).c_str());
  SetDlgItemText(IDC_CODE, fields_.code.c_str());
  SetDlgItemText(IDC_UNIT, fields_.unit.c_str());
  SetDlgItemText(IDC_NAME, fields_.name.c_str());
  // The entries must be there before SelectRights can choose one.
  FillRightsBox(*rights_);
  SelectRights(*rights_, fields_.rights);
  password_.Fill(hasPassword_);
  CenterWindow(this);
}

void UserDataInput::CmOk() {
  // Rights the list has no entry for stay as they were: nobody chose others.
  const std::int16_t rights = SelectedRights(*rights_, fields_.rights);
  // Judged by the rights chosen now, not the stored ones, and before any field is taken: a refusal
  // leaves fields_ unchanged.
  if (password_.Read(rights == UserRightsAdministrator, change_) !=
      PasswordBoxes::Reading::Accepted)
    return;
  fields_.code = GetDlgItemText(IDC_CODE);
  fields_.unit = GetDlgItemText(IDC_UNIT);
  fields_.name = GetDlgItemText(IDC_NAME);
  fields_.rights = rights;
  TDialog::CmOk();
}

bool RunUserDataInput(platform::TWindow* parent, std::int32_t record, UserDataFields& fields,
                      bool hasPassword, PasswordChange& change) {
  UserDataInput dialog(parent, record, fields, hasPassword);
  if (dialog.Execute() != platform::IDOK) return false;
  fields = dialog.GetFields();
  // Moved rather than copied, as the dialog ends with this function.
  change = std::move(dialog.GetPasswordChange());
  return true;
}
