// The spacing dialog and its runner.
#include "dialogs/ui/SegLineInput.h"

// Asks for three spacings by handing their field ids, up-down ids and starting values to the
// shared number-fields dialog. The rows must stay in the order of kCharacter, kLine and
// kParagraph, since the runner reads the results back by those indexes, and only after OK.
SegLineInput::SegLineInput(platform::TWindow* parent, int character, int line, int paragraph)
    : NonNegativeFields(parent, IDD_SEG_LINE, Unit::Hundredths,
                        {{IDC_CHARACTER, IDC_CHARACTER_SPIN, character},
                         {IDC_LINE, IDC_LINE_SPIN, line},
                         {IDC_PARAGRAPH, IDC_PARAGRAPH_SPIN, paragraph}}) {}

bool RunSegLineInput(platform::TWindow* parent, int* character, int* line, int* paragraph) {
  SegLineInput dialog(parent, *character, *line, *paragraph);
  if (dialog.Execute() != platform::IDOK) return false;
  *character = dialog.GetValue(SegLineInput::kCharacter);
  *line = dialog.GetValue(SegLineInput::kLine);
  *paragraph = dialog.GetValue(SegLineInput::kParagraph);
  return true;
}
