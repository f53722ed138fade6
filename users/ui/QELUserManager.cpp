// The roster dialog and its runner.
#include "users/ui/QELUserManager.h"

#include <string>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/Prompts.h"
#include "platform/ui/TCheckBox.h"
#include "users/PasswordChange.h"
#include "users/UserDatabase.h"
#include "users/UserPassword.h"
#include "users/ui/PasswordBoxes.h"
#include "users/ui/RightsBox.h"
#include "users/ui/UserBoxes.h"
#include "users/ui/UserDataInput.h"

// Choosing or typing in the code, unit or name box looks up a record index in the user database
// and passes it to ShowUser, which brings the other boxes into line and sets shown_, the record
// that Change, Delete and Restore work on. mode_ decides whether the lookups see current or
// deleted users. OpenDatabase must succeed before the dialog is executed, because SetupWindow
// already reads from stream_.
QELUserManager::QELUserManager(platform::TWindow* parent, const char* systemPath)
    : TDialog(parent, IDD_USER_MANAGER), systemPath_(systemPath) {
  codes_ = new ComboBox(this, IDC_CODES, 20);
  units_ = new ComboBox(this, IDC_UNITS, 80);
  names_ = new ComboBox(this, IDC_NAMES, 80);
  rights_ = new ComboBox(this, IDC_RIGHTS, 0);
  new platform::TCheckBox(this, IDC_LIST_DELETED);
  using platform::TMessage;
  Responses.AddNotify(IDC_CODES, platform::CBN_EDITCHANGE,
                      [this](const TMessage&) { CodeTyped(); });
  Responses.AddNotify(IDC_CODES, platform::CBN_SELCHANGE,
                      [this](const TMessage&) { CodeChosen(); });
  Responses.AddNotify(IDC_UNITS, platform::CBN_SELCHANGE,
                      [this](const TMessage&) { UnitChosen(); });
  Responses.AddNotify(IDC_NAMES, platform::CBN_SELCHANGE,
                      [this](const TMessage&) { NameChosen(); });
  Responses.AddCommand(IDC_LIST_DELETED, [this] { ModeToggled(); });
  Responses.AddCommand(IDC_ADD, [this] { Add(); });
  Responses.AddCommand(IDC_CHANGE, [this] { Change(); });
  Responses.AddCommand(IDC_DELETE, [this] { Delete(); });
  Responses.AddCommand(IDC_RESTORE, [this] { Restore(); });
}

QELUserManager::~QELUserManager() { static_cast<void>(stream_.Close()); }

bool QELUserManager::OpenDatabase() { return OpenDatabaseForDialog(systemPath_, stream_); }

void QELUserManager::SetupWindow() {
  TDialog::SetupWindow();
  FillRightsBox(*rights_);
  RefillBoxes();
  CenterWindow(this);
}

// The code and unit boxes of the mode, the first user of the mode shown, the buttons set.
void QELUserManager::RefillBoxes() {
  FillCodes(stream_, *codes_, mode_, true);
  const std::int32_t first = FillUnits(stream_, *units_, mode_);
  // Forgetting the unit makes ShowUser fill the names box again; the names in it may belong to the
  // other mode or be out of date.
  shownUnit_.clear();
  names_->ClearList();
  if (first >= 0) ShowUser(first);
  SetButtons();
}

void QELUserManager::ShowUser(std::int32_t index) {
  UserMain user;
  if (!ReadUserMain(stream_, index, user)) return;
  shown_ = index;
  units_->SelectExact(user.unit.c_str());
  // While the person types a code, the field is left alone, so that the lookup does not overwrite
  // the text being typed.
  if (!codeDrives_) codes_->SetWindowText(user.code.c_str());
  // The names are reloaded only on a change of unit. A caller that has changed the data clears
  // shownUnit_ first to force it.
  if (user.unit != shownUnit_) {
    static_cast<void>(FillNames(stream_, *names_, user.unit.c_str(), mode_, user.name.c_str()));
    shownUnit_ = user.unit;
  }
  names_->SelectExact(user.name.c_str());
  SelectRights(*rights_, user.rights);
  SetDlgItemText(IDC_RECORD, std::to_string(index).c_str());
  // Shows that a password exists, never the password itself.
  SetDlgItemText(IDC_PASSWORD, HasUserPassword(stream_, index) ? PasswordBoxes::kMask : "");
}

