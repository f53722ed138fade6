// A file manager's file operations on the selected entries, without the window:
// what the dialog must ask comes through the callbacks it passes.
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PasswordPrompt.h"
#include "base/PathName.h"
#include "base/SelectionFileOps.h"
#include "base/StringUtil.h"
#include "base/TitledFiles.h"
#include "shell/FileManagerCore.h"
#include "shell/ManagerMessage.h"

namespace {

// Carries out the file manager's operations on the selected entries. Each operation first calls
// CheckSelection; those that work entry by entry then find the file with LocateEntry and pass it
// through CheckPassword before acting. Moves, backups and copies to another directory hand the
// whole selection to the base functions through Transfer. The one scratch file is shared:
// CheckPassword leaves a header in it and ChangeProtection the whole file, so the operations that
// use it clear it when they are done.
std::string DirectoryOf(const std::string& path) {
  char directory[PathSize];
  DepartPathFilename(path.c_str(), directory, nullptr);
  return directory;
}

// When JoinPath fails the result is empty, which LocateEntry reports as not found.
std::string Joined(const std::string& directory, const std::string& name) {
  char path[PathSize];
  return JoinPath(directory.c_str(), name.c_str(), path) ? path : "";
}

}  // namespace

// --- entries and checks -------------------------------------------------------------------

std::string FileManagerCore::EntryText(const std::string& entry) {
  // Lookups and messages need the bare text: "*唯讀*abc" gives "abc", and an entry without the mark
  // comes back unchanged.
  const std::string mark = kReadOnlyMark;
  return entry.starts_with(mark) ? entry.substr(mark.size()) : entry;
}

bool FileManagerCore::LocateEntry(const std::string& entry, std::string& path) {
  const std::string text = EntryText(entry);
  char name[PathSize];
  char directory[PathSize];
  bool found = false;
  if (useInternalName) {
    found =
        FindDocumentByTitle(directories.c_str(), pattern.c_str(), text.c_str(), name, directory);
  } else {
    StrCopyBounded(text.c_str(), name, PathSize);
    // The text must be a plain file name before any directory is searched for it.
    found = IsPlainFileName(text) && FindFileDirectory(directories.c_str(), name, directory);
  }
  // The buffers are read only after a successful search; otherwise they may hold nothing.
  path = found ? Joined(directory, name) : "";
  return !path.empty();
}

bool FileManagerCore::CheckSelection(const Selection& selected) const {
  if (!selected.empty()) return true;
  Warn(ManagerMessage("請先選擇要處理的%s檔", GetKindName()));
  return false;
}

bool FileManagerCore::CheckPassword(const char* path, const std::string& entry, bool* isPrivate) {
  if (!scratch->ReadHeader(path)) {
    // The user is told by the warning here, so the posted error must not linger for a later
    // caller.
    ClearError();
    Warn(ManagerMessage("無法載入%s：%s", GetKindName(), EntryText(entry)));
    return false;
  }
  // Set before the password is asked for, so the caller has the bit even when the prompt fails;
  // after a failed header read it is left untouched.
  if (isPrivate != nullptr) *isPrivate = (scratch->GetAttributes() & ManagedFile::kPrivate) != 0;
  if (!scratch->HasPassword()) return true;
  const std::string note = ManagerMessage("%s：%s", GetKindName(), EntryText(entry));
  // The typed text is compared with the stored digest and wiped by AskPassword.
  if (AskPassword(parent, scratch->GetPasswordField(), ManagedFile::kPasswordTyped, note.c_str()))
    return true;
  Warn("密碼不正確");
  return false;
}

void FileManagerCore::Warn(const std::string& text) const { WarningBox(text.c_str()); }

void FileManagerCore::EntryTexts(const Selection& selected, StringList& texts) const {
  for (const std::string& entry : selected) static_cast<void>(texts.Add(EntryText(entry).c_str()));
}

// --- delete, copy, move, back up --------------------------------------------------------------

std::vector<std::size_t> FileManagerCore::Delete(const Selection& selected) {
  // Holds indices into selected, not entries: if the second of three fails its password, the
  // result is {1} and the other two go on to deletion. An entry whose file is gone lands in
  // neither list.
  std::vector<std::size_t> failed;
  if (!CheckSelection(selected)) return failed;
  Selection passed;
  for (std::size_t i = 0; i < selected.size(); ++i) {
    std::string path;
    if (!LocateEntry(selected[i], path)) continue;
    if (CheckPassword(path.c_str(), selected[i]))
      passed.push_back(selected[i]);
    else
      failed.push_back(i);
  }
  // Done before the early return, so the scratch file is empty on that way out too.
  scratch->Clear();
  if (passed.empty()) return failed;
  StringList texts;
  EntryTexts(passed, texts);
  if (useInternalName)
    DeleteSelectedFiles(texts, directories.c_str(), pattern.c_str(), undeleteCount);
  else
    DeleteSelectedFilesByName(texts, directories.c_str(), pattern.c_str(), undeleteCount);
  return failed;
}

