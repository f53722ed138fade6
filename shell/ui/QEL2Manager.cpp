// The reply-document manager and its runner.
#include "shell/ui/QEL2Manager.h"

#include <memory>

#include "shell/QEL2ManagerCore.h"
#include "shell/UploadToDocumentManager.h"

// Offers the reply documents for upload through the general document manager: the constructor
// builds the reply core and hands its ownership to the QELManager base, Send passes that core and
// the chosen lines to the uploader, and the runner keeps the dialog alive for one Execute.
QEL2Manager::QEL2Manager(platform::TWindow* parent, const char* directories,
                         const char* backupDirectories, const char* systemPath,
                         const char* userCode)
    : QELManager(parent, std::make_unique<QEL2ManagerCore>(directories, backupDirectories,
                                                           systemPath, userCode)) {}

void QEL2Manager::Send() {
  const QELManagerCore::Selection selected = Selected();
  static_cast<void>(UploadReplies(Core(), selected));  // it shows its own failures
}

void RunQEL2Manager(platform::TWindow* parent, const char* directories,
                    const char* backupDirectories, const char* typingRoom, const char* systemPath,
                    const char* userCode, const char* userName) {
  QEL2Manager dialog(parent, directories, backupDirectories, systemPath, userCode);
  // Set before Execute, which returns only when the dialog is finished.
  dialog.SetSendContext(typingRoom, userName);
  static_cast<void>(dialog.Execute());
}
