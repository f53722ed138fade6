// The line attribute dialog and its runner.
#include "dialogs/ui/LineTypeSelector.h"

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/ui/ColourSwatches.h"
#include "dialogs/ui/LineArrowBoxes.h"
#include "dialogs/ui/LineComboBox.h"
#include "dialogs/ui/SpinFields.h"

// Edits a line's style, arrow heads, width and colour. Style and arrows change in the working copy
// as the user clicks, while the width is read on OK; the runner writes width and colour back after
// OK alone. `colour` is declared before `swatches` in the class, so it is already set when the
// swatches receive it.
LineTypeSelector::LineTypeSelector(platform::TWindow* parent, const LineStyleParts& parts,
                                   int width, int colour)
    : TDialog(parent, IDD_LINE_TYPE),
      parts(parts),
      width(width),
      colour(static_cast<std::uint32_t>(colour)),
      styles(new LineComboBox(this, IDC_STYLE, 0)),
      swatches(std::make_unique<ColourSwatches>(*this, IDC_COLOUR, kSwatchIds, IDC_CHOOSE,
                                                this->colour)) {
  new EditBox(this, IDC_WIDTH, 0);
  AttachHundredthsSpin(*this, IDC_WIDTH_SPIN, IDC_WIDTH, 0);
  Responses.AddNotify(IDC_STYLE, platform::CBN_SELCHANGE, [this](const platform::TMessage&) {
    if (styles->GetSelIndex() >= 0) this->parts.style = styles->GetSelIndex();
  });
  AttachArrowBoxes(*this, IDC_START_ARROW, IDC_END_ARROW, this->parts);
}

// Defined here because the header only declares ColourSwatches, and unique_ptr needs the complete
// type to delete it.
LineTypeSelector::~LineTypeSelector() = default;

void LineTypeSelector::SetupWindow() {
  TDialog::SetupWindow();
  styles->FillStyles();
  styles->SelectStyle(parts.style);
  SetDlgItemText(IDC_WIDTH, HundredthsText(width).c_str());
  ShowArrowBoxes(*this, IDC_START_ARROW, IDC_END_ARROW, parts);
  ResetUpDowns(*this, {IDC_WIDTH_SPIN});
  CenterWindow(this);
}

// A negative result from the read is refused with a warning and the dialog stays open with the old
// width kept. A width of 0 is accepted.
void LineTypeSelector::CmOk() {
  const std::int32_t read = ReadHundredths(*this, IDC_WIDTH, kHundredthsFieldChars);
  if (read < 0) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  width = read;
  TDialog::CmOk();
}

bool RunLineTypeSelector(platform::TWindow* parent, int* value, int* width, int* colour) {
  const LineStyleParts given = SplitLineStyle(*value);
  LineTypeSelector dialog(parent, given, *width, *colour);
  // The value is rejoined even after Cancel, from the parts it was split into.
  const bool confirmed = dialog.Execute() == platform::IDOK;
  *value = JoinLineStyle(confirmed ? dialog.GetParts() : given);
  if (confirmed) {
    *width = dialog.GetWidth();
    *colour = dialog.GetColour();
  }
  return confirmed;
}
