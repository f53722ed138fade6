/*
 * Finds, reads and replaces template files, leaving their content to callbacks. Lookup prefers the
 * numbered directory and falls back to the base one, while replacing writes only to the numbered
 * one, so a saved file hides the base copy from then on. Reading and writing hand the callback an
 * open stream and count a failed close as a failure.
 */
#include "text/TemplateFiles.h"

#include <cstring>
#include <string_view>

#include "base/BaseList.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "platform/FileSystem.h"

namespace {

bool Join(const std::string& directory, const char* name, std::string& out) {
  char path[PathSize];
  if (!JoinPath(directory.c_str(), name, path)) return false;
  out = path;
  return true;
}

}  // namespace

std::string TemplateName(const char* text) {
  if (text == nullptr) return {};
  // The length is bounded first, so a full 80-byte field without a terminator is not read past its
  // end. Such a text is cut to 79 bytes, or to 78 when byte 79 starts a two-byte character.
  const Big5View view(std::string_view(text, strnlen(text, kTemplateNameSize)));
  return std::string(text, view.CutLength(kTemplateNameSize - 1));
}

bool TemplateDirectory(const char* base, int n, std::string& out) {
  std::string data;
  return Join(base, "data", data) && Join(data, std::to_string(n).c_str(), out);
}

bool FindTemplateFile(const char* base, int n, const char* name, std::string& out) {
  std::string directory;
  // A numbered path that cannot be built counts like a missing file: both go on to the base
  // directory.
  if (TemplateDirectory(base, n, directory) && Join(directory, name, out) &&
      FileExists(out.c_str()))
    return true;
  return Join(base, name, out) && FileExists(out.c_str());
}

bool ReplaceTemplateFile(const char* base, int n, const char* name, const char* temporaryName,
                         const std::function<bool(const char* path)>& save) {
  std::string directory, temporary, target;
  if (!TemplateDirectory(base, n, directory) || !Join(directory, temporaryName, temporary) ||
      !Join(directory, name, target)) {
    PostError(ERR_BAD_FILENAME, base);
    return false;
  }
  if (!IsDirectory(directory.c_str()) && !MakeDirectory(directory.c_str())) return false;
  if (!save(temporary.c_str())) {
    // The result is dropped because the save has already failed, and the temporary file may not
    // even exist.
    static_cast<void>(RemoveFile(temporary.c_str(), true));
    return false;
  }
  // Both paths lie in the same directory, so the rename need not move data between volumes.
  if (platform::RenameReplace(temporary, target)) return true;
  static_cast<void>(RemoveFile(temporary.c_str(), true));
  PostError(ERR_WRITE, target.c_str());
  return false;
}

bool WriteTemplateFile(const char* path, const std::function<bool(BaseFileIO& stream)>& write) {
  File file(path);
  if (!file.Open("cd")) return false;
  const bool written = write(file);
  // Close stands first so that it runs even after a failed write; the other way round, && would
  // skip it.
  return file.Close() && written;
}

bool ReadTemplateFile(const char* path, const std::function<bool(BaseFileIO& stream)>& read) {
  File file(path);
  if (!file.Open("r")) return false;
  const bool done = read(file);
  return file.Close() && done;
}

bool LoadTemplateList(const char* base, int n, const char* name, BaseList& list,
                      const std::function<bool(const char* path)>& load) {
  std::string path;
  const bool found = FindTemplateFile(base, n, name, path);
  list.DeleteAll();
  if (!found) return true;
  if (load(path.c_str())) return true;
  // The load may have added some entries before it failed.
  list.DeleteAll();
  return false;
}
