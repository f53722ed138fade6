// The password and private-flag dialog: a new access password typed twice, and whether the
// file is private. It touches no file; the caller applies the answer.
#pragma once

#include <string>

#include "base/MaskedPassword.h"
#include "platform/ui/TDialog.h"

class EncryptSelector : public platform::TDialog {
 public:
  enum { IDD_ENCRYPT = 248, IDC_PRIVATE = 500, IDC_CONFIRM = 501, IDC_PASSWORD = 502 };
  /// The password buffers hold this many bytes, the zero included.
  static constexpr int kPasswordSize = 20;

  /// `privateFlag`'s bit 0 and `password` are shown; OK with equal passwords writes both
  /// and sets `accepted`.
  EncryptSelector(platform::TWindow* parent, int& privateFlag, char* password, bool& accepted);
  /// For a file that keeps only its password's digest: the boxes show the mask while it has
  /// one, and OK with equal texts says in `change` what becomes of it; `password` receives
  /// the text to set.
  EncryptSelector(platform::TWindow* parent, int& privateFlag, bool hasPassword,
                  MaskedPasswordChange& change, char* password, bool& accepted);

  void SetupWindow() override;
  void CmOk() override;

 private:
  int& privateFlag_;
  char* password_;
  bool& accepted_;
  bool digestOnly_ = false;  ///< the has-password mode
  bool hasPassword_ = false;
  MaskedPasswordChange* change_ = nullptr;
};

/// Asks for a new password and the private flag; true, with both written, when the two typed
/// passwords agree (an empty password included). `password` holds kPasswordSize bytes.
[[nodiscard]] bool RunEncryptSelector(platform::TWindow* parent, int& privateFlag, char* password);

/// The has-password mode for files that keep a digest: true on OK with equal texts; then the
/// flag is written and `change` says whether the password is kept, removed or set to
/// `newPassword` (kPasswordSize bytes). The typed texts leave no copy in the dialog.
[[nodiscard]] bool RunEncryptSelector(platform::TWindow* parent, int& privateFlag, bool hasPassword,
                                      MaskedPasswordChange& change, char* newPassword);
