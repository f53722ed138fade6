// The indent dialog and its runner.
#include "dialogs/ui/LineShrinkWordInput.h"

// Edits three indents through the shared number-field dialog, which does the reading and checking.
// The field triples stand in the order of kParagraph, kStart and kEnd, the indexes by which the
// runner fetches the values; reordering one without the other would swap indents.
LineShrinkWordInput::LineShrinkWordInput(platform::TWindow* parent, int paragraph, int start,
                                         int end)
    : NonNegativeFields(parent, IDD_LINE_SHRINK, Unit::Whole,
                        {{IDC_PARAGRAPH, IDC_PARAGRAPH_SPIN, paragraph},
                         {IDC_START, IDC_START_SPIN, start},
                         {IDC_END, IDC_END_SPIN, end}}) {}

bool RunLineShrinkWordInput(platform::TWindow* parent, int* paragraph, int* start, int* end) {
  LineShrinkWordInput dialog(parent, *paragraph, *start, *end);
  if (dialog.Execute() != platform::IDOK) return false;
  *paragraph = dialog.GetValue(LineShrinkWordInput::kParagraph);
  *start = dialog.GetValue(LineShrinkWordInput::kStart);
  *end = dialog.GetValue(LineShrinkWordInput::kEnd);
  return true;
}
