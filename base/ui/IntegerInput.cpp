// The number dialog and its runners.
#include "base/ui/IntegerInput.h"

#include <algorithm>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"

namespace {

constexpr unsigned kIntegerValueLimit = 20;
constexpr int kIntegerReadChars = 79;

}  // namespace

IntegerInput::IntegerInput(platform::TWindow* parent, std::int32_t value, std::int32_t minimum,
                           std::int32_t maximum, const char* label, const char* unit,
                           const char* caption, Mode mode)
    : TDialog(parent, IDD_INTEGER_INPUT),
      value_(value),
      minimum_(minimum),
      maximum_(maximum),
      label_(label != nullptr ? label : ""),
      unit_(unit != nullptr ? unit : ""),
      mode_(mode) {
  if (caption != nullptr) SetCaption(caption);
  new EditBox(this, IDC_VALUE, kIntegerValueLimit);
  AttachUpDown(*this, IDC_SPIN, [this](int delta) { Step(delta); });
}

void IntegerInput::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_LABEL, label_.c_str());
  SetDlgItemText(IDC_UNIT, unit_.c_str());
  SetDlgItemText(IDC_VALUE, Shown(value_).c_str());
  ResetUpDown(*this, IDC_SPIN);
  CenterWindow(this);
}

void IntegerInput::CmOk() {
  const std::int64_t typed = Read();
  if (typed < minimum_ || typed > maximum_) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  value_ = static_cast<std::int32_t>(typed);
  TDialog::CmOk();
}

std::string IntegerInput::Shown(std::int64_t value) const {
  if (mode_ == Mode::Centimetres) return HundredthsText(static_cast<std::int32_t>(value));
  return std::to_string(value);
}

std::int64_t IntegerInput::Read() const {
  if (mode_ == Mode::Centimetres) return ReadHundredths(*this, IDC_VALUE, kIntegerReadChars);
  return ReadInteger(*this, IDC_VALUE, kIntegerReadChars);
}

void IntegerInput::Step(int delta) {
  const std::int64_t stepped = std::clamp<std::int64_t>(Read() - delta, minimum_, maximum_);
  SetDlgItemText(IDC_VALUE, Shown(stepped).c_str());
}

namespace {

bool RunIntegerInput(platform::TWindow* parent, std::int32_t& value, std::int32_t minimum,
                     std::int32_t maximum, const char* label, const char* unit, const char* caption,
                     IntegerInput::Mode mode) {
  IntegerInput dialog(parent, value, minimum, maximum, label, unit, caption, mode);
  if (dialog.Execute() != platform::IDOK) return false;
  value = dialog.GetValue();
  return true;
}

}  // namespace

bool InputInteger(platform::TWindow* parent, std::int32_t& value, std::int32_t minimum,
                  std::int32_t maximum, const char* label, const char* unit, const char* caption) {
  return RunIntegerInput(parent, value, minimum, maximum, label, unit, caption,
                         IntegerInput::Mode::Integer);
}

bool InputCentimetres(platform::TWindow* parent, std::int32_t& value, std::int32_t minimum,
                      std::int32_t maximum, const char* label, const char* unit,
                      const char* caption) {
  return RunIntegerInput(parent, value, minimum, maximum, label, unit, caption,
                         IntegerInput::Mode::Centimetres);
}
