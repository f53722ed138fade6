// The user picker of the sign-in (dialog 210): a user chosen by code, unit or name; once the
// picker has closed, the chosen user's password is asked.
#pragma once

#include <cstdint>
#include <string>

#include "base/File.h"
#include "platform/ui/TDialog.h"
#include "users/LoginPrompts.h"
#include "users/SignInCheck.h"

class ComboBox;

class QELUserSelector : public platform::TDialog {
 public:
  enum {
    IDD_USER_SELECTOR = 210,
    IDC_NAMES = 500,
    IDC_RECORD = 511,
    IDC_UNITS = 518,
    IDC_CODES = 519,
  };

  /// `index`: the user to show first (record 0 when it is beyond the count or deleted).
  QELUserSelector(platform::TWindow* parent, const char* systemPath, std::int32_t index,
                  const LoginPrompts& prompts);
  ~QELUserSelector() override;

  /// Opens the database for the dialog's life; "無法開啟系統檔案" when it does not open.
  [[nodiscard]] bool OpenDatabase();
  /// The confirmed user.
  std::int32_t GetIndex() const { return shown_; }

  void SetupWindow() override;
  /// Asks the confirmed user's password and checks it, on the database the dialog holds
  /// (also after its window has closed).
  SignInAnswer CheckPassword();

 private:
  void ShowUser(std::int32_t index, bool fromCodes);
  void CodeTyped();
  void CodeChosen();
  void UnitChosen();
  void NameChosen();

  std::string systemPath_;
  std::int32_t shown_;
  std::string shownUnit_;
  LoginPrompts prompts_;
  File stream_;
  ComboBox* codes_;
  ComboBox* units_;
  ComboBox* names_;
};

/// Runs the picker, then asks the chosen user's password, one box at a time; a cancelled or
/// wrong password brings the picker back on that user. True with the user in `index`.
[[nodiscard]] bool RunQELUserSelector(platform::TWindow* parent, const char* systemPath,
                                      std::int32_t& index, const LoginPrompts& prompts);
