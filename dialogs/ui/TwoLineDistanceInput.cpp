// The ruling distance dialog and its runner.
#include "dialogs/ui/TwoLineDistanceInput.h"

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/ui/SpinFields.h"

// Asks for a distance between two lines in hundredths of a centimetre, which line is to move, and
// whether an inner frame is wanted. The `vertical` flag selects the template and the caption. The
// inner frame is tracked at each click, while the distance and the moving line are read from the
// controls in CmOk; the runner copies all three out after OK.
TwoLineDistanceInput::TwoLineDistanceInput(platform::TWindow* parent, int distance, bool vertical)
    : TDialog(parent, vertical ? IDD_VERTICAL_DISTANCE : IDD_HORIZONTAL_DISTANCE),
      distance(distance),
      vertical(vertical) {
  new EditBox(this, IDC_DISTANCE, 0);
  AttachHundredthsSpin(*this, IDC_DISTANCE_SPIN, IDC_DISTANCE, 0);
  Responses.AddCommand(IDC_INNER_FRAME, [this] { ToggleInnerFrame(); });
}

void TwoLineDistanceInput::SetupWindow() {
  TDialog::SetupWindow();
  SetCaption(vertical ? "輸入上下線間隔" : "輸入左右線間隔");
  SetDlgItemText(IDC_DISTANCE, HundredthsText(distance).c_str());
  // The second radio starts checked, so OK without another choice gives movingLine 0.
  CheckRadioButton(IDC_MOVE_FIRST, IDC_MOVE_SECOND, IDC_MOVE_SECOND);
  CheckDlgButton(IDC_INNER_FRAME, platform::BF_UNCHECKED);
  ResetUpDowns(*this, {IDC_DISTANCE_SPIN});
  CenterWindow(this);
}

// The member holds the state and the check mark is redrawn from it, so the two agree after each
// click.
void TwoLineDistanceInput::ToggleInnerFrame() {
  innerFrame = innerFrame != 0 ? 0 : 1;
  CheckDlgButton(IDC_INNER_FRAME, innerFrame != 0 ? platform::BF_CHECKED : platform::BF_UNCHECKED);
}

void TwoLineDistanceInput::CmOk() {
  const std::int32_t read = ReadHundredths(*this, IDC_DISTANCE, kHundredthsFieldChars);
  // A negative distance is refused before any member is changed, and the dialog stays open because
  // the base CmOk is not reached. Zero is accepted.
  if (read < 0) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  distance = read;
  // Radio 503 keeps the first line and moves the second.
  movingLine = IsDlgButtonChecked(IDC_MOVE_SECOND) == platform::BF_CHECKED ? 0 : 1;
  TDialog::CmOk();
}

bool RunTwoLineDistanceInput(platform::TWindow* parent, int* distance, int* movingLine,
                             char* innerFrame, bool vertical) {
  TwoLineDistanceInput dialog(parent, *distance, vertical);
  // On any other result the caller's three values stay as they were.
  if (dialog.Execute() != platform::IDOK) return false;
  *distance = dialog.GetDistance();
  *movingLine = dialog.GetMovingLine();
  *innerFrame = dialog.GetInnerFrame();
  return true;
}
