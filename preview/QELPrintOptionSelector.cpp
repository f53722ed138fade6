/*
 * Edits a copy of the caller's print options in a modal dialog. The check boxes update that copy
 * at each click, the number fields only when CmOk accepts them. RunPrintOptionDialog writes the
 * copy back after OK alone, so cancelling leaves the caller's values untouched even if a box was
 * clicked.
 */
#include "preview/QELPrintOptionSelector.h"

#include <algorithm>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "dialogs/ui/SpinFields.h"

namespace qelview {

// A total below 1 is raised to 1, so the spin ranges and the check in CmOk always allow sheet 1.
QELPrintOptionSelector::QELPrintOptionSelector(platform::TWindow* parent, int totalSheets,
                                               const Values& values)
    : TDialog(parent, IDD_PRINT_OPTIONS), totalSheets_(std::max(1, totalSheets)), values_(values) {
  // The check boxes keep their own state; the flags follow them.
  Responses.AddCommand(IDC_PREVIEW, [this] {
    values_.preview = IsDlgButtonChecked(IDC_PREVIEW) == platform::BF_CHECKED;
  });
  Responses.AddCommand(IDC_OVERLAY, [this] {
    // The box means the opposite of the flag: checked leaves the paper undrawn. SetupWindow
    // inverts it the same way.
    values_.drawPaper = IsDlgButtonChecked(IDC_OVERLAY) != platform::BF_CHECKED;
  });
  AttachIntegerSpin(*this, IDC_FROM_SPIN, IDC_FROM, 1, totalSheets_);
  AttachIntegerSpin(*this, IDC_TO_SPIN, IDC_TO, 1, totalSheets_);
  AttachIntegerSpin(*this, IDC_COPIES_SPIN, IDC_COPIES, 1);
}

void QELPrintOptionSelector::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_FROM, DecimalText(values_.from).c_str());
  SetDlgItemText(IDC_TO, DecimalText(values_.to).c_str());
  SetDlgItemText(IDC_COPIES, DecimalText(values_.copies).c_str());
  ResetUpDowns(*this, {IDC_FROM_SPIN, IDC_TO_SPIN, IDC_COPIES_SPIN});
  CheckDlgButton(IDC_PREVIEW, values_.preview ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  CheckDlgButton(IDC_OVERLAY, values_.drawPaper ? platform::BF_UNCHECKED : platform::BF_CHECKED);
  CenterWindow(this);
}

void QELPrintOptionSelector::CmOk() {
  const long from = ReadLeadingNumber(*this, IDC_FROM);
  const long to = ReadLeadingNumber(*this, IDC_TO);
  const long copies = ReadLeadingNumber(*this, IDC_COPIES);
  // With 5 sheets, 2 to 5 passes and 4 to 2 is refused. Copies have no sheet limit, so they are
  // held to INT32_MAX before the narrowing casts below.
  if (from < 1 || from > to || to > totalSheets_ || copies < 1 || copies > INT32_MAX) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  values_.from = static_cast<std::int32_t>(from);
  values_.to = static_cast<std::int32_t>(to);
  values_.copies = static_cast<std::int32_t>(copies);
  TDialog::CmOk();
}

bool RunPrintOptionDialog(platform::TWindow* parent, int totalSheets, std::int32_t& from,
                          std::int32_t& to, std::int32_t& copies, bool& drawPaper, bool& preview) {
  QELPrintOptionSelector dialog(parent, totalSheets, {from, to, copies, drawPaper, preview});
  if (dialog.Execute() != platform::IDOK) return false;
  const QELPrintOptionSelector::Values& values = dialog.GetValues();
  from = values.from;
  to = values.to;
  copies = values.copies;
  drawPaper = values.drawPaper;
  preview = values.preview;
  return true;
}

}  // namespace qelview
