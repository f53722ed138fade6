// The password and private-flag dialog: a new access password typed twice, and whether the
// file is private. It touches no file; the caller applies the answer.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class EncryptSelector : public platform::TDialog {
 public:
  enum { IDD_ENCRYPT = 248, IDC_PRIVATE = 500, IDC_CONFIRM = 501, IDC_PASSWORD = 502 };
  /// The password buffers hold this many bytes, the zero included.
  static constexpr int kPasswordSize = 20;

  /// `privateFlag`'s bit 0 and `password` are shown; OK with equal passwords writes both
  /// and sets `accepted`.
  EncryptSelector(platform::TWindow* parent, int& privateFlag, char* password, bool& accepted);

  void SetupWindow() override;
  void CmOk() override;

 private:
  int& privateFlag_;
  char* password_;
  bool& accepted_;
};

/// Asks for a new password and the private flag; true, with both written, when the two typed
/// passwords agree (an empty password included). `password` holds kPasswordSize bytes.
[[nodiscard]] bool RunEncryptSelector(platform::TWindow* parent, int& privateFlag, char* password);
