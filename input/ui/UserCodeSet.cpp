// The user code ranges dialog and its runner.
#include "input/ui/UserCodeSet.h"

#include <cstdint>

#include "base/Error.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "input/SymbolPalettePage.h"

namespace {

// The edits of each range's first and last code, in row order.
constexpr int kRangeEdits[kUserCodeRangeCount][2] = {
    {UserCodeSet::IDC_FIRST_1, UserCodeSet::IDC_LAST_1},
    {UserCodeSet::IDC_FIRST_2, UserCodeSet::IDC_LAST_2},
    {UserCodeSet::IDC_FIRST_3, UserCodeSet::IDC_LAST_3},
};

}  // namespace

UserCodeSet::UserCodeSet(platform::TWindow* parent) : TDialog(parent, IDD_USER_CODE_SET) {
  // Creates six edits, a first and a last code for each range, through the same table that
  // SetupWindow and CmOk use, so row and end mean the same in all three.
  for (const auto& edits : kRangeEdits) {
    for (const int id : edits) new EditBox(this, id, kCodeTextSize);
  }
}

void UserCodeSet::SetupWindow() {
  TDialog::SetupWindow();
  for (int row = 0; row < kUserCodeRangeCount; ++row) {
    std::uint16_t codes[2] = {};
    GetUserCodeRange(row, codes[0], codes[1]);
    for (int end = 0; end < 2; ++end) {
      char text[16];
      SetDlgItemText(kRangeEdits[row][end], FormatHex(codes[end], text));
    }
  }
  CenterWindow(this);
}

void UserCodeSet::CmOk() {
  // All six codes are parsed into this table before any is stored, so one bad text leaves every
  // range as it was.
  std::uint16_t codes[kUserCodeRangeCount][2] = {};
  for (int row = 0; row < kUserCodeRangeCount; ++row) {
    for (int end = 0; end < 2; ++end) {
      char text[kCodeTextSize];
      GetDlgItemText(kRangeEdits[row][end], text, sizeof text);
      if (!ParseUserCode(text, codes[row][end])) {
        WarningBox("不合法的內碼");
        return;
      }
    }
  }
  // Clears earlier errors, so that ShowError below reports only what storing the ranges raised.
  ClearError();
  for (int row = 0; row < kUserCodeRangeCount; ++row) {
    // Stops at the first range refused. If row 1 fails, row 0 is already stored and row 2 is not
    // tried.
    if (!SetUserCodeRange(row, codes[row][0], codes[row][1])) break;
  }
  // An error that was shown keeps the dialog open for another attempt.
  if (ShowError()) return;
  TDialog::CmOk();
}

bool RunUserCodeSet(platform::TWindow* parent) {
  UserCodeSet dialog(parent);
  // Cancelling gives another result and therefore false.
  return dialog.Execute() == platform::IDOK;
}
