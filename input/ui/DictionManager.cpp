// The dictionary file manager and its runner. Dictionary files are titled files as documents
// are: the shared file dialogs and selection operations of base/ui serve them.
#include "input/ui/DictionManager.h"

#include <algorithm>
#include <cstdio>

#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/SelectionFileOps.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "base/TitledFiles.h"
#include "base/UnconvertibleArgument.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EditBox.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/FileRestorer.h"
#include "base/ui/FileUndeleter.h"
#include "base/ui/ListBox.h"
#include "base/ui/ListSelectionFileOps.h"
#include "base/ui/NoteFocus.h"
#include "base/ui/Prompts.h"
#include "base/ui/ReFileName.h"
#include "base/ui/StringInput.h"
#include "input/DictionFile.h"
#include "input/OpenDictionFileList.h"
#include "input/ui/DictionFileEditor.h"

namespace {

// Lets the user look after the *.dic files of one directory setting, working on titles and leaving
// file operations to shared helpers. The list is filled from directory_, and a command takes its
// titles either from the title box or from the selected lines, looks the files up on disk and
// refills the list where the directory may have changed. Disk is the meeting point with the rest
// of the program: open dictionary files are saved before the dialog starts, and reread before an
// editor opens and when Close ends the dialog. The edit boxes drive directory_ and
// backupDirectory_ through their change notifications, which ready_ holds back until setup is
// done.
constexpr char kDictionManagerPattern[] = "*.dic";
constexpr char kDictionManagerKind[] = "詞庫";

// A null list counts as an empty one, so the constructor may be given null for either directory.
std::string DictionManagerAbsolute(const char* list) {
  char absolute[PathSize] = "";
  AbsoluteDirectoryList(list != nullptr ? list : "", absolute);
  return absolute;
}

// The format must take exactly one string. The result is cut to 511 bytes, so an overlong title
// shortens the message instead of overrunning the buffer.
std::string DictionManagerFormatted(const char* format, const char* text) {
  char out[512];
  std::snprintf(out, sizeof out, format, text);
  return out;
}

}  // namespace

DictionManager::DictionManager(platform::TWindow* parent, const char* directories,
                               const char* backupDirectories)
    : TDialog(parent, IDD_DICTION_MANAGER),
      directory_(DictionManagerAbsolute(directories)),
      backupDirectory_(DictionManagerAbsolute(backupDirectories)) {
  // The setting is not brought into range here. UpdateButtons only asks whether it is zero, and
  // Delete clamps it to 0..kMaxUndelete when it is used.
  std::int16_t count = 1;
  GetSettingInt("DICTION", "UndeleteFileNo", count);
  undeleteCount_ = count;
  new EditBox(this, IDC_TITLE, DictionFile::kMaxTitle + 1);
  new EditBox(this, IDC_DIRECTORY, PathSize);
  new EditBox(this, IDC_BACKUP_DIRECTORY, PathSize);
  list_ = new ListBox(this, IDC_FILES);
  using platform::TMessage;
  Responses.AddNotify(IDC_DIRECTORY, platform::EN_CHANGE,
                      [this](const TMessage&) { DirectoryChanged(); });
  Responses.AddNotify(IDC_BACKUP_DIRECTORY, platform::EN_CHANGE,
                      [this](const TMessage&) { BackupDirectoryChanged(); });
  Responses.AddNotify(IDC_FILES, platform::LBN_SELCHANGE,
                      [this](const TMessage&) { TakeCaretLine(); });
  // Open reads the title box, not the list, so a double click relies on the LBN_SELCHANGE handler
  // having put the clicked line's title there first.
  Responses.AddNotify(IDC_FILES, platform::LBN_DBLCLK, [this](const TMessage&) { Open(false); });
  Responses.AddCommand(IDC_OPEN, [this] { Open(false); });
  Responses.AddCommand(IDC_CREATE, [this] { Open(true); });
  Responses.AddCommand(IDC_RENAME, [this] { Rename(); });
  Responses.AddCommand(IDC_BROWSE, [this] { Browse(); });
  Responses.AddCommand(IDC_SELECT_ALL, [this] { list_->SelectAll(); });
  Responses.AddCommand(IDC_UNSELECT_ALL, [this] { list_->UnselectAll(); });
  Responses.AddCommand(IDC_CLOSE, [this] { Close(); });
  Responses.AddCommand(IDC_BACKUP, [this] { BackUp(); });
  Responses.AddCommand(IDC_RESTORE, [this] { Restore(); });
  Responses.AddCommand(IDC_DELETE, [this] { Delete(); });
  Responses.AddCommand(IDC_UNDELETE, [this] { Undelete(); });
  Responses.AddCommand(IDC_COPY, [this] { Copy(); });
  Responses.AddCommand(IDC_MOVE, [this] { Move(); });
}