void FileManagerCore::CopyTo(const Selection& selected, const char* target, const AskTitle& ask) {
  if (!CheckSelection(selected)) return;
  // A copy into the same directory would meet its own source, so it needs a new title.
  if (IsSameDirectory(directories.c_str(), target))
    CopyUnderNewTitle(selected, ask);
  else
    Transfer(selected, target, &CopySelectedFiles, &CopySelectedFilesByName);
}

void FileManagerCore::MoveTo(const Selection& selected, const char* target) {
  if (!CheckSelection(selected)) return;
  Transfer(selected, target, &MoveSelectedFiles, &MoveSelectedFilesByName);
}

void FileManagerCore::Transfer(const Selection& selected, const char* target,
                               SelectionTransfer byTitle, SelectionTransfer byName) {
  // The caller picks copy or move by the pair of functions it passes; the internal-name mode picks
  // which of the two runs.
  StringList texts;
  EntryTexts(selected, texts);
  (useInternalName ? byTitle : byName)(texts, directories.c_str(), pattern.c_str(), target);
}

bool FileManagerCore::CheckBackupDirectories() const {
  if (DirectoriesExist(backupDirectories.c_str())) return true;
  Warn(ErrorMessage(ERR_BAD_DIRECTORY, backupDirectories.c_str()));
  return false;
}

void FileManagerCore::BackUp(const Selection& selected) {
  // The selection is tested first, so at most one of the two warnings appears.
  if (!CheckSelection(selected) || !CheckBackupDirectories()) return;
  Transfer(selected, backupDirectories.c_str(), &CopySelectedFiles, &CopySelectedFilesByName);
}

void FileManagerCore::CopyUnderNewTitle(const Selection& selected, const AskTitle& ask) {
  // The result is dropped on purpose: an entry that is refused or skipped does not stop the rest.
  for (const std::string& entry : selected) static_cast<void>(CopyOneUnderNewTitle(entry, ask));
  scratch->Clear();
}

bool FileManagerCore::CopyOneUnderNewTitle(const std::string& entry, const AskTitle& ask) {
  std::string source;
  if (!LocateEntry(entry, source) || !CheckPassword(source.c_str(), entry)) return false;
  std::string title = EntryText(entry);
  // title starts as the entry's own text and is changed in place by the callback; a missing
  // callback counts as a refusal.
  if (!ask || !ask(EntryText(entry), title)) return false;
  char name[PathSize];
  char found[PathSize];
  // With internal names only the source's own directory is searched for the title; with file
  // names, all the manager's directories are.
  const bool taken = useInternalName
                         ? FindDocumentByTitle(DirectoryOf(source).c_str(), pattern.c_str(),
                                               title.c_str(), name, found)
                         : FindFile(directories.c_str(), title.c_str());
  // The free function; the member of that name copies a whole selection.
  const TitledCopy copied =
      taken ? TitledCopy::kNameTaken
            : ::CopyUnderNewTitle(source.c_str(), pattern.c_str(), title.c_str());
  if (copied == TitledCopy::kCopied) return true;
  // Reached both from the search above and from the copy function's own finding, with the same
  // message.
  if (copied == TitledCopy::kNameTaken)
    Warn(ManagerMessage("%s<%s>已存在\n請先刪除後再複製", copyWord, title));
  else
    Warn(ManagerMessage("無法複製%s：\n%s", GetKindName(), title));
  return false;
}

// --- rename -----------------------------------------------------------------------------------

void FileManagerCore::Rename(const Selection& selected, const AskNames& ask) {
  if (!CheckSelection(selected)) return;
  for (const std::string& entry : selected) RenameOne(entry, ask);
  scratch->Clear();
}

