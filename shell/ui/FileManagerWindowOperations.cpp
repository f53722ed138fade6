// A file manager's buttons: each reads the selection, asks what it must ask and
// hands the rest to the windowless manager, then refills the list where files changed.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "base/PathName.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "base/UnconvertibleArgument.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EncryptSelector.h"
#include "base/ui/FileRestorer.h"
#include "base/ui/FileUndeleter.h"
#include "base/ui/IntegerInput.h"
#include "base/ui/ListBox.h"
#include "base/ui/ReFileName.h"
#include "base/ui/StringInput.h"
#include "shell/RunContext.h"
#include "shell/ui/FileManagerWindow.h"

namespace {

// The new title of a copy: 80 bytes with its zero.
constexpr int kTitleSize = 81;

std::string Formatted(const char* format, const std::string& text) {
  char out[512];
  std::snprintf(out, sizeof out, format, text.c_str());
  return out;
}

}  // namespace

// --- opening ----------------------------------------------------------------------------------

void FileManagerWindow::OpenEntry(const std::string& entry) {
  std::string path;
  if (core_->LocateEntry(entry, path)) OpenFile(path, FileManagerCore::EntryText(entry));
}

void FileManagerWindow::OpenSelected(const FileManagerCore::Selection& entries) {
  for (const std::string& entry : entries) OpenEntry(entry);
}

void FileManagerWindow::Edit() {
  const FileManagerCore::Selection selected = Selected();
  if (core_->CheckSelection(selected)) OpenSelected(selected);
}

// The windows open in the mode that prints their files and closes; the mode is the run's
// again afterwards.
void FileManagerWindow::Print() {
  const FileManagerCore::Selection selected = Selected();
  if (!core_->CheckSelection(selected)) return;
  const std::int32_t rights = std::exchange(CurrentRun().UserRights, kPrintRights);
  OpenSelected(selected);
  CurrentRun().UserRights = rights;
}

void FileManagerWindow::OpenCaretEntry() {
  const int caret = list_->GetCaretIndex();
  if (caret >= 0 && caret < list_->GetCount()) OpenEntry(list_->GetString(caret));
  core_->GetManagedFile().Clear();
}

// --- names and directories ----------------------------------------------------------------------

void FileManagerWindow::Rename() {
  core_->Rename(Selected(), [this](std::string& title, std::string& fileName) {
    return RunReFileName(this, title, fileName);
  });
  FillList();
}

void FileManagerWindow::Browse() {
  const int id = browseTarget_ == 0 ? ids_.directories : ids_.backupDirectories;
  char directory[PathSize];
  AbsoluteDirectoryList(GetDlgItemText(id).c_str(), directory);
  const std::string caption =
      Formatted(browseTarget_ == 0 ? "選擇%s目錄" : "選擇%s備份目錄", core_->GetKindName());
  // The edit's text change takes the choice.
  if (SelectDirectory(this, directory, caption.c_str())) SetDlgItemText(id, directory);
}

void FileManagerWindow::DirectoriesChanged() {
  if (!ready_) return;
  // A folder list Big5 cannot write is not taken, and the line under the list says why; the
  // list stays that of the folders taken before, as for a list that names no folder.
  const platform::TWindow* box = GetDlgItem(ids_.directories);
  if (box != nullptr && !box->WindowTextConverts()) {
    std::string note = UnconvertibleNameRefusal(box->GetWindowText());
    std::erase(note, '\n');  // one line under the list
    SetDlgItemText(ids_.leftOut, note.c_str());
    return;
  }
  if (!core_->SetDirectories(GetDlgItemText(ids_.directories).c_str())) return;
  FillList();
  UpdateButtons();
}

void FileManagerWindow::BackupDirectoriesChanged() {
  if (!ready_) return;
  // Not taken while Big5 cannot write it: 備份 and 取回 then refuse it by name.
  const platform::TWindow* box = GetDlgItem(ids_.backupDirectories);
  if (box != nullptr && !box->WindowTextConverts()) return;
  core_->SetBackupDirectories(GetDlgItemText(ids_.backupDirectories).c_str());
  UpdateButtons();
}

