// What a file manager does without its window, for documents, templates and forms alike:
// the list of the files of the manager's directories that pass up to four search
// conditions, the location of an entry's file, the password check, and the file operations
// on the selected entries. The dialog shows the list and the buttons, asks what it must ask
// through the callbacks it passes, and refills the list after each operation.
//
// Entries are titles (internal names) or, without use-internal-name, file names; a read-only
// file's entry begins with "*唯讀*". Messages go to the warning box (caption "注意"); the
// kind name ("文卷", "樣版" or "表格") is their first "%s". One scratch file serves every
// header read, check, load and save, and is empty between operations. The current directory
// is never changed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "shell/ManagedFile.h"
#include "shell/ManagerCondition.h"

namespace platform {
class TWindow;
}

/// What sets one kind of file apart in its manager.
struct ManagedKind {
  /// "qel", "nod" or "qrn"; lower-cased.
  const char* extension;
  /// "文卷", "樣版" or "表格".
  const char* name;
  /// The settings section holding UndeleteFileNo.
  const char* undeleteSection;
  /// The word before "<%s>已存在" when a copy's new title is taken.
  const char* copyWord;
};

class FileManagerCore {
 public:
  static constexpr int kConditionCount = 4;
  /// The deleted generations kept at most.
  static constexpr int kMaxUndelete = 10;
  static constexpr const char* kReadOnlyMark = "*唯讀*";

  /// The entries selected in the list, in list order.
  using Selection = std::vector<std::string>;
  /// 更名: the title and the file name shown, changed in place; false skips the file.
  using AskNames = std::function<bool(std::string& title, std::string& fileName)>;
  /// A copy under a new title: the entry copied, the new title (starting as the entry);
  /// false skips the file.
  using AskTitle = std::function<bool(const std::string& entry, std::string& title)>;

  /// The directory lists are made absolute, the extension is lower-cased; [SelectFile]
  /// UseInternalName and the kind's UndeleteFileNo are read.
  FileManagerCore(const char* directories, const char* backupDirectories, const char* userCode,
                  const ManagedKind& kind, std::unique_ptr<ManagedFile> scratch);
  FileManagerCore(const FileManagerCore&) = delete;
  FileManagerCore& operator=(const FileManagerCore&) = delete;
  virtual ~FileManagerCore();

  // --- settings and directories (FileManagerCore.cpp) --------------------------------------
  const std::string& GetExtension() const { return extension; }
  /// "*." and the extension.
  const std::string& GetPattern() const { return pattern; }
  const char* GetKindName() const { return kindName.c_str(); }
  const std::string& GetUserCode() const { return userCode; }
  const std::string& GetDirectories() const { return directories; }
  const std::string& GetBackupDirectories() const { return backupDirectories; }
  /// Takes the list (made absolute) only when every directory of it exists.
  bool SetDirectories(const char* list);
  /// Taken as typed; 備份 and 取回 refuse it while it does not exist.
  void SetBackupDirectories(const char* list) { backupDirectories = list != nullptr ? list : ""; }
  bool UsesInternalName() const { return useInternalName; }
  /// Also stores [SelectFile] UseInternalName.
  void SetUseInternalName(bool on);
  int GetUndeleteCount() const { return undeleteCount; }
  /// Clamped to 0..10, stored as the kind's UndeleteFileNo.
  void SetUndeleteCount(int count);
  /// The parent of the password prompts.
  void SetParent(platform::TWindow* window) { parent = window; }
  /// The scratch file every read, check and save goes through; empty between operations.
  ManagedFile& GetManagedFile() { return *scratch; }

  // --- button states ------------------------------------------------------------------------
  /// 備份 and 取回: the file and backup lists name different first directories.
  bool CanBackUp() const;
  /// 救回: generations are kept and a deleted generation lies in the manager's directories.
  bool CanUndelete() const;

  // --- the list (FileManagerCoreList.cpp) ----------------------------------------------------
  void SetCondition(int index, const char* field, const char* value);
  const ManagerCondition& GetCondition(int index) const { return conditions[index]; }
  /// The entries of the files that match, sorted, each once; the texts the list box
  /// shows, in its order.
  virtual std::vector<std::string> FillList();
  /// Reads the file (its header, or its fields when a condition needs them) and tests it;
  /// the entry text (title, else file name) goes to `entry`. Keywords of a matching file
  /// join the keyword list.
  bool MatchFile(const char* path, std::string& entry);
  /// Tests one condition against the scratch file.
  bool MatchCondition(int index);
  /// Set by the last fill when a condition needed the fields.
  bool IsFullLoad() const { return fullLoad; }
  /// The files of the directories that the last fill left out, by why; what the conditions
  /// and the kind's own rule (another user's private file, a reply manager's other
  /// documents) leave out is not counted.
  struct LeftOut {
    /// Names with a character Big5 lacks: no path of the system's reaches them.
    int unconvertible = 0;
    /// Names holding a '\', which every path takes for a separator: no path reaches them
    /// either.
    int backslash = 0;
    /// Files that could not be read as the kind's files, and the name of the first.
    int unreadable = 0;
    std::string firstUnreadable;
    /// Files whose entry is that of a file listed already: the same title, or without
    /// use-internal-name the same file name in a later directory.
    int sameEntry = 0;
  };
  const LeftOut& GetLeftOut() const { return leftOut; }
  /// The lines under the list that say what the last fill left out and why, one a line;
  /// empty when it left out nothing.
  std::string LeftOutNote() const;
  /// The keywords of the files listed so far, sorted; it only grows.
  StringList& GetKeywords() { return keywords; }

