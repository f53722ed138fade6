// The number keypad (dialog 255): digits clicked or typed, written in one of seven forms
// (Chinese digits, Chinese amounts, plain, with thousands separators, full-width), the result
// shown as it changes.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class NumberInput : public platform::TDialog {
 public:
  enum {
    IDD_NUMBER_INPUT = 255,
    IDC_DIGITS = 501,
    IDC_FIRST_STYLE = 502,  ///< style s is button 501 + s
    IDC_LAST_STYLE = 508,
    IDC_DIGIT_0 = 509,
    IDC_DIGIT_1 = 510,  ///< digit d (1 to 9) is button 509 + d
    IDC_DIGIT_9 = 518,
    IDC_BACK = 519,
    IDC_CLEAR = 520,
    IDC_OUTPUT = 521,
  };
  /// Digits the box and the keypad take: fifteen, so every number fits 64 bits.
  static constexpr int kMaxDigits = 15;
  /// Room of the caller's result buffer.
  static constexpr int kResultSize = 256;
  static constexpr int kUpperDigits = 1, kLowerDigits = 2, kUpperAmount = 3, kLowerAmount = 4,
                       kPlain = 5, kThousands = 6, kFullWidth = 7;

  explicit NumberInput(platform::TWindow* parent);

  const std::string& GetDigits() const { return digits; }
  /// The text OK hands on: the digits in the chosen style.
  const std::string& GetOutput() const { return output; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  void AppendDigit(char digit);
  void DropLastDigit();
  void ClearDigits();
  void DigitsEdited();
  void ChooseStyle(int chosen);
  /// Puts the digit text into the box without taking the box's text back.
  void ShowDigits();
  void Format();

  std::string digits;
  std::string output;
  int style = kUpperAmount;
  bool keypadRewrite = false;
};

/// The digits in a style 1 to 7 (any other style gives the digits as they are); no digits
/// give the empty text. The amounts read the digits as a decimal number.
std::string FormatNumberText(const std::string& digits, int style);

/// True on OK with a non-empty digit text; the formatted text is then in `result`
/// (NumberInput::kResultSize bytes).
[[nodiscard]] bool RunNumberInput(platform::TWindow* parent, char* result);