void QELUserManager::SetButtons() {
  GetDlgItem(IDC_LIST_DELETED)->EnableWindow(GetDeletedUserCount(stream_) != 0);
  GetDlgItem(IDC_ADD)->EnableWindow(mode_ == USER_CURRENT);
  GetDlgItem(IDC_CHANGE)->EnableWindow(mode_ == USER_CURRENT);
  GetDlgItem(IDC_RESTORE)->EnableWindow(mode_ == USER_DELETED);
}

void QELUserManager::CodeTyped() {
  const std::int32_t index = FindUserByCode(stream_, codes_->GetWindowText().c_str(), mode_);
  // An unfinished or unknown code leaves the user shown so far in place.
  if (index < 0) return;
  codeDrives_ = true;
  ShowUser(index);
  codeDrives_ = false;
}

void QELUserManager::CodeChosen() {
  const int item = codes_->GetSelIndex();
  if (item < 0) return;
  // At CBN_SELCHANGE the edit field still holds the old text, so the chosen item is put there
  // first for CodeTyped to read.
  codes_->SetWindowText(codes_->GetString(item).c_str());
  CodeTyped();
}

void QELUserManager::UnitChosen() {
  const std::string unit = SelectedText(*units_);
  units_->SetWindowText(unit.c_str());
  const std::int32_t first = FillNames(stream_, *names_, unit.c_str(), mode_, "");
  // Set before ShowUser, which would otherwise fill the names a second time for the same unit.
  shownUnit_ = unit;
  if (first >= 0) ShowUser(first);
}

void QELUserManager::NameChosen() {
  const std::string name = SelectedText(*names_);
  std::int32_t index =
      FindUserByUnitAndName(stream_, units_->GetWindowText().c_str(), name.c_str(), mode_);
  // The unit in the box is tried first, as the same name may occur in several units; failing that,
  // the first match in the mode is taken.
  if (index < 0) index = FindUserByName(stream_, name.c_str(), mode_);
  if (index >= 0) ShowUser(index);
}

// Does not call the base class, so confirming leaves the dialog open and applies the box that has
// the focus.
void QELUserManager::CmOk() {
  platform::TWindow* focus = platform::TWindow::GetFocus();
  if (focus == nullptr) return;
  const int id = focus->GetId();
  if (id == IDC_CODES) CodeTyped();
  if (id == IDC_UNITS) UnitChosen();
  if (id == IDC_NAMES) NameChosen();
}

