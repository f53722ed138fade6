// The footnote conversion chooser and its runner.
#include "dialogs/ui/FootnoteTranslateSelector.h"

#include <cstdint>

#include "base/Settings.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/GroupBox.h"

namespace {

// Offers two radio groups and turns the chosen buttons back into convention numbers. The
// constructor settles both starting buttons, a usable stored setting taking precedence over the
// caller's values; the group boxes get pointers to the two button members, and the getters
// subtract the first id of the group again.
int ValidConvention(int convention) {
  return convention >= 0 && convention < FootnoteTranslateSelector::kConventionCount ? convention
                                                                                     : 0;
}

}  // namespace

FootnoteTranslateSelector::FootnoteTranslateSelector(platform::TWindow* parent, int oldConvention,
                                                     int newConvention)
    : TDialog(parent, IDD_FOOTNOTE_TRANSLATE) {
  // The convention of new documents, when stored, is where most texts come from and go to.
  std::int16_t stored = 0;
  if (GetSettingInt("SpecialCode", "FootnoteType", stored) && stored >= 0 &&
      stored < kConventionCount) {
    oldConvention = newConvention = stored;
  }
  // Convention 3 becomes button 524 in the old group and 504 in the new one; one outside the range
  // becomes the first button.
  oldButton = IDC_FIRST_OLD + ValidConvention(oldConvention);
  newButton = IDC_FIRST_NEW + ValidConvention(newConvention);
  new GroupBox(this, IDC_OLD_GROUP, &oldButton);
  new GroupBox(this, IDC_NEW_GROUP, &newButton);
}

void FootnoteTranslateSelector::SetupWindow() {
  TDialog::SetupWindow();
  // The buttons can be checked only once the base set-up has created them.
  CheckRadioButton(IDC_FIRST_OLD, IDC_LAST_OLD, oldButton);
  CheckRadioButton(IDC_FIRST_NEW, IDC_LAST_NEW, newButton);
  CenterWindow(this);
}

bool RunFootnoteTranslateSelector(platform::TWindow* parent, int* oldConvention,
                                  int* newConvention) {
  FootnoteTranslateSelector dialog(parent, *oldConvention, *newConvention);
  if (dialog.Execute() != platform::IDOK) return false;
  *oldConvention = dialog.GetOldConvention();
  *newConvention = dialog.GetNewConvention();
  return true;
}
