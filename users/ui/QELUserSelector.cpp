// The user picker and its runner. Nothing of the password is read into the dialog: the
// typed text is checked against the record after the user confirmed the choice.
#include "users/ui/QELUserSelector.h"

#include <string>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "users/UserDatabase.h"
#include "users/ui/UserBoxes.h"

// The three boxes are views of one user, shown_. Each handler looks up a record from its own box
// and passes it to ShowUser, which brings the other boxes into line.
QELUserSelector::QELUserSelector(platform::TWindow* parent, const char* systemPath,
                                 std::int32_t index, const LoginPrompts& prompts)
    : TDialog(parent, IDD_USER_SELECTOR),
      systemPath_(systemPath),
      shown_(index),
      prompts_(prompts) {
  codes_ = new ComboBox(this, IDC_CODES, 20);
  units_ = new ComboBox(this, IDC_UNITS, 80);
  names_ = new ComboBox(this, IDC_NAMES, 80);
  Responses.AddNotify(IDC_CODES, platform::CBN_EDITCHANGE,
                      [this](const platform::TMessage&) { CodeTyped(); });
  Responses.AddNotify(IDC_CODES, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { CodeChosen(); });
  Responses.AddNotify(IDC_UNITS, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { UnitChosen(); });
  Responses.AddNotify(IDC_NAMES, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { NameChosen(); });
}

QELUserSelector::~QELUserSelector() { static_cast<void>(stream_.Close()); }

bool QELUserSelector::OpenDatabase() { return OpenDatabaseForDialog(systemPath_, stream_); }

void QELUserSelector::SetupWindow() {
  TDialog::SetupWindow();
  FillCodes(stream_, *codes_, USER_CURRENT, false);
  static_cast<void>(FillUnits(stream_, *units_, USER_CURRENT));
  // The range is tested first, so IsUserDeleted is asked only about an index below the count.
  if (shown_ < 0 || shown_ >= GetUserCount(stream_) || IsUserDeleted(stream_, shown_)) shown_ = 0;
  ShowUser(shown_, false);
  CenterWindow(this);
}

// Makes the record the shown user and matches unit, name, code and number to it. With `fromCodes`
// the code box is left alone, as rewriting it would disturb the text being typed. A record that
// cannot be read changes nothing.
void QELUserSelector::ShowUser(std::int32_t index, bool fromCodes) {
  UserMain user;
  if (!ReadUserMain(stream_, index, user)) return;
  shown_ = index;
  units_->SelectExact(user.unit.c_str());
  // The names are listed again only when the unit differs from the one they were filled for.
  if (user.unit != shownUnit_) {
    static_cast<void>(FillNames(stream_, *names_, user.unit.c_str(), USER_CURRENT, ""));
    shownUnit_ = user.unit;
  }
  names_->SelectExact(user.name.c_str());
  if (!fromCodes) codes_->SetWindowText(user.code.c_str());
  SetDlgItemText(IDC_RECORD, std::to_string(index).c_str());
}

// Runs at each keystroke. While the text matches no current user, the previous one stays shown and
// is the one OK would confirm.
void QELUserSelector::CodeTyped() {
  const std::int32_t index = FindUserByCode(stream_, codes_->GetWindowText().c_str(), USER_CURRENT);
  if (index >= 0) ShowUser(index, true);
}

void QELUserSelector::CodeChosen() {
  const int item = codes_->GetSelIndex();
  if (item < 0) return;
  // During the selection notice the edit part still holds the old text, so the chosen item is
  // copied there before CodeTyped reads it.
  codes_->SetWindowText(codes_->GetString(item).c_str());
  CodeTyped();
}

void QELUserSelector::UnitChosen() {
  const std::string unit = SelectedText(*units_);
  const std::int32_t first = FillNames(stream_, *names_, unit.c_str(), USER_CURRENT, "");
  // Set before ShowUser, which would otherwise fill the same names a second time.
  shownUnit_ = unit;
  if (first >= 0) ShowUser(first, false);
}

void QELUserSelector::NameChosen() {
  const std::string name = SelectedText(*names_);
  // Two units may have users of the same name, so the selected unit is searched first; the name
  // alone is tried only when that finds nobody.
  std::int32_t index =
      FindUserByUnitAndName(stream_, SelectedText(*units_).c_str(), name.c_str(), USER_CURRENT);
  if (index < 0) index = FindUserByName(stream_, name.c_str(), USER_CURRENT);
  if (index >= 0) ShowUser(index, false);
}

SignInAnswer QELUserSelector::CheckPassword() { return CheckSignIn(stream_, shown_, prompts_); }

bool RunQELUserSelector(platform::TWindow* parent, const char* systemPath, std::int32_t& index,
                        const LoginPrompts& prompts) {
  // The password box never opens over the picker: typing meant for one must not land in the
  // other.
  for (;;) {
    // Each round builds a new dialog and starts it on `index`, the user confirmed in the round
    // before.
    QELUserSelector dialog(parent, systemPath, index, prompts);
    if (!dialog.OpenDatabase() || dialog.Execute() != platform::IDOK) return false;
    // Stored before the password is checked, so after a cancel in a later round `index` holds the
    // last confirmed user although the result is false.
    index = dialog.GetIndex();
    if (dialog.CheckPassword() == SignInAnswer::Accepted) return true;
  }
}