void FileManagerCore::RenameOne(const std::string& entry, const AskNames& ask) {
  std::string path;
  if (!LocateEntry(entry, path)) return;
  std::string title = EntryText(entry);
  // Without internal names the entry is a file name, so the title to offer must come from the
  // file's header.
  if (!useInternalName) {
    if (!scratch->ReadHeader(path.c_str())) {
      ClearError();
      return;
    }
    title = scratch->GetName();
  }
  // A read-only file is passed over before the user is asked for names.
  if (!CheckPassword(path.c_str(), entry) || IsReadOnly(path.c_str())) return;
  std::string fileName = PathFileName(path);
  if (!ask || !ask(title, fileName)) return;
  std::string renamed;
  // Filled by RenameTitledFile where it has an explanation, and added to the warning only then.
  std::string reason;
  switch (RenameTitledFile(path.c_str(), fileName.c_str(), pattern.c_str(), title.c_str(), renamed,
                           &reason)) {
    case TitledRename::kRenamed:
      break;
    case TitledRename::kNameFailed:
      // The name asked for, and why where the file utilities said so.
      Warn(ManagerMessage("無法更改%s外部檔名：\n%s", GetKindName(), fileName) +
           (reason.empty() ? "" : "\n" + reason));
      break;
    case TitledRename::kTitleTaken:
      Warn(ManagerMessage("%s〔%s〕已存在，\n不允許更改成該內部檔名", GetKindName(), title));
      break;
    case TitledRename::kTitleFailed:
      Warn(ManagerMessage("無法更改%s內部檔名", GetKindName()));
      break;
  }
}

// --- password and private bit -----------------------------------------------------------------

void FileManagerCore::SetProtection(const Selection& selected, bool privateFlag,
                                    const char* password) {
  if (!CheckSelection(selected)) return;
  for (const std::string& entry : selected)
    static_cast<void>(ChangeProtection(entry, false, privateFlag, password));
  scratch->Clear();
}

void FileManagerCore::RemoveProtection(const Selection& selected) {
  if (!CheckSelection(selected)) return;
  for (const std::string& entry : selected)
    static_cast<void>(ChangeProtection(entry, true, false, nullptr));
  scratch->Clear();
}

// Serves both setting and removing protection. When remove is set the password is forced to null,
// and the caller passes privateFlag as false.
bool FileManagerCore::ChangeProtection(const std::string& entry, bool remove, bool privateFlag,
                                       const char* password) {
  std::string path;
  if (!LocateEntry(entry, path) || !CheckPassword(path.c_str(), entry)) return false;
  // Clears older errors, so that ShowError below can only show one from this entry.
  ClearError();
  // CheckPassword loaded only the header; Save writes from the scratch file, so the whole content
  // must be in it first.
  if (!scratch->ReadWhole(path.c_str())) {
    ClearError();
    Warn(ManagerMessage("%s〔%s〕無法載入", GetKindName(), EntryText(entry)));
    return false;
  }
  const int attributes = scratch->GetAttributes();
  if (remove) {
    // A file with neither a password nor the private bit is left as it is.
    if (!scratch->HasPassword() && (attributes & ManagedFile::kPrivate) == 0) return true;
    password = nullptr;
  }
  const bool changed = scratch->SetPassword(password);
  // Only the private bit changes; the other attribute bits are carried over as read.
  scratch->SetAttributes(privateFlag ? attributes | ManagedFile::kPrivate
                                     : attributes & ~ManagedFile::kPrivate);
  // If the password could not be set, the save is skipped and the file on disk stays as it was.
  if (!changed || !SaveKeepingReadOnly(path.c_str())) {
    ShowError();
    return false;
  }
  return true;
}

// The whole file is written through the file-replacing save: the old file stays until
// the new one is complete. A read-only file is made writable for the save and read-only
// again afterwards, whether the save succeeded or not.
bool FileManagerCore::SaveKeepingReadOnly(const char* path) {
  // Must be read before SetWritable, which removes the very state to be restored.
  const bool readOnly = IsReadOnly(path);
  if (readOnly && !::SetWritable(path)) return false;
  const bool saved = scratch->Save(path);
  // SetReadOnly stands before saved in the condition so that it runs after a failed save too; the
  // other way round, such a file would stay writable.
  if (readOnly && !::SetReadOnly(path) && saved) return false;
  return saved;
}

// --- read-only and writable --------------------------------------------------------------------

void FileManagerCore::SetReadOnly(const Selection& selected, bool readOnly) {
  if (!CheckSelection(selected)) return;
  for (const std::string& entry : selected) {
    std::string path;
    // Leaves the loop rather than the method, so the scratch file is still cleared. If the second
    // of three entries fails, the first keeps its new state and the third is not touched.
    if (!LocateEntry(entry, path) || !CheckPassword(path.c_str(), entry)) break;
    ClearError();
    // The :: picks the free functions on a path; without it the member SetReadOnly would be found.
    if (!(readOnly ? ::SetReadOnly(path.c_str()) : ::SetWritable(path.c_str()))) {
      ShowError();
      break;
    }
  }
  scratch->Clear();
}
