// The border style dialog and its runner: the choice is kept in the dialog until OK.
#include "dialogs/ui/BorderTypeSelector.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/GroupBox.h"

namespace {

// The radio buttons in the order of the styles 0 to 3.
constexpr int kStyleButtons[] = {
    BorderTypeSelector::IDC_SINGLE, BorderTypeSelector::IDC_EQUAL_DOUBLE,
    BorderTypeSelector::IDC_THICK_OUTSIDE, BorderTypeSelector::IDC_THICK_INSIDE};
constexpr int kStyleCount = 4;

}  // namespace

BorderTypeSelector::BorderTypeSelector(platform::TWindow* parent, int style)
    : TDialog(parent, IDD_BORDER_TYPE), style(style) {
  new GroupBox(this, IDC_STYLE_GROUP, &chosenButton);
  for (const int id : kStyleButtons) Responses.AddCommand(id, [this] { TakeChoice(); });
}

void BorderTypeSelector::SetupWindow() {
  TDialog::SetupWindow();
  if (style >= 0 && style < kStyleCount) CheckDlgButton(kStyleButtons[style], platform::BF_CHECKED);
  CenterWindow(this);
}

void BorderTypeSelector::TakeChoice() {
  for (int i = 0; i < kStyleCount; ++i) {
    if (kStyleButtons[i] == chosenButton) style = i;
  }
}

bool RunBorderTypeSelector(platform::TWindow* parent, int* style) {
  BorderTypeSelector dialog(parent, *style);
  if (dialog.Execute() != platform::IDOK) return false;
  *style = dialog.GetStyle();
  return true;
}