void DictionManager::SetupWindow() {
  TDialog::SetupWindow();
  // Pressing the browse button moves the focus to the button itself, so the edit box focused last
  // has to be remembered for Browse to know what to choose.
  NoteFocus(GetDlgItem(IDC_TITLE), [this] { browseTarget_ = kBrowseTitle; });
  NoteFocus(GetDlgItem(IDC_DIRECTORY), [this] { browseTarget_ = kBrowseDirectory; });
  NoteFocus(GetDlgItem(IDC_BACKUP_DIRECTORY), [this] { browseTarget_ = kBrowseBackup; });
  browseTarget_ = kBrowseTitle;
  Refill();
  UpdateButtons();
  // Setting these texts raises the same change notifications as typing. ready_ is still false, so
  // the handlers ignore them and the list just filled is not read again.
  SetDlgItemText(IDC_DIRECTORY, directory_.c_str());
  SetDlgItemText(IDC_BACKUP_DIRECTORY, backupDirectory_.c_str());
  ready_ = true;
  CenterWindow(this);
}

// The base handler is not called, so Enter leaves the manager open; Close is what ends it with
// IDOK.
void DictionManager::CmOk() { Open(false); }

// Clearing the list also drops its selection, so the commands collect their titles before calling
// this. unconvertible_ is handed over with each listing because it must describe the lines now
// shown.
void DictionManager::Refill() {
  StringList titles;
  titles.SetAddMode(StringList::ADD_SORTED);
  ListDocumentTitles(directory_.c_str(), kDictionManagerPattern, titles, false, &unconvertible_);
  list_->ClearList();
  for (std::int32_t i = 0; i < titles.GetCount(); ++i) list_->AddString(titles.GetAt(i));
}

void DictionManager::UpdateButtons() {
  // Backing up to, or restoring from, the listed directory itself would be pointless, so both
  // buttons go dead while the two directories are the same.
  const bool backUp = !IsSameDirectory(backupDirectory_.c_str(), directory_.c_str());
  for (const int id : {IDC_BACKUP, IDC_RESTORE}) {
    if (platform::TWindow* button = GetDlgItem(id)) button->EnableWindow(backUp);
  }
  // Deleted generations have names of their own, derived from the *.dic pattern. The button needs
  // both a nonzero setting and at least one such file; with a setting of 0 the disk is not
  // searched.
  char generations[PathSize];
  GenerationPattern(kDictionManagerPattern, generations);
  if (platform::TWindow* button = GetDlgItem(IDC_UNDELETE))
    button->EnableWindow(undeleteCount_ != 0 && FindFile(directory_.c_str(), generations));
}

// A typed directory that does not exist is ignored: the list keeps the last valid one.
void DictionManager::DirectoryChanged() {
  // Setup writes the box before ready_ is set, and that must not count as typing.
  if (!ready_) return;
  const std::string typed = GetDlgItemText(IDC_DIRECTORY);
  if (typed.empty() || !DirectoriesExist(typed.c_str())) return;
  // Made absolute again, so a relative path typed here keeps its meaning if the current directory
  // changes later.
  directory_ = DictionManagerAbsolute(typed.c_str());
  Refill();
  UpdateButtons();
}

