#include "editor/SaveGuards.h"

#include "base/Error.h"
#include "base/FileFailureText.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "editor/HandBackFiles.h"
#include "platform/FileFailure.h"

bool KeepPreviousVersion(const std::string& target, const char* extension) {
  // A copy, not a rename: the file keeps its name on disk while the new one is written.
  // The old copy goes first, as it may have kept a read-only mode of its own.
  const std::string previous = PathWithExtension(target, extension);
  if (!RemoveFile(previous.c_str(), true) || !CopyFileTo(target.c_str(), previous.c_str())) {
    // No room for the copy is no room for the file either: the clerk hears of the file they
    // saved and of the disk, not of a copy they never asked for.
    const platform::FileFailure failure = platform::LastFileFailure();
    if (failure == platform::FileFailure::kNoSpace) {
      PostError(ERR_WRITE, NameWithFailure(target, failure).c_str());
    } else {
      PostError(ERR_CREATE_FILE, previous.c_str());
    }
    return false;
  }
  return true;
}

std::string BackupCopyPath(const char* backupDirectories, const char* fileName) {
  char directory[PathSize] = {};
  FirstDirectory(backupDirectories, directory);
  char path[PathSize] = {};
  if (directory[0] == '\0' || !JoinPath(directory, fileName, path)) return {};
  return path;
}
