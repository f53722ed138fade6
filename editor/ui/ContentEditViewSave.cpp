// What the document view's and the form view's saves share: the old file's bytes kept as the
// previous version, the copy in the backup directory, the choice of the save dialog and the
// question before a file is replaced.
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/PlatformFileDialogs.h"
#include "editor/HandBackFiles.h"
#include "editor/ui/ContentEditView.h"
#include "input/InputAidSettings.h"
#include "platform/MessageBox.h"

bool ContentEditView::KeepPreviousVersion(const std::string& target, const char* extension) {
  // A copy, not a rename: the file keeps its name on disk while the new one is written.
  // The old copy goes first, as it may have kept a read-only mode of its own.
  const std::string previous = PathWithExtension(target, extension);
  if (!RemoveFile(previous.c_str(), true) || !CopyFileTo(target.c_str(), previous.c_str())) {
    if (!HasError()) PostError(ERR_CREATE_FILE, previous.c_str());
    return false;
  }
  return true;
}

void ContentEditView::WriteBackupCopy(const char* backupDirectories, const char* fileName) {
  char directory[PathSize] = {};
  FirstDirectory(backupDirectories, directory);
  char path[PathSize] = {};
  if (directory[0] == '\0' || !JoinPath(directory, fileName, path)) return;
  // The backup copy is a second chance, never a reason to keep the file unsaved.
  if (!SaveTo(path)) ClearError();
}

bool ContentEditView::SelectSaveFile(char* name, char* title, char* directory, const char* filter,
                                     StringList& types, int& row, bool internalAllowed) {
  int chosen = row;
  const bool selected =
      GetOpenSaveFlag()
          ? SelectFileToSave(this, name, title, directory, filter, row, &chosen)
          : SelectDocumentFile(this, name, title, directory, types, row, &chosen, internalAllowed);
  if (selected) row = chosen;
  return selected;
}

bool ContentEditView::MayReplace(const char* path, const char* shownName) {
  if (!FileExists(path) || GetOpenSaveFlag()) return true;
  return platform::ShowMessageBox(ErrorMessage(ERR_ASK_OVERWRITE, shownName), "注意",
                                  platform::MB_OKCANCEL | platform::MB_ICONQUESTION) ==
         platform::IDOK;
}
