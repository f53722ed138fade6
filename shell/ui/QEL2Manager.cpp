// The reply-document manager and its runner.
#include "shell/ui/QEL2Manager.h"

#include <memory>

#include "shell/QEL2ManagerCore.h"

QEL2Manager::QEL2Manager(platform::TWindow* parent, const char* directories,
                         const char* backupDirectories, const char* systemPath,
                         const char* userCode)
    : QELManager(parent, std::make_unique<QEL2ManagerCore>(directories, backupDirectories,
                                                           systemPath, userCode)) {}

void RunQEL2Manager(platform::TWindow* parent, const char* directories,
                    const char* backupDirectories, const char* systemPath, const char* userCode) {
  QEL2Manager dialog(parent, directories, backupDirectories, systemPath, userCode);
  static_cast<void>(dialog.Execute());
}