// Taken as typed; 備份 and 取回 refuse it while it does not exist.
void DictionManager::BackupDirectoryChanged() {
  if (!ready_) return;
  backupDirectory_ = GetDlgItemText(IDC_BACKUP_DIRECTORY);
  UpdateButtons();
}

void DictionManager::TakeCaretLine() {
  // The caret line is used rather than the selection: with several lines selected, the title box
  // follows the line last acted on. The range check covers an empty list.
  const int caret = list_->GetCaretIndex();
  if (caret >= 0 && caret < list_->GetCount())
    SetDlgItemText(IDC_TITLE, list_->GetString(caret).c_str());
}

// --- open and create --------------------------------------------------------------------------

void DictionManager::Open(bool create) {
  // The cut keeps the title within what a dictionary file can hold, so the lookup, the prompts and
  // the editor all work with the same text.
  const std::string title = Big5Cut(GetDlgItemText(IDC_TITLE).c_str(), DictionFile::kMaxTitle);
  if (title.empty()) {
    WarningBox("請先選擇要處理的詞庫檔，或另行輸入新的詞庫檔名");
    return;
  }
  if (RefuseUnconvertiblePick(unconvertible_, title.c_str())) return;
  char name[PathSize];
  char directory[PathSize];
  const bool exists = FindDocumentByTitle(directory_.c_str(), kDictionManagerPattern, title.c_str(),
                                          name, directory);
  // The two buttons lead to the same editor call and differ only in what needs consent: editing
  // asks when the title is missing, creating asks when it is already there. Cancel leaves
  // everything as it was.
  if (!create && !exists && !AskOkCancel(this, "指定的詞庫檔不存在，是否新增？", true)) return;
  if (create && exists && !AskOkCancel(this, "詞庫檔已存在，是否直接編輯該詞庫檔內容？", true))
    return;
  // The manager may have renamed, restored or replaced files since it started, so the open ones
  // are reread before the editor works on them.
  ReloadAllDictionFiles();
  // Cleared first, so that an error found after the editor returns comes from this run and not
  // from something earlier.
  ClearError();
  RunDictionFileEditor(this, directory_.c_str(), title.c_str());
  // A file that cannot be read (or made) leaves its error pending.
  if (HasError()) static_cast<void>(ShowError());
  Refill();
}

bool DictionManager::SelectedOrWarn(StringList& selected) {
  CollectSelectedItems(list_, selected);
  // A single unconvertible title refuses the whole selection, before the calling command has
  // touched any file.
  if (selected.GetCount() > 0) return !RefuseUnconvertiblePick(unconvertible_, selected);
  WarningBox("請先選擇要處理的詞庫檔");
  return false;
}

// --- rename -----------------------------------------------------------------------------------

void DictionManager::Rename() {
  StringList selected;
  if (!SelectedOrWarn(selected)) return;
  // Each title gets its own dialog, and cancelling one goes on to the next. The titles were copied
  // out beforehand, and the list is refilled once after the last.
  for (std::int32_t i = 0; i < selected.GetCount(); ++i) RenameOne(selected.GetAt(i));
  Refill();
}

void DictionManager::RenameOne(const char* title) {
  char name[PathSize];
  char directory[PathSize];
  // A title whose file has gone from the disk since the list was filled is passed over silently.
  if (!FindDocumentByTitle(directory_.c_str(), kDictionManagerPattern, title, name, directory))
    return;
  const std::string path = JoinedPath(directory, name);
  // Looked up before the rename, while the open file is still known by its old path.
  DictionFile* open = FindOpenDictionFile(path.c_str());
  std::string newTitle = title;
  std::string fileName = name;
  if (!RunReFileName(this, newTitle, fileName)) return;
  std::string renamed;
  const TitledRename result = RenameTitledFile(path.c_str(), fileName.c_str(),
                                               kDictionManagerPattern, newTitle.c_str(), renamed);
  // A failed file name ends the matter here, before the open dictionary file's path or title is
  // touched.
  if (result == TitledRename::kNameFailed) {
    WarningBox("無法更改詞庫檔英文檔名");
    return;
  }
  // From here on the file may bear its new name even if the title could not be changed, so the
  // open file takes the new path in all remaining cases; otherwise a later save would go to the
  // old name. Its title changes only when the title step succeeded too.
  if (open != nullptr) open->SetPath(renamed.c_str());
  if (result == TitledRename::kTitleTaken)
    WarningBox(
        DictionManagerFormatted("詞庫檔〔%s〕已存在，\n不允許更改成該中文檔名", newTitle.c_str())
            .c_str());
  else if (result == TitledRename::kTitleFailed)
    WarningBox("無法更改詞庫檔中文檔名");
  else if (open != nullptr)
    open->SetTitle(newTitle.c_str());
}

