// The text area dialog and its runner.
#include "dialogs/ui/TextAreaInput.h"

// Asks for four margins in hundredths of a centimetre, leaving the fields' handling to
// NonNegativeFields. The rows must stay in the order of kLeft, kRight, kTop and kBottom, the
// indexes by which RunTextAreaInput reads the values back.
TextAreaInput::TextAreaInput(platform::TWindow* parent, int left, int right, int top, int bottom)
    : NonNegativeFields(parent, IDD_TEXT_AREA, Unit::Hundredths,
                        {{IDC_LEFT, IDC_LEFT_SPIN, left},
                         {IDC_RIGHT, IDC_RIGHT_SPIN, right},
                         {IDC_TOP, IDC_TOP_SPIN, top},
                         {IDC_BOTTOM, IDC_BOTTOM_SPIN, bottom}}) {}

bool RunTextAreaInput(platform::TWindow* parent, int* left, int* right, int* top, int* bottom) {
  // The dialog gets copies of the numbers, so any end other than OK leaves the caller's four
  // margins as they were.
  TextAreaInput dialog(parent, *left, *right, *top, *bottom);
  if (dialog.Execute() != platform::IDOK) return false;
  *left = dialog.GetValue(TextAreaInput::kLeft);
  *right = dialog.GetValue(TextAreaInput::kRight);
  *top = dialog.GetValue(TextAreaInput::kTop);
  *bottom = dialog.GetValue(TextAreaInput::kBottom);
  return true;
}
