// The backup copies manager: the timed backups or those kept at saving, of documents and of
// forms, listed by title from two directory lists, to bring back or to remove.
#pragma once

#include <string>

#include "base/StringList.h"
#include "platform/ui/TDialog.h"
#include "shell/BackupCopies.h"

class ListBox;

class ManageBackupFile : public platform::TDialog {
 public:
  enum {
    IDD_BACKUPS = 222,
    IDC_TIMED = 500,
    IDC_AT_SAVING = 501,
    IDC_DOCUMENTS = 502,
    IDC_DOCUMENT_DIRECTORIES = 503,
    IDC_RESTORE = 505,
    IDC_DELETE = 506,
    IDC_BROWSE = 507,
    IDC_FORM_DIRECTORIES = 508,
    IDC_FORMS = 509,
  };

  ManageBackupFile(platform::TWindow* parent, const char* documentDirectories,
                   const char* formDirectories);

  void SetupWindow() override;

 private:
  void ConnectControls();
  void KindChosen(BackupKind kind);
  void FillLists();
  void DirectoriesChanged(int id);
  void Browse();
  BackupSide Side(bool forms) const;
  BackupPrompts Prompts();
  /// When a selected entry stands for a backup whose file name has no Big5 form: the
  /// refusal naming it, and true.
  bool RefuseUnconvertibleSelection();
  void Restore();
  void Delete();

  std::string documentDirectories_;
  std::string formDirectories_;
  BackupKind kind_ = BackupKind::Timed;
  int browseTarget_ = IDC_DOCUMENT_DIRECTORIES;
  bool ready_ = false;
  ListBox* documents_;
  ListBox* forms_;
  /// The entries of each list that stand for files whose names have no Big5 form.
  StringList unconvertibleDocuments_;
  StringList unconvertibleForms_;
};

/// Runs the manager over the document and form directories.
void RunManageBackupFile(platform::TWindow* parent, const char* documentDirectories,
                         const char* formDirectories);