void QELUserManager::ModeToggled() {
  mode_ = mode_ == USER_CURRENT ? USER_DELETED : USER_CURRENT;
  CheckDlgButton(IDC_LIST_DELETED,
                 mode_ == USER_DELETED ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  RefillBoxes();
}

void QELUserManager::Add() {
  // A new person takes over nothing of the one shown but the unit (the people of one unit are
  // entered in turn), and not even that from the administrator; the rights start at the least.
  const std::string unit = shown_ > 0 ? units_->GetWindowText() : std::string();
  UserDataFields fields{unit, "", "", UserRightsQueryOnly};
  PasswordChange change;
  // The count is the index the new record will get: with users 0 to 4 it is 5, and after the
  // append 6 - 1 leads back to it.
  if (!RunUserDataInput(this, GetUserCount(stream_), fields, false, change)) return;
  // Only current users are compared, so a deleted namesake does not stand in the way; Restore
  // makes the same check when that one comes back.
  if (FindUserByUnitAndName(stream_, fields.unit.c_str(), fields.name.c_str(), USER_CURRENT) >= 0) {
    WarningBox("該單位已有同姓名者");
    return;
  }
  const char* password =
      change.action == PasswordAction::Set ? reinterpret_cast<const char*>(change.text.Data()) : "";
  if (!AppendUserRecord(stream_, fields.unit.c_str(), fields.code.c_str(), fields.name.c_str(),
                        fields.rights, password, {}, "")) {
    WarningBox("無法新增使用者");
    return;
  }
  RefillBoxes();
  ShowUser(GetUserCount(stream_) - 1);
}

void QELUserManager::Change() {
  // Record 0 is the administrator; a negative index means that no user has been shown yet.
  if (shown_ == 0) {
    WarningBox("系統管理員不得修改");
    return;
  }
  if (shown_ < 0) return;
  UserMain stored;
  if (!ReadUserMain(stream_, shown_, stored)) return;
  // The input starts from the texts in the roster's boxes, so what was typed over there is carried
  // into it.
  UserDataFields fields{units_->GetWindowText(), codes_->GetWindowText(), names_->GetWindowText(),
                        SelectedRights(*rights_, stored.rights)};
  PasswordChange change;
  if (!RunUserDataInput(this, shown_, fields, HasUserPassword(stream_, shown_), change)) return;
  const std::int32_t same =
      FindUserByUnitAndName(stream_, fields.unit.c_str(), fields.name.c_str(), mode_);
  // Finding the record itself is no clash: with shown_ 4 a result of 4 passes, while 2 is refused.
  if (same >= 0 && same != shown_) {
    WarningBox("同一單位內不能有兩個同姓名的人");
    return;
  }
  if (!WriteUserMain(stream_, shown_, fields.unit.c_str(), fields.code.c_str(), fields.name.c_str(),
                     fields.rights) ||
      !ApplyPasswordChange(stream_, shown_, change)) {
    WarningBox("無法寫入使用者資料");
    return;
  }
  // Kept aside because RefillBoxes shows the first user and so overwrites shown_.
  const std::int32_t changed = shown_;
  RefillBoxes();
  shownUnit_.clear();
  ShowUser(changed);
}

void QELUserManager::Delete() {
  if (shown_ == 0) {
    WarningBox("系統管理員不得刪除");
    return;
  }
  if (shown_ < 0) return;
  // Removal has two stages: a current user is first marked as deleted and can be restored, and a
  // deleted one is purged for good after a confirmation.
  if (mode_ == USER_CURRENT) {
    static_cast<void>(DeleteUserRecord(stream_, shown_));
  } else {
    if (!AskOkCancel(this, "是否永久刪除該使用人員？", false)) return;
    static_cast<void>(PurgeUserRecord(stream_, shown_));
  }
  RefillAfterRemoval();
}

void QELUserManager::Restore() {
  if (shown_ < 0) return;
  UserMain user;
  if (!ReadUserMain(stream_, shown_, user)) return;
  if (FindUserByUnitAndName(stream_, user.unit.c_str(), user.name.c_str(), USER_CURRENT) >= 0) {
    WarningBox("該單位已有同姓名者");
    return;
  }
  static_cast<void>(RestoreUserRecord(stream_, shown_));
  RefillAfterRemoval();
}

void QELUserManager::RefillAfterRemoval() {
  const std::string unit = shownUnit_;
  FillCodes(stream_, *codes_, mode_, true);
  std::int32_t first = FillNames(stream_, *names_, unit.c_str(), mode_, "");
  // Stays in the unit while it still has people in this mode; once it is empty, the units are
  // filled again and their first user is taken.
  if (first < 0) first = FillUnits(stream_, *units_, mode_);
  // With no deleted users left, SetButtons would disable the check box and the person could not
  // leave the deleted mode, so the dialog switches back by itself.
  if (mode_ == USER_DELETED && GetDeletedUserCount(stream_) == 0) {
    mode_ = USER_CURRENT;
    CheckDlgButton(IDC_LIST_DELETED, platform::BF_UNCHECKED);
    RefillBoxes();
    return;
  }
  shownUnit_.clear();
  if (first >= 0) ShowUser(first);
  SetButtons();
}

void RunQELUserManager(platform::TWindow* parent, const char* systemPath) {
  QELUserManager dialog(parent, systemPath);
  if (dialog.OpenDatabase()) static_cast<void>(dialog.Execute());
}
