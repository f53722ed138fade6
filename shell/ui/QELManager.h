// The document file manager's dialog: the file manager's window over documents or templates
// (QELManagerCore), with their conversion (or reset) and their two uploads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/QELManagerCore.h"
#include "shell/ui/FileManagerWindow.h"

class QELManager : public FileManagerWindow {
 public:
  enum {
    IDD_MANAGER = 400,
    IDC_SETTINGS = 503,
    IDC_CONVERT = 504,
    IDC_REMOVE_PASSWORD = 505,
    IDC_SET_PASSWORD = 506,
    IDC_SEND = 507,
    IDC_MOVE = 508,
    IDC_COPY = 509,
    IDC_UNDELETE = 510,
    IDC_DELETE = 511,
    IDC_RESTORE = 512,
    IDC_BACKUP = 513,
    IDC_CLOSE = 514,
    IDC_UNSELECT_ALL = 515,
    IDC_SELECT_ALL = 516,
    IDC_BROWSE = 517,
    IDC_LIST = 518,
    IDC_BACKUP_DIRECTORIES = 519,
    IDC_DIRECTORIES = 520,
    IDC_RENAME = 521,
    IDC_EDIT = 522,
    IDC_FIRST_VALUE = 523,  // 526, 525, 524, 523: the values of conditions 1 to 4
    IDC_FIRST_FIELD = 527,  // 530, 529, 528, 527: the fields of conditions 1 to 4
    IDC_SEARCH = 531,
    IDC_READ_ONLY = 532,
    IDC_WRITABLE = 533,
    IDC_PRINT = 534,
    IDC_DIRECTORIES_LABEL = 535,
    IDC_LIST_LABEL = 536,
    IDC_USE_INTERNAL_NAME = 537,
    IDC_LEFT_OUT = 538
  };

  QELManager(platform::TWindow* parent, std::unique_ptr<QELManagerCore> core);

  QELManagerCore& Core();

  void SetupWindow() override;

 protected:
  void OpenFile(const std::string& path, const std::string& title) override;
  /// Beside mail and the typing room, the two uploads.
  std::vector<const char*> SendMethodTexts() const override;
  void SendBy(unsigned method, const FileManagerCore::Selection& passed, bool anyPrivate) override;

 private:
  void ShowTemplateTexts();

  // Converting, resetting and uploading (QELManagerConvert.cpp, QELManagerSend.cpp).
  void Convert();
  void UploadToDocumentManager(const QELManagerCore::Selection& selected);
  void UploadDispatchData(const QELManagerCore::Selection& selected);
};

/// Runs the manager over the documents ("qel") or templates ("nod") of `directories`; the
/// user code hides other users' private documents. The typing room and the user's name serve
/// sending and resetting templates.
void RunQELManager(platform::TWindow* parent, const char* directories,
                   const char* backupDirectories, const char* typingRoom, const char* systemPath,
                   const char* userCode, const char* userName, const char* extension);
