#include "batchconv/TransFlagFile.h"

#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "platform/FileSystem.h"

namespace {

// "trans.ini" in the directory of the output file; false when the path is too long.
bool FlagPath(const char* outputPath, char* flagPath) {
  char directory[PathSize];
  DepartPathFilename(outputPath, directory, nullptr);
  if (JoinPath(directory, "trans.ini", flagPath)) return true;
  PostError(ERR_BAD_FILENAME, outputPath);
  return false;
}

}  // namespace

bool CreateTransFlagFile(const char* outputPath) {
  if (outputPath == nullptr || *outputPath == '\0') return true;
  char flagPath[PathSize];
  if (!FlagPath(outputPath, flagPath)) return false;
  // An old output that stayed would be taken for the new one once the flag is gone.
  if (!RemoveFile(outputPath, true)) {
    if (!HasError()) PostError(ERR_CREATE_FILE, outputPath);
    return false;
  }
  // A flag left read-only by an earlier run is replaced all the same, in one step: a caller
  // waiting for it to vanish never sees it missing meanwhile. A link is not made writable
  // (that would change the file it points to); the save decides whether it may follow it.
  platform::FileInfo flag;
  if (platform::GetFileInfo(flagPath, flag) && !flag.link && flag.readOnly &&
      !SetWritable(flagPath))
    return false;
  return ReplaceFileContents(flagPath, "[TEXT]\r\nFLAG=TRANS\r\n");
}

void RemoveTransFlagFile(const char* outputPath) {
  if (outputPath == nullptr || *outputPath == '\0') return;
  char flagPath[PathSize];
  if (FlagPath(outputPath, flagPath)) static_cast<void>(RemoveFile(flagPath, true));
}
