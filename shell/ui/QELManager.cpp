// The document file manager's dialog: its controls, the list and its conditions, the button
// states and the closing.
#include "shell/ui/QELManager.h"

#include <utility>

#include "base/PathName.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "base/ui/NoteFocus.h"
#include "docfile/QELFileData.h"
#include "platform/ui/TCheckBox.h"
#include "platform/ui/WindowMessages.h"

namespace {

// The condition boxes' texts, as the condition takes them (a buffer of 80).
constexpr unsigned kConditionSize = 80;

}  // namespace

QELManager::QELManager(platform::TWindow* parent, std::unique_ptr<QELManagerCore> core)
    : TDialog(parent, IDD_MANAGER), core_(std::move(core)) {
  core_->SetParent(this);
  new EditBox(this, IDC_DIRECTORIES, PathSize);
  new EditBox(this, IDC_BACKUP_DIRECTORIES, PathSize);
  list_ = new ListBox(this, IDC_LIST);
  new platform::TCheckBox(this, IDC_USE_INTERNAL_NAME);
  for (int i = 0; i < QELManagerCore::kConditionCount; ++i) {
    new ComboBox(this, FieldId(i), kConditionSize);
    new ComboBox(this, ValueId(i), kConditionSize);
  }
  ConnectControls();
  ConnectOperations();
}

QELManager::~QELManager() = default;

void QELManager::ConnectControls() {
  using platform::TMessage;
  Responses.AddNotify(IDC_DIRECTORIES, platform::EN_CHANGE,
                      [this](const TMessage&) { DirectoriesChanged(); });
  Responses.AddNotify(IDC_BACKUP_DIRECTORIES, platform::EN_CHANGE,
                      [this](const TMessage&) { BackupDirectoriesChanged(); });
  Responses.AddNotify(IDC_LIST, platform::LBN_DBLCLK,
                      [this](const TMessage&) { OpenCaretEntry(); });
  for (int i = 0; i < QELManagerCore::kConditionCount; ++i) {
    Responses.AddNotify(FieldId(i), platform::CBN_SELCHANGE,
                        [this, i](const TMessage&) { FieldChosen(i); });
    Responses.AddNotify(ValueId(i), platform::CBN_SELCHANGE,
                        [this, i](const TMessage&) { ValueChosen(i); });
  }
  TrackBrowseTarget(IDC_DIRECTORIES, 0);
  TrackBrowseTarget(IDC_BACKUP_DIRECTORIES, 1);
}

// Every operation is followed by an empty scratch document, whatever it did with it.
void QELManager::OnOperation(int id, void (QELManager::*operation)()) {
  Responses.AddCommand(id, [this, operation] {
    (this->*operation)();
    core_->GetScratch().Clear();
  });
}

void QELManager::ConnectOperations() {
  OnOperation(IDC_EDIT, &QELManager::Edit);
  OnOperation(IDC_PRINT, &QELManager::Print);
  OnOperation(IDC_RENAME, &QELManager::Rename);
  OnOperation(IDC_BROWSE, &QELManager::Browse);
  OnOperation(IDC_SEARCH, &QELManager::FillList);
  OnOperation(IDC_BACKUP, &QELManager::BackUp);
  OnOperation(IDC_RESTORE, &QELManager::Restore);
  OnOperation(IDC_DELETE, &QELManager::Delete);
  OnOperation(IDC_UNDELETE, &QELManager::Undelete);
  OnOperation(IDC_COPY, &QELManager::Copy);
  OnOperation(IDC_MOVE, &QELManager::Move);
  OnOperation(IDC_SET_PASSWORD, &QELManager::SetPassword);
  OnOperation(IDC_REMOVE_PASSWORD, &QELManager::RemovePassword);
  OnOperation(IDC_READ_ONLY, &QELManager::SetReadOnly);
  OnOperation(IDC_WRITABLE, &QELManager::SetWritable);
  OnOperation(IDC_SETTINGS, &QELManager::SetUndeleteCount);
  OnOperation(IDC_USE_INTERNAL_NAME, &QELManager::ToggleInternalName);
  OnOperation(IDC_SEND, &QELManager::Send);
  OnOperation(IDC_CONVERT, &QELManager::Convert);
  Responses.AddCommand(IDC_SELECT_ALL, [this] { list_->SelectAll(); });
  Responses.AddCommand(IDC_UNSELECT_ALL, [this] { list_->UnselectAll(); });
  Responses.AddCommand(IDC_CLOSE, [this] { CmOk(); });
  // The send menu's choice is read where the menu opened; its command ends here rather than
  // reaching a window above the dialog.
  for (unsigned id = kSendMenuTitle; id <= kSendDispatchData; ++id) Responses.AddCommand(id, [] {});
}

// The edit's own focus handling stays; the dialog only notes which edit 瀏覽 fills.
void QELManager::TrackBrowseTarget(int id, int target) {
  NoteFocus(GetDlgItem(id), [this, target] { browseTarget_ = target; });
}