// --- browse -----------------------------------------------------------------------------------

void DictionManager::Browse() {
  // With the focus last in the title box a file is chosen; with it in either directory box, a
  // directory.
  if (browseTarget_ == kBrowseTitle) {
    BrowseTitle();
    return;
  }
  const int id = browseTarget_ == kBrowseDirectory ? IDC_DIRECTORY : IDC_BACKUP_DIRECTORY;
  char chosen[PathSize] = "";
  AbsoluteDirectoryList(GetDlgItemText(id).c_str(), chosen);
  const char* caption = browseTarget_ == kBrowseDirectory ? "選擇詞庫目錄" : "選擇詞庫備份目錄";
  // The edit's change notification takes the choice.
  if (SelectDirectory(this, chosen, caption)) SetDlgItemText(id, chosen);
}

// The file dialog starts in the directory of the file bearing the typed title.
void DictionManager::BrowseTitle() {
  char title[DocumentTitleSize] = "";
  StrCopyBounded(GetDlgItemText(IDC_TITLE).c_str(), title, DocumentTitleSize);
  char name[PathSize] = "";
  char directory[PathSize] = "";
  // When no file bears the title, the directory is emptied so that nothing left in the buffer is
  // taken for a starting place.
  if (!FindDocumentByTitle(directory_.c_str(), kDictionManagerPattern, title, name, directory))
    directory[0] = '\0';
  StringList types;
  static_cast<void>(types.Add("詞庫檔 (*.dic)"));
  if (!SelectDocumentFile(this, name, title, directory, types, 0, nullptr, true)) return;
  // The directory must be set before the title is looked for: its change notification refills the
  // list, so FindExactString below searches the lines of the chosen directory.
  SetDlgItemText(IDC_DIRECTORY, directory);
  SetDlgItemText(IDC_TITLE, title);
  const int line = list_->FindExactString(title);
  if (line >= 0) list_->SetSel(line, true);
}

// --- backups and generations --------------------------------------------------------------------

bool DictionManager::CheckBackupDirectory() const {
  // Checked at each use, because BackupDirectoryChanged stores whatever is typed, half-finished
  // paths included.
  if (DirectoriesExist(backupDirectory_.c_str())) return true;
  WarningBox(ErrorMessage(ERR_BAD_DIRECTORY));
  return false;
}

void DictionManager::BackUp() {
  StringList selected;
  // The selection is checked first, so an empty one gives its own warning and the backup directory
  // is not looked at.
  if (!SelectedOrWarn(selected) || !CheckBackupDirectory()) return;
  CopySelectedFiles(selected, directory_.c_str(), kDictionManagerPattern, backupDirectory_.c_str());
}

void DictionManager::Restore() {
  // No selection is needed, since the files to bring back need not be in the list; the restorer
  // works from the two directories and the pattern.
  if (!CheckBackupDirectory()) return;
  RunFileRestorer(this, directory_.c_str(), backupDirectory_.c_str(), kDictionManagerPattern,
                  kDictionManagerKind);
  Refill();
}

void DictionManager::Delete() {
  StringList selected;
  if (!SelectedOrWarn(selected)) return;
  // The clamp turns any setting into a usable number of generations: 25 keeps 10, and -3 keeps 0.
  DeleteSelectedFiles(selected, directory_.c_str(), kDictionManagerPattern,
                      std::clamp(undeleteCount_, 0, kMaxUndelete));
  Refill();
  // The deletion may have made the first generation in this directory, which is what enables the
  // undelete button.
  UpdateButtons();
}

