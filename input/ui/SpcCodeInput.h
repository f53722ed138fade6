// The footnote code keypad (254): a number from 1 to 100 typed or keyed, and ten glyph
// buttons that show it in the ten footnote glyph families; a glyph button closes the dialog
// with that symbol's code in the document's footnote convention.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/TDialog.h"

class TSpecialButton;

class SpcCodeInput : public platform::TDialog {
 public:
  enum {
    IDD_SPC_CODE_INPUT = 254,
    IDC_DIGIT_0 = 502,  ///< to IDC_DIGIT_0 + 9 for "9"
    IDC_BACK = 512,
    IDC_CLEAR = 513,
    IDC_GLYPH_FIRST = 514,  ///< ten glyph buttons, made at run time
    IDC_NUMBER = 524,
  };

  SpcCodeInput(platform::TWindow* parent, int fontIndex, int convention, int displayType,
               std::uint32_t& code, bool& chosen);

  void SetupWindow() override;

  /// The glyph button of index 0 to 9; null before setup.
  TSpecialButton* GlyphButton(int index) const { return buttons[static_cast<std::size_t>(index)]; }

 private:
  void AddDigit(int digit);
  void Back();
  void Clear();
  void NumberChanged();
  void RebuildButtons();
  void ChooseGlyph(int index);

  int fontIndex;
  int convention;
  int displayType;
  std::uint32_t& code;
  bool& chosen;
  std::string digits;
  std::array<TSpecialButton*, 10> buttons{};
};

/// True when a glyph button that the convention places was chosen; `code` then holds the
/// symbol's code in the footnote convention.
bool RunSpcCodeInput(platform::TWindow* parent, int fontIndex, int convention, int displayType,
                     std::uint32_t& code);
