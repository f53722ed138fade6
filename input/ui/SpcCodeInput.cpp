// The footnote code keypad and its runner.
#include "input/ui/SpcCodeInput.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "input/FootnoteKeypad.h"
#include "input/ui/FootnoteGlyphButton.h"
#include "render/FontTables.h"

namespace {

constexpr unsigned kNumberSize = 5;  // four characters and the zero

}  // namespace

SpcCodeInput::SpcCodeInput(platform::TWindow* parent, int fontIndex, int convention,
                           int displayType, std::uint32_t& code, bool& chosen)
    : TDialog(parent, IDD_SPC_CODE_INPUT),
      fontIndex(fontIndex),
      convention(convention),
      displayType(displayType),
      code(code),
      chosen(chosen) {
  new EditBox(this, IDC_NUMBER, kNumberSize);
  // The handlers capture the loop variable by value, so each keeps its own digit. The ids must
  // stay consecutive for this sum to hold.
  for (int digit = 0; digit <= 9; ++digit) {
    Responses.AddCommand(IDC_DIGIT_0 + digit, [this, digit] { AddDigit(digit); });
  }
  for (int index = 0; index < kKeypadGlyphCount; ++index) {
    Responses.AddCommand(IDC_GLYPH_FIRST + index, [this, index] { ChooseGlyph(index); });
  }
  Responses.AddCommand(IDC_BACK, [this] { Back(); });
  Responses.AddCommand(IDC_CLEAR, [this] { Clear(); });
  // Typing and the keypad's keys meet here: both change the edit's text, and its notification
  // renews the glyph buttons. That is why AddDigit and Back do not rebuild them.
  Responses.AddNotify(IDC_NUMBER, platform::EN_CHANGE,
                      [this](const platform::TMessage&) { NumberChanged(); });
}

void SpcCodeInput::SetupWindow() {
  TDialog::SetupWindow();
  SetCaption("特用碼輸入視窗");
  RebuildButtons();
  CenterWindow(this);
}

void SpcCodeInput::AddDigit(int digit) {
  KeypadAddDigit(digits, static_cast<char>('0' + digit));
  SetDlgItemText(IDC_NUMBER, digits.c_str());
}

void SpcCodeInput::Back() {
  // Removing a character from an empty string is undefined, so Back on an empty number does
  // nothing.
  if (digits.empty()) return;
  digits.pop_back();
  SetDlgItemText(IDC_NUMBER, digits.c_str());
}

void SpcCodeInput::Clear() {
  digits.clear();
  SetDlgItemText(IDC_NUMBER, "");
  RebuildButtons();
}

// Digits typed into the edit itself are cut as the keys cut them; the keys' own number
// follows the edit only then.
void SpcCodeInput::NumberChanged() {
  std::string trimmed;
  // When the text had to be cut, writing it back raises a second notification. That one finds
  // nothing left to cut and rebuilds, so this call returns early instead of building the buttons
  // twice.
  if (TrimKeypadText(GetDlgItemText(IDC_NUMBER), trimmed)) {
    digits = trimmed;
    SetDlgItemText(IDC_NUMBER, digits.c_str());  // changes the text again, which rebuilds
    return;
  }
  RebuildButtons();
}

void SpcCodeInput::RebuildButtons() {
  // A button fixes its glyph when it is constructed, so a new number needs new buttons. The old
  // ones go first because the new ones reuse their ids. Do not call this from a glyph button's own
  // command: the button would be deleted while its Release is still running.
  for (TSpecialButton*& button : buttons) {
    delete button;
    button = nullptr;
  }
  const int n = KeypadNumber(GetDlgItemText(IDC_NUMBER));
  const int h = GetSystemFontHeight();
  for (int index = 0; index < kKeypadGlyphCount; ++index) {
    const std::string glyph = KeypadGlyph(convention, displayType, index, n);
    auto* button = new TSpecialButton(this, IDC_GLYPH_FIRST + index, glyph.c_str(), fontIndex,
                                      KeypadButtonPlace(index, h));
    buttons[static_cast<std::size_t>(index)] = button;
    // Before the dialog has a window the buttons are only constructed, not created.
    if (IsWindow()) (void)button->Create();
  }
}

void SpcCodeInput::ChooseGlyph(int index) {
  // Both results go through references into the caller's variables. The dialog closes even when
  // the convention has no place for the symbol; `chosen` is then false.
  chosen = KeypadResultCode(convention, index, KeypadNumber(GetDlgItemText(IDC_NUMBER)), code);
  CloseWindow(platform::IDOK);
}

bool RunSpcCodeInput(platform::TWindow* parent, int fontIndex, int convention, int displayType,
                     std::uint32_t& code) {
  // Starts false, so leaving the dialog without a glyph button reports no choice. The result of
  // Execute is not needed, as `chosen` alone tells the outcome.
  bool chosen = false;
  SpcCodeInput dialog(parent, fontIndex, convention, displayType, code, chosen);
  dialog.Execute();
  return chosen;
}
