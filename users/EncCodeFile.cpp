// Where the personnel code files live, and the appending of lines that users typed.
#include "users/EncCodeFile.h"

#include <cstdint>
#include <cstring>

#include "base/Error.h"
#include "base/File.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/StringUtil.h"

namespace {

constexpr char kEndOfFile = 26;

bool IsLineEnd(std::uint8_t byte) { return byte == '\r' || byte == '\n'; }

/// Moves to where new lines go: over a final end byte, else the end of the file. When the
/// last line has no line end, writes one there. False when the file failed.
bool PositionForAppend(File& file) {
  std::int32_t at = file.GetSize();
  bool lineOpen = false;
  if (at > 0) {
    if (file.Seek(at - 1, 0) < 0) return false;
    std::uint8_t last = file.ReadUChar();
    if (last == kEndOfFile) {
      --at;
      last = '\n';
      if (at > 0) {
        if (file.Seek(at - 1, 0) < 0) return false;
        last = file.ReadUChar();
      }
    }
    lineOpen = !IsLineEnd(last);
  }
  if (file.Seek(at, 0) != at) return false;
  return !lineOpen || file.WriteLine("");
}

}  // namespace

void EncCodeDirectory(const char* systemDirectory, char* out) {
  if (!GetSetting("ZVQEL", "EncData_Path", out, PathSize))
    StrCopyBounded(systemDirectory, out, PathSize);
}

bool EncCodeFilePath(const char* systemDirectory, const char* name, char* out) {
  out[0] = '\0';
  if (name == nullptr || name[0] == '\0' || std::strcmp(name, ".") == 0 ||
      std::strcmp(name, "..") == 0 || !IsValidFileName(name))
    return false;
  char directory[PathSize];
  EncCodeDirectory(systemDirectory, directory);
  if (JoinPath(directory, name, out)) return true;
  out[0] = '\0';
  return false;
}

bool AppendCodeFileLines(const char* path, StringList& lines) {
  const bool pending = HasError();
  File file(path);
  if (!file.Open("rnw")) {
    if (!pending) ClearError();
    return false;
  }
  bool written = PositionForAppend(file);
  for (std::int32_t i = 0; written && i < lines.GetCount(); ++i)
    written = file.WriteLine(lines.GetAt(i));
  written = written && file.Truncate() && file.WriteChar(kEndOfFile);
  return file.Close() && written;
}
