// A file manager's dialog: its controls, the list and its conditions, the button states and
// the closing.
#include "shell/ui/FileManagerWindow.h"

#include <utility>

#include "base/PathName.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "base/ui/NoteFocus.h"
#include "platform/ui/TCheckBox.h"
#include "platform/ui/WindowMessages.h"
#include "shell/ManagerCondition.h"

namespace {

// The condition boxes' texts, as the condition takes them (a buffer of 80).
constexpr unsigned kConditionSize = 80;

// The index of a field among the document fields, which chooses the value box's texts; -1
// for a field they do not hold.
int DocumentFieldIndex(const std::string& field) {
  for (int i = 0; i < ManagerCondition::kFieldCount; ++i) {
    if (field == ManagerCondition::kFields[i]) return i;
  }
  return -1;
}

}  // namespace

FileManagerWindow::FileManagerWindow(platform::TWindow* parent, int resourceId,
                                     const FileManagerControls& ids, const FileManagerTexts& texts,
                                     std::unique_ptr<FileManagerCore> core)
    : TDialog(parent, resourceId), ids_(ids), texts_(texts), core_(std::move(core)) {
  core_->SetParent(this);
  new EditBox(this, ids_.directories, PathSize);
  new EditBox(this, ids_.backupDirectories, PathSize);
  list_ = new ListBox(this, ids_.list);
  new platform::TCheckBox(this, ids_.useInternalName);
  for (int i = 0; i < FileManagerCore::kConditionCount; ++i) {
    new ComboBox(this, FieldId(i), kConditionSize);
    new ComboBox(this, ValueId(i), kConditionSize);
  }
  ConnectControls();
  ConnectOperations();
}

FileManagerWindow::~FileManagerWindow() = default;

void FileManagerWindow::ConnectControls() {
  using platform::TMessage;
  Responses.AddNotify(ids_.directories, platform::EN_CHANGE,
                      [this](const TMessage&) { DirectoriesChanged(); });
  Responses.AddNotify(ids_.backupDirectories, platform::EN_CHANGE,
                      [this](const TMessage&) { BackupDirectoriesChanged(); });
  Responses.AddNotify(ids_.list, platform::LBN_DBLCLK,
                      [this](const TMessage&) { OpenCaretEntry(); });
  for (int i = 0; i < FileManagerCore::kConditionCount; ++i) {
    Responses.AddNotify(FieldId(i), platform::CBN_SELCHANGE,
                        [this, i](const TMessage&) { FieldChosen(i); });
    Responses.AddNotify(ValueId(i), platform::CBN_SELCHANGE,
                        [this, i](const TMessage&) { ValueChosen(i); });
  }
  TrackBrowseTarget(ids_.directories, 0);
  TrackBrowseTarget(ids_.backupDirectories, 1);
}

void FileManagerWindow::OnOperation(int id, std::function<void()> operation,
                                    std::vector<int> entries) {
  auto run = [this, operation = std::move(operation)] {
    operation();
    core_->GetManagedFile().Clear();
  };
  if (entries.empty()) {
    Responses.AddCommand(id, std::move(run));
  } else {
    AddOkCommand(id, std::move(entries), std::move(run));
  }
}

std::vector<int> FileManagerWindow::SearchEntries() const {
  std::vector<int> entries{ids_.directories};
  for (int i = 0; i < FileManagerCore::kConditionCount; ++i) {
    entries.push_back(FieldId(i));
    entries.push_back(ValueId(i));
  }
  return entries;
}

void FileManagerWindow::ConnectOperations() {
  const std::pair<int, void (FileManagerWindow::*)()> operations[] = {
      {ids_.edit, &FileManagerWindow::Edit},
      {ids_.print, &FileManagerWindow::Print},
      {ids_.rename, &FileManagerWindow::Rename},
      {ids_.browse, &FileManagerWindow::Browse},
      {ids_.remove, &FileManagerWindow::Delete},
      {ids_.undelete, &FileManagerWindow::Undelete},
      {ids_.copy, &FileManagerWindow::Copy},
      {ids_.move, &FileManagerWindow::Move},
      {ids_.setPassword, &FileManagerWindow::SetPassword},
      {ids_.removePassword, &FileManagerWindow::RemovePassword},
      {ids_.readOnly, &FileManagerWindow::SetReadOnly},
      {ids_.writable, &FileManagerWindow::SetWritable},
      {ids_.settings, &FileManagerWindow::SetUndeleteCount},
      {ids_.useInternalName, &FileManagerWindow::ToggleInternalName},
      {ids_.send, &FileManagerWindow::Send}};
  for (const auto& [id, operation] : operations)
    OnOperation(id, [this, operation] { (this->*operation)(); });
  // These take what was typed: a '?' in place of a character Big5 lacks would search for
  // another text, or name another folder.
  OnOperation(
      ids_.search, [this] { FillList(); }, SearchEntries());
  OnOperation(ids_.backup, [this] { BackUp(); }, {ids_.backupDirectories});
  OnOperation(ids_.restore, [this] { Restore(); }, {ids_.backupDirectories});
  Responses.AddCommand(ids_.selectAll, [this] { list_->SelectAll(); });
  Responses.AddCommand(ids_.unselectAll, [this] { list_->UnselectAll(); });
  Responses.AddCommand(ids_.close, [this] { CmOk(); });
  // The send menu's choice is read where the menu opened; its command ends here rather than
  // reaching a window above the dialog.
  for (unsigned id = kSendMenuTitle; id <= kSendDispatchData; ++id) Responses.AddCommand(id, [] {});
}

