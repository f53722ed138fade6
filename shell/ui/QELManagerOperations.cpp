// The document file manager's buttons: each reads the selection, asks what it must ask and
// hands the rest to the windowless manager, then refills the list where files changed.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "base/PathName.h"
#include "base/StringUtil.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EncryptSelector.h"
#include "base/ui/FileRestorer.h"
#include "base/ui/FileUndeleter.h"
#include "base/ui/IntegerInput.h"
#include "base/ui/ListBox.h"
#include "base/ui/ReFileName.h"
#include "base/ui/StringInput.h"
#include "docfile/QELFileData.h"
#include "editor/ui/EditorHost.h"
#include "shell/RunContext.h"
#include "shell/ui/QELManager.h"

namespace {

// The new title of a copy: 80 bytes with its zero.
constexpr int kTitleSize = 81;

// The format must hold exactly one %s and no other conversion, since one argument is passed:
// "選擇%s目錄" with 文件 gives 選擇文件目錄. The result has at most 511 bytes; snprintf cuts what is longer.
std::string Formatted(const char* format, const std::string& text) {
  char out[512];
  std::snprintf(out, sizeof out, format, text.c_str());
  return out;
}

}  // namespace

// --- opening ----------------------------------------------------------------------------------

void QELManager::OpenEntry(const std::string& entry) {
  std::string path;
  // An entry that cannot be located is passed over, and OpenSelected goes on with the next one.
  if (!core_->LocateEntry(entry, path)) return;
  const int type =
      core_->GetExtension() == "nod" ? EditorHost::kTemplateType : EditorHost::kDocumentType;
  EditorHost::Current().OpenDocumentWindow(type, path.c_str(),
                                           QELManagerCore::EntryText(entry).c_str(), 0, "");
}

void QELManager::OpenSelected(const QELManagerCore::Selection& entries) {
  for (const std::string& entry : entries) OpenEntry(entry);
}

void QELManager::Edit() {
  const QELManagerCore::Selection selected = Selected();
  if (core_->CheckSelection(selected)) OpenSelected(selected);
}

// The windows open in the mode that shows documents for printing; the mode is the run's
// again afterwards.
void QELManager::Print() {
  const QELManagerCore::Selection selected = Selected();
  if (!core_->CheckSelection(selected)) return;
  // The rights are shared by the whole run, so a return added between this exchange and the line
  // that puts them back would leave the run in print mode.
  const std::int32_t rights = std::exchange(CurrentRun().UserRights, kPrintRights);
  OpenSelected(selected);
  CurrentRun().UserRights = rights;
}

void QELManager::OpenCaretEntry() {
  const int caret = list_->GetCaretIndex();
  if (caret >= 0 && caret < list_->GetCount()) OpenEntry(list_->GetString(caret));
  core_->GetScratch().Clear();
}

// --- names and directories ----------------------------------------------------------------------

void QELManager::Rename() {
  // The core calls back with its title and file name by reference, so the dialog edits them in
  // place and its result tells the core whether to go on.
  core_->Rename(Selected(), [this](std::string& title, std::string& fileName) {
    return RunReFileName(this, title, fileName);
  });
  FillList();
}

void QELManager::Browse() {
  // Zero stands for the document directories; other values mean the backup directories. The
  // caption below follows the same test.
  const int id = browseTarget_ == 0 ? IDC_DIRECTORIES : IDC_BACKUP_DIRECTORIES;
  char directory[PathSize];
  AbsoluteDirectoryList(GetDlgItemText(id).c_str(), directory);
  const std::string caption =
      Formatted(browseTarget_ == 0 ? "選擇%s目錄" : "選擇%s備份目錄", core_->GetKindName());
  // The edit's text change takes the choice.
  if (SelectDirectory(this, directory, caption.c_str())) SetDlgItemText(id, directory);
}

void QELManager::DirectoriesChanged() {
  // The order matters: until ready_ is set the core is not touched, and when SetDirectories
  // returns false the list and buttons stay as they are.
  if (!ready_ || !core_->SetDirectories(GetDlgItemText(IDC_DIRECTORIES).c_str())) return;
  FillList();
  UpdateButtons();
}

void QELManager::BackupDirectoriesChanged() {
  if (!ready_) return;
  // Only the buttons are refreshed, as the list is filled from the other directories.
  core_->SetBackupDirectories(GetDlgItemText(IDC_BACKUP_DIRECTORIES).c_str());
  UpdateButtons();
}

