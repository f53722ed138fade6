// The arrangement dialog and its runner.
#include "dialogs/ui/ArrangeParamInput.h"

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/ui/SpinFields.h"

// Asks for two copy counts and two gaps. The constructor attaches edit boxes and spins,
// SetupWindow puts in the starting texts, and CmOk reads the fields into members that
// RunArrangeParamInput copies out after OK.
ArrangeParamInput::ArrangeParamInput(platform::TWindow* parent)
    : TDialog(parent, IDD_ARRANGE_PARAM) {
  for (const int id : {IDC_ACROSS, IDC_DOWN, IDC_GAP_ACROSS, IDC_GAP_DOWN}) {
    new EditBox(this, id, 0);
  }
  AttachIntegerSpin(*this, IDC_ACROSS_SPIN, IDC_ACROSS, 1);
  AttachIntegerSpin(*this, IDC_DOWN_SPIN, IDC_DOWN, 1);
  // Unlike the counts, whose spins stop at 1, the gaps get a negative lower bound and can be
  // stepped below zero.
  AttachHundredthsSpin(*this, IDC_GAP_ACROSS_SPIN, IDC_GAP_ACROSS, -kNoSpinBound);
  AttachHundredthsSpin(*this, IDC_GAP_DOWN_SPIN, IDC_GAP_DOWN, -kNoSpinBound);
}

void ArrangeParamInput::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_ACROSS, "1");
  SetDlgItemText(IDC_DOWN, "1");
  SetDlgItemText(IDC_GAP_ACROSS, "0.00");
  SetDlgItemText(IDC_GAP_DOWN, "0.00");
  ResetUpDowns(*this, {IDC_ACROSS_SPIN, IDC_DOWN_SPIN, IDC_GAP_ACROSS_SPIN, IDC_GAP_DOWN_SPIN});
  CenterWindow(this);
}

void ArrangeParamInput::CmOk() {
  const long acrossRead = ReadLeadingNumber(*this, IDC_ACROSS);
  const long downRead = ReadLeadingNumber(*this, IDC_DOWN);
  // The spin limits do not cover typed text, so the counts are checked again: 0 or -2 is refused,
  // the dialog stays open and no member changes.
  if (acrossRead < 1 || downRead < 1) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  across = static_cast<int>(acrossRead);
  down = static_cast<int>(downRead);
  // The gaps are taken without a range check, since negative ones are allowed.
  gapAcross = ReadHundredths(*this, IDC_GAP_ACROSS, kHundredthsFieldChars);
  gapDown = ReadHundredths(*this, IDC_GAP_DOWN, kHundredthsFieldChars);
  TDialog::CmOk();
}

bool RunArrangeParamInput(platform::TWindow* parent, int* across, int* down, int* gapAcross,
                          int* gapDown) {
  ArrangeParamInput dialog(parent);
  // On Cancel the caller's four values stay untouched.
  if (dialog.Execute() != platform::IDOK) return false;
  *across = dialog.GetAcross();
  *down = dialog.GetDown();
  *gapAcross = dialog.GetGapAcross();
  *gapDown = dialog.GetGapDown();
  return true;
}
