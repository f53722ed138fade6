// The form file manager's dialog: the file manager's window over the forms of the form
// directories (QRNManagerCore), with 調整, which shifts a form's content on its page. Forms
// open in the form editor.
#pragma once

#include <memory>
#include <string>

#include "shell/QRNManagerCore.h"
#include "shell/ui/FileManagerWindow.h"

class QRNManager : public FileManagerWindow {
 public:
  enum {
    IDD_MANAGER = 401,
    IDC_SETTINGS = 500,
    IDC_SHIFT = 501,
    IDC_SEND = 502,
    IDC_MOVE = 503,
    IDC_COPY = 504,
    IDC_UNDELETE = 505,
    IDC_DELETE = 506,
    IDC_CLOSE = 507,
    IDC_UNSELECT_ALL = 508,
    IDC_SELECT_ALL = 509,
    IDC_BROWSE = 510,
    IDC_LIST = 511,
    IDC_DIRECTORIES = 512,
    IDC_RENAME = 513,
    IDC_EDIT = 514,
    IDC_FIRST_VALUE = 515,  // 518, 517, 516, 515: the values of conditions 1 to 4
    IDC_FIRST_FIELD = 519,  // 522, 521, 520, 519: the fields of conditions 1 to 4
    IDC_SEARCH = 523,
    IDC_USE_INTERNAL_NAME = 524,
    IDC_RESTORE = 525,
    IDC_BACKUP = 526,
    IDC_WRITABLE = 527,
    IDC_READ_ONLY = 528,
    IDC_REMOVE_PASSWORD = 529,
    IDC_SET_PASSWORD = 530,
    IDC_BACKUP_DIRECTORIES = 531,
    IDC_PRINT = 532,
    IDC_LEFT_OUT = 533
  };

  QRNManager(platform::TWindow* parent, std::unique_ptr<QRNManagerCore> core);

  QRNManagerCore& Core();

 protected:
  void OpenFile(const std::string& path, const std::string& title) override;
  /// A copy's directory is chosen from an empty start.
  std::string CopyTargetStart() const override;

 private:
  void Shift();
};

/// Runs the manager over the forms of `directories`; the user code hides other users'
/// private forms, and the typing room is where 傳送 hands forms over.
void RunQRNManager(platform::TWindow* parent, const char* directories,
                   const char* backupDirectories, const char* typingRoom, const char* userCode);
