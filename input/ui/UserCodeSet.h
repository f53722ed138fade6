// The user code ranges dialog (110): the first and last code of the palette's three user
// pages, typed as four hexadecimal digits of a Big5 code.
#pragma once

#include "platform/ui/TDialog.h"

class UserCodeSet : public platform::TDialog {
 public:
  enum {
    IDD_USER_CODE_SET = 110,
    IDC_LAST_1 = 500,
    IDC_LAST_3 = 501,
    IDC_FIRST_3 = 502,
    IDC_LAST_2 = 503,
    IDC_FIRST_1 = 504,
    IDC_FIRST_2 = 505,
  };
  /// Bytes a code's edit holds, its zero included.
  static constexpr int kCodeTextSize = 20;

  explicit UserCodeSet(platform::TWindow* parent);

  void SetupWindow() override;
  /// Stores the ranges and closes; a text that is no Big5 code keeps the dialog open with
  /// "不合法的內碼" and stores nothing.
  void CmOk() override;
};

/// True when the ranges were confirmed and stored.
bool RunUserCodeSet(platform::TWindow* parent);
