// One user's code, unit, name, rights and password for the roster (dialog 246).
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/TDialog.h"
#include "users/PasswordChange.h"
#include "users/ui/PasswordBoxes.h"

class ComboBox;

/// The texts and rights the dialog edits.
struct UserDataFields {
  std::string unit;
  std::string code;
  std::string name;
  std::int16_t rights = 0;
};

class UserDataInput : public platform::TDialog {
 public:
  enum {
    IDD_USER_DATA_INPUT = 246,
    IDC_NAME = 500,
    IDC_PASSWORD = 510,
    IDC_RECORD = 511,
    IDC_RIGHTS = 517,
    IDC_UNIT = 518,
    IDC_CODE = 519,
  };

  /// `hasPassword`: whether the user has a password now (the edit shows the mask).
  UserDataInput(platform::TWindow* parent, std::int32_t record, const UserDataFields& fields,
                bool hasPassword);

  const UserDataFields& GetFields() const { return fields_; }
  PasswordChange& GetPasswordChange() { return change_; }

  void SetupWindow() override;
  /// Takes the texts and the rights; a user with system rights left without a password is
  /// refused (error 10) and the dialog stays.
  void CmOk() override;

 private:
  std::int32_t record_;
  UserDataFields fields_;
  bool hasPassword_;
  PasswordBoxes password_;
  PasswordChange change_;
  ComboBox* rights_;
};

/// Runs the dialog; on OK the fields and the password change are replaced and true returned.
[[nodiscard]] bool RunUserDataInput(platform::TWindow* parent, std::int32_t record,
                                    UserDataFields& fields, bool hasPassword,
                                    PasswordChange& change);
