// The shared copy and rename of titled files.
#include "base/TitledFiles.h"

#include <cstring>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringUtil.h"

namespace {

std::string TitledFilesDirectoryOf(const char* path) {
  char directory[PathSize];
  DepartPathFilename(path, directory, nullptr);
  return directory;
}

// "*.dic" gives "dic".
const char* TitledFilesExtension(const char* pattern) {
  const char* dot = std::strrchr(pattern, '.');
  return dot != nullptr ? dot + 1 : "";
}

}  // namespace

TitledCopy CopyUnderNewTitle(const char* source, const char* pattern, const char* title) {
  const std::string directory = TitledFilesDirectoryOf(source);
  char name[PathSize];
  char found[PathSize];
  FileNameForTitle(directory.c_str(), pattern, title, name, found);
  FilenameAppendix(name, TitledFilesExtension(pattern));
  const std::string copy = JoinedPath(directory, name);
  // The name made for the title may be that of a file already there: it is never replaced.
  if (copy.empty() || FileExists(copy.c_str())) return TitledCopy::kNameTaken;
  ClearError();
  if (CopyFileTo(source, copy.c_str()) && PutDocumentTitle(copy.c_str(), title))
    return TitledCopy::kCopied;
  static_cast<void>(RemoveFile(copy.c_str(), true));
  ClearError();
  return TitledCopy::kFailed;
}

TitledRename RenameTitledFile(const char* path, const char* fileName, const char* pattern,
                              const char* title, std::string& renamed, std::string* reason) {
  char name[PathSize];
  StrCopyBounded(fileName, name, PathSize);
  FilenameAppendix(name, TitledFilesExtension(pattern));
  const std::string directory = TitledFilesDirectoryOf(path);
  const std::string target = IsPlainFileName(name) ? JoinedPath(directory, name) : "";
  ClearError();
  if (target.empty()) PostError(ERR_BAD_FILENAME);
  if (target.empty() || !RenameFile(path, target.c_str())) {
    if (reason != nullptr) *reason = GetErrorText();
    ClearError();
    return TitledRename::kNameFailed;
  }
  renamed = target;
  char other[PathSize];
  char otherDirectory[PathSize];
  if (FindDocumentByTitle(directory.c_str(), pattern, title, other, otherDirectory) &&
      !IsSamePath(JoinedPath(otherDirectory, other).c_str(), target.c_str()))
    return TitledRename::kTitleTaken;
  if (PutDocumentTitle(target.c_str(), title)) return TitledRename::kRenamed;
  ClearError();
  return TitledRename::kTitleFailed;
}