void DictionManager::Undelete() {
  RunFileUndeleter(this, directory_.c_str(), kDictionManagerPattern, kDictionManagerKind);
  Refill();
  UpdateButtons();
}

// --- copy and move ------------------------------------------------------------------------------

bool DictionManager::ChooseTarget(std::string& target) {
  char chosen[PathSize] = "";
  // directory_ may be a list of directories while the selector takes one, so it starts at the
  // first. On cancel, target is left untouched.
  FirstDirectory(directory_.c_str(), chosen);
  if (!SelectDirectory(this, chosen, nullptr)) return false;
  target = chosen;
  return true;
}

void DictionManager::Copy() {
  StringList selected;
  std::string target;
  if (!SelectedOrWarn(selected) || !ChooseTarget(target)) return;
  // In another directory the copies can keep their titles. In the same one a title must stay
  // unique, so each copy asks for a new one below.
  if (!IsSameDirectory(directory_.c_str(), target.c_str())) {
    CopySelectedFiles(selected, directory_.c_str(), kDictionManagerPattern, target.c_str());
    return;
  }
  for (std::int32_t i = 0; i < selected.GetCount(); ++i) CopyUnderNewTitle(selected.GetAt(i));
  Refill();
}

// A copy never replaces a file: neither one with the new title nor one under the name made
// for it.
void DictionManager::CopyUnderNewTitle(const char* title) {
  char name[PathSize];
  char directory[PathSize];
  if (!FindDocumentByTitle(directory_.c_str(), kDictionManagerPattern, title, name, directory))
    return;
  // Starts as the old title for the user to edit. Accepting it unchanged ends in the "already
  // exists" warning, because the source file itself bears that title.
  char newTitle[DictionFile::kMaxTitle + 1];
  StrCopyBounded(title, newTitle, sizeof newTitle);
  const std::string note = DictionManagerFormatted("欲複製的詞庫檔：%s", title);
  if (!InputString(this, "新的詞庫檔名稱：", newTitle, sizeof newTitle, note.c_str())) return;
  char other[PathSize];
  char otherDirectory[PathSize];
  // The new title is looked for in the directory holding the source, where the copy will go, and
  // only a free title reaches the copying. The leading :: picks the shared function over this
  // method of the same name.
  const TitledCopy copied =
      FindDocumentByTitle(directory, kDictionManagerPattern, newTitle, other, otherDirectory)
          ? TitledCopy::kNameTaken
          : ::CopyUnderNewTitle(JoinedPath(directory, name).c_str(), kDictionManagerPattern,
                                newTitle);
  if (copied == TitledCopy::kNameTaken)
    WarningBox(DictionManagerFormatted("詞庫檔<%s>已存在\n請先刪除後再複製", newTitle).c_str());
  else if (copied == TitledCopy::kFailed)
    WarningBox(DictionManagerFormatted("無法複製詞庫檔：\n%s", newTitle).c_str());
}

void DictionManager::Move() {
  StringList selected;
  std::string target;
  if (!SelectedOrWarn(selected) || !ChooseTarget(target)) return;
  // The files leave the listed directory, so unlike a copy elsewhere this is followed by a refill.
  MoveSelectedFiles(selected, directory_.c_str(), kDictionManagerPattern, target.c_str());
  Refill();
}

// The editors see on disk what the manager copied, moved, restored or brought back.
void DictionManager::Close() {
  ReloadAllDictionFiles();
  CloseWindow(platform::IDOK);
}

void RunDictionManager(platform::TWindow* parent, const char* directories,
                       const char* backupDirectories) {
  // The manager copies, backs up and renames files on disk, so changes still in memory must be
  // written first or the copies would lack them.
  SaveAllDictionFiles();
  DictionManager dialog(parent, directories, backupDirectories);
  static_cast<void>(dialog.Execute());
}
