// The table equal-division dialog and its runner.
#include "dialogs/ui/AveragePart.h"

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "dialogs/ui/SpinFields.h"

// Works straight on the caller's variables through the three pointers: SetupWindow shows the
// counts found there and CmOk writes the accepted ones back. The confirmed flag is cleared on
// construction and set only by an accepted OK.
AveragePart::AveragePart(platform::TWindow* parent, int* across, int* down, bool* confirmed)
    : TDialog(parent, IDD_AVERAGE_PART), across(across), down(down), confirmed(confirmed) {
  *confirmed = false;
  new EditBox(this, IDC_ACROSS, 0);
  new EditBox(this, IDC_DOWN, 0);
  AttachIntegerSpin(*this, IDC_ACROSS_SPIN, IDC_ACROSS, 1);
  AttachIntegerSpin(*this, IDC_DOWN_SPIN, IDC_DOWN, 1);
}

void AveragePart::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_ACROSS, DecimalText(*across).c_str());
  SetDlgItemText(IDC_DOWN, DecimalText(*down).c_str());
  ResetUpDowns(*this, {IDC_ACROSS_SPIN, IDC_DOWN_SPIN});
  CenterWindow(this);
}

void AveragePart::CmOk() {
  const long acrossRead = ReadLeadingNumber(*this, IDC_ACROSS);
  const long downRead = ReadLeadingNumber(*this, IDC_DOWN);
  // Returning before the writes keeps a refused count, such as 0, out of the caller's variables.
  if (acrossRead <= 0 || downRead <= 0) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  *across = static_cast<int>(acrossRead);
  *down = static_cast<int>(downRead);
  *confirmed = true;
  TDialog::CmOk();
}

// On Cancel the caller's counts are left at 1, not at their earlier values.
bool RunAveragePart(platform::TWindow* parent, int* across, int* down) {
  *across = 1;
  *down = 1;
  // Declared before the dialog, which keeps its address.
  bool confirmed = false;
  AveragePart dialog(parent, across, down, &confirmed);
  dialog.Execute();
  return confirmed;
}
