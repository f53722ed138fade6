// The reply-document manager: the document file manager's dialog over the reply documents
// only, newest first. Its 傳送 uploads them once the sending operation is there.
#pragma once

#include "shell/ui/QELManager.h"

class QEL2Manager : public QELManager {
 public:
  QEL2Manager(platform::TWindow* parent, const char* directories, const char* backupDirectories,
              const char* systemPath, const char* userCode);
};

void RunQEL2Manager(platform::TWindow* parent, const char* directories,
                    const char* backupDirectories, const char* systemPath, const char* userCode);
