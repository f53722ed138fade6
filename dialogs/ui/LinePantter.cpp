// The line style dialog and its runner.
#include "dialogs/ui/LinePantter.h"

#include "base/ui/CenterWindow.h"
#include "dialogs/ui/LineArrowBoxes.h"
#include "dialogs/ui/LineComboBox.h"

// Lets the user pick a line style and its arrow heads, working on a copy of the given parts that
// the handlers update at once. The runner therefore has to look at the result of Execute to tell
// an accepted choice from an abandoned one.
LinePantter::LinePantter(platform::TWindow* parent, const LineStyleParts& parts)
    : TDialog(parent, IDD_LINE_PANTTER),
      parts(parts),
      styles(new LineComboBox(this, IDC_STYLE, 0)) {
  Responses.AddNotify(IDC_STYLE, platform::CBN_SELCHANGE, [this](const platform::TMessage&) {
    // A negative index means no selection; the previous style is then kept.
    if (styles->GetSelIndex() >= 0) this->parts.style = styles->GetSelIndex();
  });
  AttachArrowBoxes(*this, IDC_START_ARROW, IDC_END_ARROW, this->parts);
}

void LinePantter::SetupWindow() {
  TDialog::SetupWindow();
  // The items must exist before one can be selected.
  styles->FillStyles();
  styles->SelectStyle(parts.style);
  ShowArrowBoxes(*this, IDC_START_ARROW, IDC_END_ARROW, parts);
  CenterWindow(this);
}

bool RunLinePantter(platform::TWindow* parent, int* value) {
  const LineStyleParts given = SplitLineStyle(*value);
  LinePantter dialog(parent, given);
  const bool confirmed = dialog.Execute() == platform::IDOK;
  *value = JoinLineStyle(confirmed ? dialog.GetParts() : given);
  return confirmed;
}
