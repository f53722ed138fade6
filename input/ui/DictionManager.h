// The dictionary file manager (dialog 209): the dictionary files of the user's dictionary
// directory, listed by title, opened or created in the file editor, renamed, copied, moved,
// backed up, restored, deleted into generations and brought back, as documents are.
#pragma once

#include <string>

#include "base/StringList.h"
#include "platform/ui/TDialog.h"

class ListBox;

class DictionManager : public platform::TDialog {
 public:
  enum {
    IDD_DICTION_MANAGER = 209,
    IDC_MOVE = 500,
    IDC_COPY = 501,
    IDC_UNDELETE = 502,
    IDC_RESTORE = 503,
    IDC_BACKUP = 504,
    IDC_BACKUP_DIRECTORY = 505,
    IDC_BROWSE = 506,
    IDC_FILES = 507,
    IDC_DIRECTORY = 508,
    IDC_TITLE = 509,
    IDC_OPEN = 522,
    IDC_UNSELECT_ALL = 523,
    IDC_SELECT_ALL = 524,
    IDC_RENAME = 525,
    IDC_DELETE = 526,
    IDC_CREATE = 527,
    IDC_CLOSE = 528,
  };
  /// The deleted generations kept at most.
  static constexpr int kMaxUndelete = 10;

  /// Both directory lists are made absolute; [DICTION] UndeleteFileNo is read.
  DictionManager(platform::TWindow* parent, const char* directories, const char* backupDirectories);

  void SetupWindow() override;
  /// Enter opens the title typed.
  void CmOk() override;

 private:
  enum BrowseTarget { kBrowseTitle, kBrowseDirectory, kBrowseBackup };

  void Refill();
  void UpdateButtons();
  void DirectoryChanged();
  void BackupDirectoryChanged();
  void TakeCaretLine();
  /// 編輯 (create false) and 新增 (create true).
  void Open(bool create);
  /// The selected titles, in list order; a warning and false when none is selected, the
  /// refusal and false when one stands for a file whose name has no Big5 form.
  [[nodiscard]] bool SelectedOrWarn(StringList& selected);
  void Rename();
  void RenameOne(const char* title);
  void Browse();
  void BrowseTitle();
  void BackUp();
  void Restore();
  [[nodiscard]] bool CheckBackupDirectory() const;
  void Delete();
  void Undelete();
  void Copy();
  void CopyUnderNewTitle(const char* title);
  void Move();
  [[nodiscard]] bool ChooseTarget(std::string& target);
  void Close();

  ListBox* list_;
  /// The list's texts that stand for files whose names have no Big5 form.
  StringList unconvertible_;
  std::string directory_;
  std::string backupDirectory_;
  int undeleteCount_ = 1;
  BrowseTarget browseTarget_ = kBrowseTitle;
  bool ready_ = false;
};

/// Saves every open dictionary file, runs the manager and leaves the current directory as it
/// was. The caller reloads its default dictionary afterwards.
void RunDictionManager(platform::TWindow* parent, const char* directories,
                       const char* backupDirectories);
