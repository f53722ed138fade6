/*
 * Picks a backup path by trying the title's own name first and then unique names in the first
 * directory, until one is valid and no file has it.
 */
#include "editor/TimedBackupName.h"

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "editor/HandBackFiles.h"

namespace {

/// Tries for a backup name that no file has before the view gives up on one.
constexpr int kBackupNameTries = 100;

}  // namespace

std::string NewTimedBackupPath(const char* directories, const char* extension,
                               const std::string& title) {
  char first[PathSize] = {};
  FirstDirectory(directories, first);
  const std::string pattern = std::string("*.") + extension;
  char name[PathSize] = {};
  char directory[PathSize] = {};
  FileNameForTitle(first, pattern.c_str(), title.c_str(), name, directory);
  std::string path = JoinedPath(directory, PathWithExtension(name, extension));
  for (int i = 0; i < kBackupNameTries && (path.empty() || FileExists(path.c_str())); ++i) {
    char unique[UniqueNameSize] = {};
    // Only the text of the name is wanted, so it is released at once.
    if (MakeUniqueName(unique)) ReleaseUniqueName(unique);
    path = JoinedPath(first, std::string(unique) + "." + extension);
  }
  ClearError();
  // Checked again because the loop also ends when its tries run out, with the last path possibly
  // still taken.
  if (path.empty() || FileExists(path.c_str())) return {};
  return path;
}