void QELManager::SetupWindow() {
  TDialog::SetupWindow();
  CheckDlgButton(IDC_USE_INTERNAL_NAME, core_->UsesInternalName() ? 1 : 0);
  if (core_->GetExtension() == "nod") ShowTemplateTexts();
  SetDlgItemText(IDC_DIRECTORIES, core_->GetDirectories().c_str());
  SetDlgItemText(IDC_BACKUP_DIRECTORIES, core_->GetBackupDirectories().c_str());
  browseTarget_ = 0;
  ready_ = true;
  FillList();
  UpdateButtons();
  FillFieldBoxes();
  CenterWindow(this);
}

void QELManager::ShowTemplateTexts() {
  SetCaption("新公文樣版管理");
  SetDlgItemText(IDC_LIST_LABEL, "現有樣版");
  SetDlgItemText(IDC_DIRECTORIES_LABEL, "樣版目錄：");
  SetDlgItemText(IDC_CONVERT, "重置");
}

void QELManager::FillFieldBoxes() {
  for (int i = 0; i < QELManagerCore::kConditionCount; ++i) {
    ComboBox& box = FieldBox(i);
    for (const char* field : ManagerCondition::kFields) box.AddString(field);
    box.SetSelIndex(0);
  }
}

// Condition 1 has the highest ids.
int QELManager::FieldId(int condition) {
  return IDC_FIRST_FIELD + QELManagerCore::kConditionCount - 1 - condition;
}

int QELManager::ValueId(int condition) {
  return IDC_FIRST_VALUE + QELManagerCore::kConditionCount - 1 - condition;
}

ComboBox& QELManager::FieldBox(int condition) const {
  return *static_cast<ComboBox*>(GetDlgItem(FieldId(condition)));
}

ComboBox& QELManager::ValueBox(int condition) const {
  return *static_cast<ComboBox*>(GetDlgItem(ValueId(condition)));
}

// The value box offers the texts of the chosen field and keeps what was typed in it.
void QELManager::FieldChosen(int condition) {
  ComboBox& field = FieldBox(condition);
  ComboBox& value = ValueBox(condition);
  const int chosen = field.GetSelIndex();
  if (chosen < 0) return;
  field.SetWindowText(field.GetString(chosen).c_str());
  const std::string kept = value.GetWindowText();
  value.ClearList();
  for (const std::string& text : ManagerCondition::ValueList(chosen, core_->GetKeywords()))
    value.AddString(text.c_str());
  value.SetWindowText(kept.c_str());
}

void QELManager::ValueChosen(int condition) {
  ComboBox& value = ValueBox(condition);
  const int chosen = value.GetSelIndex();
  if (chosen >= 0) value.SetWindowText(value.GetString(chosen).c_str());
}

void QELManager::FillList() {
  for (int i = 0; i < QELManagerCore::kConditionCount; ++i) {
    core_->SetCondition(i, FieldBox(i).GetWindowText().c_str(),
                        ValueBox(i).GetWindowText().c_str());
  }
  list_->ClearList();
  for (const std::string& entry : core_->FillList()) list_->AddString(entry.c_str());
}

void QELManager::UpdateButtons() {
  const bool backUp = core_->CanBackUp();
  for (const int id : {IDC_BACKUP, IDC_RESTORE}) {
    if (platform::TWindow* button = GetDlgItem(id)) button->EnableWindow(backUp);
  }
  if (platform::TWindow* button = GetDlgItem(IDC_UNDELETE))
    button->EnableWindow(core_->CanUndelete());
}

QELManagerCore::Selection QELManager::Selected() const {
  QELManagerCore::Selection selected;
  for (const int index : list_->GetSelIndexes()) selected.push_back(list_->GetString(index));
  return selected;
}

bool QELManager::CanClose() { return closable_ && TDialog::CanClose(); }

void QELManager::CmOk() {
  if (CanClose()) CloseWindow(platform::IDOK);
}

void QELManager::CmCancel() {
  if (CanClose()) CloseWindow(platform::IDCANCEL);
}

void QELManager::SetSendContext(const char* typingRoom, const char* userName) {
  char absolute[PathSize];
  AbsoluteDirectoryList(typingRoom != nullptr ? typingRoom : "", absolute);
  typingRoom_ = absolute;
  userName_ = userName != nullptr ? userName : "";
}

void RunQELManager(platform::TWindow* parent, const char* directories,
                   const char* backupDirectories, const char* typingRoom, const char* systemPath,
                   const char* userCode, const char* userName, const char* extension) {
  QELManager dialog(parent, std::make_unique<QELManagerCore>(directories, backupDirectories,
                                                             systemPath, userCode, extension));
  dialog.SetSendContext(typingRoom, userName);
  static_cast<void>(dialog.Execute());
}
