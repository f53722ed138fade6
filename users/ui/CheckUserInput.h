// The input dialog of the roster user check: the identifier alone, returned upper-cased; an
// empty one is refused.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class CheckUserInput : public platform::TDialog {
 public:
  // A free id, as for the check-in dialog.
  enum { IDD_CHECK_USER_INPUT = 3902, IDC_IDENTIFIER = 501 };

  CheckUserInput(platform::TWindow* parent, const std::string& identifier);

  const std::string& GetIdentifier() const { return identifier_; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  std::string identifier_;
};

/// Runs the dialog with the identifier typed last; true with it replaced on OK.
[[nodiscard]] bool RunCheckUserInput(platform::TWindow* parent, std::string& identifier);
