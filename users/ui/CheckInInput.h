// The input dialog of the roster check-in: the identifier and a second text, both returned
// upper-cased; an empty identifier is refused.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class CheckInInput : public platform::TDialog {
 public:
  // The ids the check-in asks for elsewhere belong to other dialogs: these are free ones.
  enum { IDD_CHECK_IN_INPUT = 3901, IDC_IDENTIFIER = 501, IDC_SECOND = 503 };

  CheckInInput(platform::TWindow* parent, const std::string& identifier, const std::string& second);

  const std::string& GetIdentifier() const { return identifier_; }
  const std::string& GetSecondText() const { return second_; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  std::string identifier_;
  std::string second_;
};

/// The control's text with its ASCII letters upper-cased.
std::string UpperCasedItemText(const platform::TDialog& dialog, int id);

/// "請輸入使用者名稱" in the warning box when the identifier is empty.
bool AcceptIdentifier(const std::string& identifier);

/// Runs the dialog with the texts typed last; true with both texts replaced on OK.
[[nodiscard]] bool RunCheckInInput(platform::TWindow* parent, std::string& identifier,
                                   std::string& second);
