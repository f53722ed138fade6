// The number conversion chooser and its runner.
#include "dialogs/ui/TransNumber.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/GroupBox.h"

// Offers a group of radio buttons and turns the chosen one into a type number. The group box is
// given the address of chosenButton, each button's command runs TakeChoice to derive the type from
// it, and the runner hands the type out on OK.
TransNumber::TransNumber(platform::TWindow* parent) : TDialog(parent, IDD_TRANS_NUMBER) {
  new GroupBox(this, IDC_TYPE_GROUP, &chosenButton);
  for (int id = IDC_FIRST_TYPE; id <= IDC_LAST_TYPE; ++id) {
    Responses.AddCommand(id, [this] { TakeChoice(); });
  }
}

void TransNumber::SetupWindow() {
  TDialog::SetupWindow();
  // Checks the first button to match the initial type 0, which OK returns if nothing is clicked.
  CheckRadioButton(IDC_FIRST_TYPE, IDC_LAST_TYPE, IDC_FIRST_TYPE);
  CenterWindow(this);
}

void TransNumber::TakeChoice() {
  if (chosenButton >= IDC_FIRST_TYPE && chosenButton <= IDC_LAST_TYPE) {
    // Button 505 gives type 4; an id outside the range leaves the earlier type standing.
    type = chosenButton - IDC_FIRST_TYPE;
  }
}

bool RunTransNumber(platform::TWindow* parent, int* type) {
  TransNumber dialog(parent);
  if (dialog.Execute() != platform::IDOK) return false;
  *type = dialog.GetType();
  return true;
}