void FileManagerWindow::ToggleInternalName() {
  core_->SetUseInternalName(IsDlgButtonChecked(ids_.useInternalName) != 0);
  FillList();
}

// --- backups and generations --------------------------------------------------------------------

void FileManagerWindow::BackUp() { core_->BackUp(Selected()); }

void FileManagerWindow::Restore() {
  if (!core_->CheckBackupDirectories()) return;
  RunFileRestorer(this, core_->GetDirectories().c_str(), core_->GetBackupDirectories().c_str(),
                  core_->GetPattern().c_str(), core_->GetKindName());
  FillList();
}

// Entries that fail their password check are deselected; the others go into generations.
void FileManagerWindow::Delete() {
  const std::vector<int> lines = list_->GetSelIndexes();
  const FileManagerCore::Selection selected = Selected();
  const std::vector<std::size_t> failed = core_->Delete(selected);
  for (const std::size_t index : failed) list_->SetSel(lines[index], false);
  if (selected.empty() || failed.size() == selected.size()) return;
  FillList();
  UpdateButtons();
}

void FileManagerWindow::Undelete() {
  RunFileUndeleter(this, core_->GetDirectories().c_str(), core_->GetPattern().c_str(),
                   core_->GetKindName());
  FillList();
  UpdateButtons();
}

void FileManagerWindow::SetUndeleteCount() {
  std::int32_t count = core_->GetUndeleteCount();
  if (!InputInteger(this, count, 0, FileManagerCore::kMaxUndelete, texts_.undeleteLabel, "",
                    texts_.undeleteCaption))
    return;
  core_->SetUndeleteCount(count);
  UpdateButtons();
}

// --- copy and move ------------------------------------------------------------------------------

std::string FileManagerWindow::CopyTargetStart() const {
  StringList directories;
  const bool split = SplitDirectoryList(core_->GetDirectories().c_str(), directories) &&
                     directories.GetCount() > 0;
  return split ? directories.GetAt(0) : "";
}

bool FileManagerWindow::ChooseTarget(std::string start, std::string& target) {
  char directory[PathSize];
  StrCopyBounded(start.c_str(), directory, PathSize);
  if (!SelectDirectory(this, directory, nullptr)) return false;
  target = directory;
  return true;
}

void FileManagerWindow::Copy() {
  const FileManagerCore::Selection selected = Selected();
  std::string target;
  if (!core_->CheckSelection(selected) || !ChooseTarget(CopyTargetStart(), target)) return;
  core_->CopyTo(selected, target.c_str(), [this](const std::string& entry, std::string& title) {
    char buffer[kTitleSize];
    StrCopyBounded(title.c_str(), buffer, kTitleSize);
    const std::string note = Formatted(texts_.copyNote, entry);
    if (!InputString(this, texts_.copyLabel, buffer, kTitleSize, note.c_str())) return false;
    title = buffer;
    return true;
  });
  FillList();
}

// Moving starts in the first of the manager's directories.
void FileManagerWindow::Move() {
  const FileManagerCore::Selection selected = Selected();
  std::string target;
  if (!core_->CheckSelection(selected) ||
      !ChooseTarget(FileManagerWindow::CopyTargetStart(), target))
    return;
  core_->MoveTo(selected, target.c_str());
  FillList();
}

// --- password, private bit, read-only
// -------------------------------------------------------------

void FileManagerWindow::SetPassword() {
  const FileManagerCore::Selection selected = Selected();
  if (!core_->CheckSelection(selected)) return;
  int privateFlag = 0;
  char password[EncryptSelector::kPasswordSize] = "";
  if (RunEncryptSelector(this, privateFlag, password))
    core_->SetProtection(selected, privateFlag != 0, password);
  std::fill(password, password + sizeof password, '\0');
  FillList();
}

void FileManagerWindow::RemovePassword() {
  core_->RemoveProtection(Selected());
  FillList();
}

void FileManagerWindow::SetReadOnly() {
  core_->SetReadOnly(Selected(), true);
  FillList();
}

void FileManagerWindow::SetWritable() {
  core_->SetReadOnly(Selected(), false);
  FillList();
}