// The edit's own focus handling stays; the dialog only notes which edit 瀏覽 fills.
void FileManagerWindow::TrackBrowseTarget(int id, int target) {
  NoteFocus(GetDlgItem(id), [this, target] { browseTarget_ = target; });
}

void FileManagerWindow::SetupWindow() {
  TDialog::SetupWindow();
  CheckDlgButton(ids_.useInternalName, core_->UsesInternalName() ? 1 : 0);
  SetDlgItemText(ids_.directories, core_->GetDirectories().c_str());
  SetDlgItemText(ids_.backupDirectories, core_->GetBackupDirectories().c_str());
  browseTarget_ = 0;
  ready_ = true;
  FillList();
  UpdateButtons();
  FillFieldBoxes();
  CenterWindow(this);
}

void FileManagerWindow::FillFieldBoxes() {
  for (int i = 0; i < FileManagerCore::kConditionCount; ++i) {
    ComboBox& box = FieldBox(i);
    for (const char* field : texts_.fields) box.AddString(field);
    box.SetSelIndex(0);
  }
}

// Condition 1 has the highest ids.
int FileManagerWindow::FieldId(int condition) const {
  return ids_.firstField + FileManagerCore::kConditionCount - 1 - condition;
}

int FileManagerWindow::ValueId(int condition) const {
  return ids_.firstValue + FileManagerCore::kConditionCount - 1 - condition;
}

ComboBox& FileManagerWindow::FieldBox(int condition) const {
  return *static_cast<ComboBox*>(GetDlgItem(FieldId(condition)));
}

ComboBox& FileManagerWindow::ValueBox(int condition) const {
  return *static_cast<ComboBox*>(GetDlgItem(ValueId(condition)));
}

// The value box offers the texts of the chosen field and keeps what was typed in it.
void FileManagerWindow::FieldChosen(int condition) {
  ComboBox& field = FieldBox(condition);
  ComboBox& value = ValueBox(condition);
  const int chosen = field.GetSelIndex();
  if (chosen < 0) return;
  const std::string text = field.GetString(chosen);
  field.SetWindowText(text.c_str());
  const std::string kept = value.GetWindowText();
  value.ClearList();
  for (const std::string& offered :
       ManagerCondition::ValueList(DocumentFieldIndex(text), core_->GetKeywords()))
    value.AddString(offered.c_str());
  value.SetWindowText(kept.c_str());
}

void FileManagerWindow::ValueChosen(int condition) {
  ComboBox& value = ValueBox(condition);
  const int chosen = value.GetSelIndex();
  if (chosen >= 0) value.SetWindowText(value.GetString(chosen).c_str());
}

void FileManagerWindow::FillList() {
  for (int i = 0; i < FileManagerCore::kConditionCount; ++i) {
    core_->SetCondition(i, FieldBox(i).GetWindowText().c_str(),
                        ValueBox(i).GetWindowText().c_str());
  }
  list_->ClearList();
  for (const std::string& entry : core_->FillList()) list_->AddString(entry.c_str());
  SetDlgItemText(ids_.leftOut, core_->LeftOutNote().c_str());
}

void FileManagerWindow::UpdateButtons() {
  const bool backUp = core_->CanBackUp();
  for (const int id : {ids_.backup, ids_.restore}) {
    if (platform::TWindow* button = GetDlgItem(id)) button->EnableWindow(backUp);
  }
  if (platform::TWindow* button = GetDlgItem(ids_.undelete))
    button->EnableWindow(core_->CanUndelete());
}

FileManagerCore::Selection FileManagerWindow::Selected() const {
  FileManagerCore::Selection selected;
  for (const int index : list_->GetSelIndexes()) selected.push_back(list_->GetString(index));
  return selected;
}

bool FileManagerWindow::CanClose() { return closable_ && TDialog::CanClose(); }

void FileManagerWindow::CmOk() {
  if (CanClose()) CloseWindow(platform::IDOK);
}

void FileManagerWindow::CmCancel() {
  if (CanClose()) CloseWindow(platform::IDCANCEL);
}

void FileManagerWindow::SetSendContext(const char* typingRoom, const char* userName) {
  char absolute[PathSize];
  AbsoluteDirectoryList(typingRoom != nullptr ? typingRoom : "", absolute);
  typingRoom_ = absolute;
  userName_ = userName != nullptr ? userName : "";
}
