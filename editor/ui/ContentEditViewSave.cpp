// What the document view's and the form view's saves share: the copy in the backup directory.
// The previous version and the overwrite question are in editor/SaveGuards, the save dialog in
// SaveFileChoice.
#include <string>

#include "base/Error.h"
#include "editor/SaveGuards.h"
#include "editor/ui/ContentEditView.h"

void ContentEditView::WriteBackupCopy(const char* backupDirectories, const char* fileName) {
  const std::string path = BackupCopyPath(backupDirectories, fileName);
  // The backup copy is a second chance, never a reason to keep the file unsaved.
  if (!path.empty() && !SaveTo(path.c_str())) ClearError();
}
