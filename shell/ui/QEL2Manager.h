// The reply-document manager: the document file manager's dialog over the reply documents
// only, newest first. Its 傳送 uploads them through the outside send program.
#pragma once

#include "shell/ui/QELManager.h"

class QEL2Manager : public QELManager {
 public:
  QEL2Manager(platform::TWindow* parent, const char* directories, const char* backupDirectories,
              const char* systemPath, const char* userCode);

  /// Uploads the selected replies: no menu, no password checks.
  void Send() override;
};

void RunQEL2Manager(platform::TWindow* parent, const char* directories,
                    const char* backupDirectories, const char* typingRoom, const char* systemPath,
                    const char* userCode, const char* userName);
