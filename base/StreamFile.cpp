// Whole streams to and from disk files; a saved file is replaced, never destroyed first.
#include "base/StreamFile.h"

#include <string>

#include "base/Error.h"
#include "base/File.h"
#include "platform/FileSystem.h"

namespace {

void RemoveFileForce(const std::string& path) {
  if (platform::DeleteFile(path)) return;
  platform::SetReadOnly(path, false);
  platform::DeleteFile(path);
}

// A new, empty file with a unique name in the target's directory, so that the rename
// over the target stays on one file system.
bool CreateFileBeside(const char* target, std::string& temporary) {
  const std::string full = platform::AbsolutePath(target);
  const std::size_t slash = full.rfind('/');
  const std::string directory =
      slash == std::string::npos ? std::string(".") : full.substr(0, slash + 1);
  return platform::CreateUniqueFile(directory, "~zv", ".tmp", temporary);
}

bool IsReadOnlyFile(const char* path) {
  platform::FileInfo info;
  return platform::GetFileInfo(path, info) && !info.directory && info.readOnly;
}

}  // namespace

bool SaveStreamToFile(BaseFileIO& stream, const char* path) {
  if (path == nullptr) return false;
  std::string temporary;
  if (IsReadOnlyFile(path) || !CreateFileBeside(path, temporary)) {
    PostError(ERR_CREATE_FILE, path);
    return false;
  }
  File file(temporary.c_str());
  bool saved = file.Open("c");
  if (saved) {
    // An empty stream gives an empty file (a count of 0 would mean "with a size prefix").
    const std::int32_t size = stream.GetSize();
    if (size > 0) saved = stream.CopyTo(file, size);
  }
  saved = file.Close() && saved;
  if (saved && !platform::RenameReplace(temporary, path)) {
    PostError(ERR_CREATE_FILE, path);
    saved = false;
  }
  if (!saved) RemoveFileForce(temporary);
  return saved;
}

bool LoadStreamFromFile(BaseFileIO& stream, const char* path) {
  File file(path);
  if (!file.Open("r")) return false;
  const std::int32_t size = file.GetSize();
  // An empty file gives an empty stream (a count of 0 would mean "read the count first").
  bool loaded = size > 0 ? stream.CopyFrom(file, size) : (stream.Open("cd") && stream.Close());
  return file.Close() && loaded;
}