void QELManager::ToggleInternalName() {
  core_->SetUseInternalName(IsDlgButtonChecked(IDC_USE_INTERNAL_NAME) != 0);
  FillList();
}

// --- backups and generations --------------------------------------------------------------------

void QELManager::BackUp() { core_->BackUp(Selected()); }

void QELManager::Restore() {
  // Checked first, so that the restorer does not open when the backup directories are refused.
  if (!core_->CheckBackupDirectories()) return;
  RunFileRestorer(this, core_->GetDirectories().c_str(), core_->GetBackupDirectories().c_str(),
                  core_->GetPattern().c_str(), core_->GetKindName());
  FillList();
}

// Entries that fail their password check are deselected; the others go into generations.
void QELManager::Delete() {
  const std::vector<int> lines = list_->GetSelIndexes();
  const QELManagerCore::Selection selected = Selected();
  const std::vector<std::size_t> failed = core_->Delete(selected);
  for (const std::size_t index : failed) list_->SetSel(lines[index], false);
  // With nothing selected, or with as many failures as selected entries, no file went away and the
  // list need not be refilled. Two failures out of three do refill it.
  if (selected.empty() || failed.size() == selected.size()) return;
  FillList();
  UpdateButtons();
}

void QELManager::Undelete() {
  RunFileUndeleter(this, core_->GetDirectories().c_str(), core_->GetPattern().c_str(),
                   core_->GetKindName());
  FillList();
  UpdateButtons();
}

void QELManager::SetUndeleteCount() {
  std::int32_t count = core_->GetUndeleteCount();
  // The count is edited in a local copy, so a cancel leaves the core's number alone.
  if (!InputInteger(this, count, 0, QELManagerCore::kMaxUndelete, "可刪除救回的文件數目(0～10)：",
                    "", "設定可刪除救回的文件數目"))
    return;
  core_->SetUndeleteCount(count);
  UpdateButtons();
}

// --- copy and move ------------------------------------------------------------------------------

bool QELManager::ChooseTarget(std::string& target) {
  char directory[PathSize];
  StringList directories;
  // The selector starts in the first listed directory, or with an empty path when the list cannot
  // be split or has no entries. GetAt(0) relies on this count test.
  const bool split = SplitDirectoryList(core_->GetDirectories().c_str(), directories) &&
                     directories.GetCount() > 0;
  StrCopyBounded(split ? directories.GetAt(0) : "", directory, PathSize);
  if (!SelectDirectory(this, directory, nullptr)) return false;
  target = directory;
  return true;
}

void QELManager::Copy() {
  const QELManagerCore::Selection selected = Selected();
  std::string target;
  // The selection is checked before the folder is asked for, so a refused selection brings up no
  // folder dialog.
  if (!core_->CheckSelection(selected) || !ChooseTarget(target)) return;
  // The core asks for a title through this callback. It changes title only on confirm and returns
  // false when the input is cancelled.
  core_->CopyTo(selected, target.c_str(), [this](const std::string& entry, std::string& title) {
    char buffer[kTitleSize];
    StrCopyBounded(title.c_str(), buffer, kTitleSize);
    const std::string note = Formatted("欲複製的文件：%s", entry);
    if (!InputString(this, "新的文件名稱：", buffer, kTitleSize, note.c_str())) return false;
    title = buffer;
    return true;
  });
  FillList();
}

void QELManager::Move() {
  const QELManagerCore::Selection selected = Selected();
  std::string target;
  if (!core_->CheckSelection(selected) || !ChooseTarget(target)) return;
  core_->MoveTo(selected, target.c_str());
  FillList();
}

// --- password, private bit, read-only
// -------------------------------------------------------------

void QELManager::SetPassword() {
  const QELManagerCore::Selection selected = Selected();
  if (!core_->CheckSelection(selected)) return;
  int privateFlag = 0;
  char password[EncryptSelector::kPasswordSize] = "";
  if (RunEncryptSelector(this, privateFlag, password))
    core_->SetProtection(selected, privateFlag != 0, password);
  // This runs after a cancel too, and covers the whole array, not just the bytes up to the zero. A
  // return placed before it would skip the clearing.
  std::fill(password, password + sizeof password, '\0');
  FillList();
}

void QELManager::RemovePassword() {
  core_->RemoveProtection(Selected());
  FillList();
}

void QELManager::SetReadOnly() {
  core_->SetReadOnly(Selected(), true);
  FillList();
}

void QELManager::SetWritable() {
  // The same core call as in SetReadOnly, with false to lift the mark.
  core_->SetReadOnly(Selected(), false);
  FillList();
}
