// The position dialog and its runner.
#include "base/ui/InputPositionDialog.h"

#include <cstring>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"

namespace {

constexpr unsigned kValueLimit = 10;
constexpr int kPositionReadChars = 9;

int ResourceFor(const char* message) {
  const bool twoLines = message != nullptr && std::strchr(message, '\n') != nullptr;
  return twoLines ? InputPositionDialog::IDD_POSITION_TWO_LINES
                  : InputPositionDialog::IDD_POSITION_ONE_LINE;
}

}  // namespace

InputPositionDialog::InputPositionDialog(platform::TWindow* parent, std::int32_t x, std::int32_t y,
                                         const char* xLabel, const char* yLabel,
                                         const char* message, const char* caption,
                                         bool negativeAllowed)
    : TDialog(parent, ResourceFor(message)),
      x_(x),
      y_(y),
      xLabel_(xLabel != nullptr ? xLabel : "距左邊界（Ｘ）："),
      yLabel_(yLabel != nullptr ? yLabel : "距上邊界（Ｙ）："),
      message_(message != nullptr ? message : ""),
      negativeAllowed_(negativeAllowed) {
  if (caption != nullptr) SetCaption(caption);
  new EditBox(this, IDC_X, kValueLimit);
  new EditBox(this, IDC_Y, kValueLimit);
  AttachUpDown(*this, IDC_X_SPIN, [this](int delta) { Step(IDC_X, delta); });
  AttachUpDown(*this, IDC_Y_SPIN, [this](int delta) { Step(IDC_Y, delta); });
}

void InputPositionDialog::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_MESSAGE, message_.c_str());
  SetDlgItemText(IDC_X_LABEL, xLabel_.c_str());
  SetDlgItemText(IDC_Y_LABEL, yLabel_.c_str());
  SetDlgItemText(IDC_X, HundredthsText(x_).c_str());
  SetDlgItemText(IDC_Y, HundredthsText(y_).c_str());
  ResetUpDown(*this, IDC_X_SPIN);
  ResetUpDown(*this, IDC_Y_SPIN);
  CenterWindow(this);
}

void InputPositionDialog::CmOk() {
  const std::int32_t x = ReadHundredths(*this, IDC_X, kPositionReadChars);
  const std::int32_t y = ReadHundredths(*this, IDC_Y, kPositionReadChars);
  if (!negativeAllowed_ && (x < 0 || y < 0)) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  x_ = x;
  y_ = y;
  TDialog::CmOk();
}

void InputPositionDialog::Step(int editId, int delta) {
  std::int32_t value = ReadHundredths(*this, editId, kPositionReadChars) - delta;
  if (!negativeAllowed_ && value < 0) value = 0;
  SetDlgItemText(editId, HundredthsText(value).c_str());
}

bool InputPosition(platform::TWindow* parent, std::int32_t& x, std::int32_t& y, const char* xLabel,
                   const char* yLabel, const char* message, const char* caption,
                   bool negativeAllowed) {
  InputPositionDialog dialog(parent, x, y, xLabel, yLabel, message, caption, negativeAllowed);
  if (dialog.Execute() != platform::IDOK) return false;
  x = dialog.GetX();
  y = dialog.GetY();
  return true;
}