  // --- entries and checks (FileManagerCoreFiles.cpp) -------------------------------------------
  /// The entry without its read-only mark.
  static std::string EntryText(const std::string& entry);
  /// The file of an entry: by title over the manager's directories, else the first of them
  /// holding the file name. False when it is no longer there.
  bool LocateEntry(const std::string& entry, std::string& path);
  /// "請先選擇要處理的%s檔" when nothing is selected.
  bool CheckSelection(const Selection& selected) const;
  /// Reads the header; a file with a password passes only when the prompt is confirmed
  /// with it (compared through the stored digest; the typed text is wiped). `isPrivate`, when
  /// given, receives the private bit.
  bool CheckPassword(const char* path, const std::string& entry, bool* isPrivate = nullptr);

  // --- operations (FileManagerCoreFiles.cpp) ---------------------------------------------------
  /// 刪除: the entries that fail the password check are returned (the dialog deselects
  /// them); the others are deleted into generations after the user confirms.
  std::vector<std::size_t> Delete(const Selection& selected);
  /// 更名: the file name and the title of each entry.
  void Rename(const Selection& selected, const AskNames& ask);
  /// 拷貝: into another directory; into the manager's directory itself, under a new title.
  void CopyTo(const Selection& selected, const char* target, const AskTitle& ask);
  /// 搬移 into the target directory.
  void MoveTo(const Selection& selected, const char* target);
  /// 備份: copies into the backup directories, which must exist.
  void BackUp(const Selection& selected);
  /// 取回's test before its dialog: the backup directories exist, else the error is shown.
  bool CheckBackupDirectories() const;
  /// 加密: sets the password and the private bit of each file. The password is kept
  /// only as its digest.
  void SetProtection(const Selection& selected, bool privateFlag, const char* password);
  /// 解密: removes the password and the private bit where either is set.
  void RemoveProtection(const Selection& selected);
  /// 唯讀 / 允寫: stops at the first entry that fails.
  void SetReadOnly(const Selection& selected, bool readOnly);

 protected:
  /// Whether the scratch file may be listed: not a private file of another user.
  virtual bool Accept();
  /// A condition on a field the kind has beyond the dates, the title and the keywords; a
  /// form has none, so every form matches.
  virtual bool MatchOtherField(const std::string& field, const std::string& alternative);
  ManagedFile& Scratch() { return *scratch; }
  /// Whether the pattern stands in the text starting on a character boundary.
  static bool OccursIn(const char* text, const std::string& pattern);
  /// The whole file written through the file-replacing save, a read-only file staying
  /// read-only.
  bool SaveKeepingReadOnly(const char* path);
  void Warn(const std::string& text) const;
  /// Whether the file name (as the file system spells it) or the title makes the entry.
  std::string EntryFor(const char* fileName);
  /// The stamp, mark and text of one file's entry as the fill collects it; empty to skip.
  virtual std::string CollectedEntry(const char* directory, const std::string& fileName);
  /// The collected entries turned into the list's texts.
  virtual std::vector<std::string> ListTexts(std::vector<std::string> collected);

 private:
  bool MatchAlternative(const std::string& field, const std::string& alternative);

  /// base's copy or move of selected files, by title or by file name.
  using SelectionTransfer = void (*)(StringList& selected, const char* sourceDirectories,
                                     const char* patterns, const char* targetDirectories);
  void Transfer(const Selection& selected, const char* target, SelectionTransfer byTitle,
                SelectionTransfer byName);
  void CopyUnderNewTitle(const Selection& selected, const AskTitle& ask);
  bool CopyOneUnderNewTitle(const std::string& entry, const AskTitle& ask);
  void RenameOne(const std::string& entry, const AskNames& ask);
  bool ChangeProtection(const std::string& entry, bool remove, bool privateFlag,
                        const char* password);
  void EntryTexts(const Selection& selected, StringList& texts) const;

  std::string directories;
  std::string backupDirectories;
  std::string userCode;
  std::string extension;
  std::string pattern;
  std::string kindName;
  std::string undeleteSection;
  std::string copyWord;
  bool useInternalName = true;
  int undeleteCount = 1;
  bool fullLoad = false;
  LeftOut leftOut;
  StringList keywords;
  ManagerCondition conditions[kConditionCount];
  std::unique_ptr<ManagedFile> scratch;
  platform::TWindow* parent = nullptr;
};
