// The question dialog placed beside a rectangle.
#include "base/ui/PromptYesNoDialog.h"

#include "platform/ui/TButton.h"
#include "platform/ui/TStatic.h"
#include "platform/ui/WindowApplication.h"

PromptYesNoDialog::PromptYesNoDialog(platform::TWindow* parent, const char* text, int left, int top,
                                     int right, int bottom, bool yesIsDefault, bool* answer,
                                     bool* answered)
    : platform::TDialog(parent, IDD_PROMPT_YES_NO),
      text(text != nullptr ? text : ""),
      left(left),
      top(top),
      right(right),
      bottom(bottom),
      yesIsDefault(yesIsDefault),
      answer(answer),
      answered(answered) {
  new platform::TButton(this, IDC_YES);
  new platform::TButton(this, IDC_NO);
  new platform::TStatic(this, IDC_QUESTION);
  Responses.AddCommand(platform::IDOK, [this] { Answer(true); });
  Responses.AddCommand(IDC_YES, [this] { Answer(true); });
  Responses.AddCommand(IDC_NO, [this] { Answer(false); });
}

void PromptYesNoDialog::SetupWindow() {
  platform::TDialog::SetupWindow();
  GetDlgItem(yesIsDefault ? IDC_YES : IDC_NO)->SetFocus();
  SetDlgItemText(IDC_QUESTION, text.c_str());
  PlaceBesideRectangle();
}

void PromptYesNoDialog::Answer(bool yes) {
  if (answer != nullptr) *answer = yes;
  if (answered != nullptr) *answered = true;
  CloseWindow(yes ? platform::IDYES : platform::IDNO);
}

void PromptYesNoDialog::PlaceBesideRectangle() {
  const platform::Rect rect = GetWindowRect();
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  const platform::Size screen = platform::ScreenSize();
  const int y = bottom + h + 10 < screen.height - 48 ? bottom + 10 : top - h - 10;
  int x = 0;
  if ((left + right + w + 1) / 2 >= screen.width) {
    x = screen.width - w - 1;
  } else if ((left + right - w) / 2 <= 1) {
    x = 1;
  } else {
    x = (left + right - w - 2) / 2;
  }
  MoveWindow(x, y, w, h);
}
