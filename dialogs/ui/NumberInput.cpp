// The number keypad and its runner.
#include "dialogs/ui/NumberInput.h"

#include <cstdlib>

#include "base/Big5View.h"
#include "base/ChineseNumber.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "dialogs/ui/RewriteGuard.h"

namespace {

// Collects up to fifteen digits and shows them rewritten in the chosen style. Clicks and typing
// both end up in the one string digits, and each change of it or of the style runs Format, which
// rebuilds output through FormatNumberText. OK hands on that output, so what is shown is what the
// caller receives.
std::string WithThousands(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[i];
    // Counts the digits still to come; a comma follows when they form whole groups of three. For
    // 1234567 that happens with 6 and with 3 left, giving 1,234,567.
    const std::size_t left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

using Converter = void (*)(const char*, char*);

std::string Convert(Converter convert, const std::string& digits) {
  char out[NumeralTextSize] = {};
  convert(digits.c_str(), out);
  return out;
}

// Goes through a number, unlike the styles that work on the digit text, so 007 becomes the amount
// 7. Fifteen digits fit a long long.
std::string Amount(void (*format)(long long, char*), const std::string& digits) {
  char out[NumeralTextSize] = {};
  format(std::strtoll(digits.c_str(), nullptr, 10), out);
  return out;
}

}  // namespace

std::string FormatNumberText(const std::string& digits, int style) {
  // Nothing entered shows nothing, not the amount zero.
  if (digits.empty()) return {};
  switch (style) {
    case NumberInput::kUpperDigits:
      return Convert(DigitsToChineseUpper, digits);
    case NumberInput::kLowerDigits:
      return Convert(DigitsToChineseLower, digits);
    case NumberInput::kUpperAmount:
      return Amount(FormatChineseNumberUpper, digits);
    case NumberInput::kLowerAmount:
      return Amount(FormatChineseNumberLower, digits);
    case NumberInput::kThousands:
      return WithThousands(digits);
    case NumberInput::kFullWidth:
      return Convert(AsciiDigitsToFullWidth, digits);
    default:
      return digits;
  }
}

NumberInput::NumberInput(platform::TWindow* parent) : TDialog(parent, IDD_NUMBER_INPUT) {
  new EditBox(this, IDC_DIGITS, kMaxDigits + 1);
  for (int d = 0; d <= 9; ++d) {
    // The digit is captured by value because the handler outlives the loop. Digit 7 is button 509
    // + 7 = 516.
    Responses.AddCommand(IDC_DIGIT_0 + d, [this, d] { AppendDigit(static_cast<char>('0' + d)); });
  }
  for (int s = kUpperDigits; s <= kFullWidth; ++s) {
    // Styles count from 1, hence the - 1: style 3 is button 502 + 3 - 1 = 504.
    Responses.AddCommand(IDC_FIRST_STYLE + s - 1, [this, s] { ChooseStyle(s); });
  }
  Responses.AddCommand(IDC_BACK, [this] { DropLastDigit(); });
  Responses.AddCommand(IDC_CLEAR, [this] { ClearDigits(); });
  Responses.AddNotify(IDC_DIGITS, platform::EN_CHANGE,
                      [this](const platform::TMessage&) { DigitsEdited(); });
}

void NumberInput::SetupWindow() {
  TDialog::SetupWindow();
  CheckRadioButton(IDC_FIRST_STYLE, IDC_LAST_STYLE, IDC_FIRST_STYLE + style - 1);
  Format();
  CenterWindow(this);
}

void NumberInput::AppendDigit(char digit) {
  // The keypad checks the limit itself, since it extends the string before the box sees it.
  if (static_cast<int>(digits.size()) >= kMaxDigits) return;
  digits += digit;
  ShowDigits();
}

void NumberInput::DropLastDigit() {
  if (digits.empty()) return;
  digits.pop_back();
  ShowDigits();
}

void NumberInput::ClearDigits() {
  if (digits.empty()) return;
  digits.clear();
  ShowDigits();
}

void NumberInput::ShowDigits() {
  {
    // Setting the text raises EN_CHANGE, which would make DigitsEdited read the box back. The
    // guard covers just this block, and Format then runs once.
    RewriteGuard guard(keypadRewrite);
    SetDlgItemText(IDC_DIGITS, digits.c_str());
  }
  Format();
}

void NumberInput::DigitsEdited() {
  if (keypadRewrite) return;
  // Typed text replaces the whole string, so a later keypad click carries on from what was typed.
  digits = Big5Cut(GetDlgItemText(IDC_DIGITS).c_str(), kMaxDigits);
  Format();
}

void NumberInput::ChooseStyle(int chosen) {
  style = chosen;
  Format();
}

void NumberInput::Format() {
  output = FormatNumberText(digits, style);
  SetDlgItemText(IDC_OUTPUT, output.c_str());
}

void NumberInput::CmOk() {
  // The dialog closes either way; only a number typed counts as accepted.
  if (digits.empty()) {
    TDialog::CmCancel();
    return;
  }
  TDialog::CmOk();
}

bool RunNumberInput(platform::TWindow* parent, char* result) {
  NumberInput dialog(parent);
  if (dialog.Execute() != platform::IDOK) return false;
  // The copy is bounded by kResultSize, so the caller's buffer must have at least 256 bytes; on
  // Cancel it is not written.
  StrCopyBounded(dialog.GetOutput().c_str(), result, NumberInput::kResultSize);
  return true;
}
