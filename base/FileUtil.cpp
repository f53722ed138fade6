// Files and directories through the platform's file system: tests, listings, copies, moves,
// attributes, times, the temporary directory and unique names.
#include "base/FileUtil.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/Settings.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/StateReset.h"

namespace {

char gTempDirectory[PathSize] = "";
std::uint16_t gUniqueCounter = 0;

[[maybe_unused]] const bool kFileUtilResetRegistered =
    platform::RegisterStateReset("temporary directory and unique names", [] {
      gTempDirectory[0] = '\0';
      gUniqueCounter = 0;
    });

bool HasWildcard(const char* text) { return Big5View(text).FindFirstOf("*?") != Big5View::npos; }

// True when no separator follows index `from` (a character boundary).
bool NoSeparatorFrom(const char* text, std::size_t from) {
  return Big5View(text).FindFirstOf(kPathSeparators, from) == Big5View::npos;
}

bool AddOnce(StringList& list, const char* text) {
  return list.IndexOf(text) >= 0 || list.Add(text);
}

// A listed name that has no Big5 form, for the caller that wants them told apart. Out of
// memory the error is posted, as for the list itself.
void NoteUnconvertible(StringList* unconvertible, const char* name) {
  if (unconvertible != nullptr) static_cast<void>(AddOnce(*unconvertible, name));
}

std::string ReservedPath(const std::string& directory, const char* name) {
  return JoinWithSlash(directory, name) + ".tmp";
}

// Eight letters: the day, the time of day and the counter as the names have always been
// made, each letter moved on by a digit of an unpredictable number.
void DrawLetters(std::uint32_t random, char* out) {
  const int day = TodayDayNumber();
  int letters[8];
  letters[0] = day % 26;
  letters[1] = day / 26 % 26;
  letters[2] = (day / 676 + gUniqueCounter % 26) % 26;
  int time = TimeOfDayHundredths() + gUniqueCounter / 26;
  for (int i = 3; i < 8; ++i) {
    letters[i] = time % 26;
    time /= 26;
  }
  for (int i = 0; i < 8; ++i) {
    out[i] = static_cast<char>('a' + (letters[i] + static_cast<int>(random % 26)) % 26);
    random /= 26;
  }
  out[8] = '\0';
  ++gUniqueCounter;
}

// The random part of a name from platform::CreateUniqueFile: the eight hexadecimal digits
// before its suffix.
std::uint32_t UniquePart(const std::string& path, std::size_t suffixLength) {
  if (path.size() < 8 + suffixLength) return 0;
  return ParseHex(path.substr(path.size() - suffixLength - 8, 8).c_str());
}

}  // namespace

bool DirectoriesExist(const char* list) {
  StringList directories;
  if (!SplitDirectoryList(list, directories)) return false;
  for (std::int32_t i = 0; i < directories.GetCount(); ++i) {
    if (!IsDirectory(directories.GetAt(i))) return false;
  }
  return true;
}

bool IsDirectory(const char* path) {
  const char* text = OrEmpty(path);
  if (text[0] == '\0') return true;
  if (text[1] == ':') {
    if (!DriveExists(text[0])) return false;
    if (text[2] == '\0' || (IsPathSeparator(text[2]) && text[3] == '\0')) return true;
  }
  if (IsPathSeparator(text[0]) && text[1] == '\0') return true;
  if (IsPathSeparator(text[0]) && IsPathSeparator(text[1]) && NoSeparatorFrom(text, 2)) return true;
  if (HasWildcard(text)) return false;
  return platform::IsDirectory(text);
}

bool DriveExists(char letter) {
  if (!IsAsciiLetter(letter)) return false;
  const char root[] = {letter, ':', '\\', '\0'};
  return platform::IsDirectory(root);
}

bool MakeDirectory(const char* path) {
  const char* text = OrEmpty(path);
  // A '?' or '*' is a pattern to the directory tests: such a directory, once made, would
  // never be found again, so none of its levels is made.
  if (HasWildcard(text)) {
    PostError(ERR_MAKE_DIR, text);
    return false;
  }
  const bool network = IsPathSeparator(text[0]) && IsPathSeparator(text[1]);
  if (!network) {
    // Each level from the top; the levels that exist already simply fail.
    bool afterSeparator = true;  // no level ends at the start
    for (const Big5Char c : Big5View(text)) {
      const bool separator = c.length == 1 && IsPathSeparator(text[c.offset]);
      if (separator && !afterSeparator)
        static_cast<void>(platform::MakeDirectory(std::string(text, c.offset)));
      afterSeparator = separator;
    }
  }
  static_cast<void>(platform::MakeDirectory(text));  // the test below judges
  if (IsDirectory(text)) return true;
  PostError(ERR_MAKE_DIR, text);
  return false;
}

void ListSubdirectories(const char* directory, StringList& list, StringList* unconvertible) {
  list.DeleteAll();
  if (unconvertible != nullptr) unconvertible->DeleteAll();
  char first[PathSize];
  FirstDirectory(directory, first);
  std::vector<platform::FileInfo> entries;
  if (!platform::ListDirectory(first[0] != '\0' ? first : ".", "*", entries)) return;
  for (const platform::FileInfo& entry : entries) {
    if (!entry.directory || entry.name.empty() || entry.name[0] == '.') continue;
    char name[PathSize];
    ListedFileName(entry.name, name);
    if (!list.Add(name)) return;
    if (!entry.exactName) NoteUnconvertible(unconvertible, name);
  }
}

void ListFiles(const char* directories, const char* patterns, StringList& list,
               StringList* unconvertible) {
  list.DeleteAll();
  if (unconvertible != nullptr) unconvertible->DeleteAll();
  StringList dirs;
  StringList masks;
  if (!SplitDirectoryList(directories, dirs) || !SplitDirectoryList(patterns, masks)) return;
  for (std::int32_t d = 0; d < dirs.GetCount(); ++d) {
    const char* dir = dirs.GetAt(d);
    for (std::int32_t m = 0; m < masks.GetCount(); ++m) {
      const char* mask = masks.GetAt(m);
      std::vector<platform::FileInfo> entries;
      if (!platform::ListDirectory(dir[0] != '\0' ? dir : ".", mask[0] != '\0' ? mask : "*.*",
                                   entries))
        continue;  // a directory of the list that cannot be read holds no files
      for (const platform::FileInfo& entry : entries) {
        if (entry.directory || entry.hidden) continue;
        char name[PathSize];
        ListedFileName(entry.name, name);
        if (!AddOnce(list, name)) return;
        if (!entry.exactName) NoteUnconvertible(unconvertible, name);
      }
    }
  }
}

void ListedFileName(const std::string& name, char* out) {
  StrCopyBounded(name.c_str(), out, PathSize);
}

std::int64_t DiskFreeBytes(char letter) {
  if (!IsAsciiLetter(letter)) return 32767;
  const char root[] = {letter, ':', '\\', '\0'};
  const std::int64_t free = platform::FreeSpace(root);
  return free > 0 ? free : 0;
}

std::string SpelledPath(const char* path) {
  const std::string native = platform::NativePath(OrEmpty(path));
  return native.empty() ? std::string(OrEmpty(path)) : platform::Big5Path(native);
}

void SetTempDirectory(const char* path) { StrCopyBounded(OrEmpty(path), gTempDirectory, PathSize); }

const char* GetTempDirectory() { return gTempDirectory; }

std::string TempDirectoryInUse() {
  return gTempDirectory[0] != '\0' ? std::string(gTempDirectory) : platform::TempDirectory();
}

// A flag is always a writable setting; a failed write of the file is posted by the flush.
void SetUseLongFilename(bool flag) {
  static_cast<void>(SetSettingBool("COMMON", "UseLongFilename", flag));
}

bool UseLongFilename() {
  bool flag = true;
  GetSettingBool("COMMON", "UseLongFilename", flag);
  return flag;
}

bool IsRegularFileNoLink(const char* path) {
  // Opening tells what the name itself is, in one step: the open neither follows a link
  // nor waits on a FIFO, and takes nothing but a regular file.
  const int handle = platform::OpenFile(
      OrEmpty(path), platform::kOpenRead | platform::kOpenShared | platform::kOpenNoLink);
  if (handle < 0) return false;
  static_cast<void>(platform::CloseFile(handle));  // only read
  return true;
}

bool FileExists(const char* path) {
  const char* text = OrEmpty(path);
  if (text[0] == '\0') return false;
  if (!HasWildcard(text)) {
    platform::FileInfo info;
    return platform::GetFileInfo(text, info) && !info.directory;
  }
  char directory[PathSize];
  char pattern[PathSize];
  DepartPathFilename(text, directory, pattern);
  std::vector<platform::FileInfo> entries;
  if (!platform::ListDirectory(directory[0] != '\0' ? directory : ".", pattern, entries))
    return false;
  for (const platform::FileInfo& entry : entries) {
    if (!entry.directory) return true;
  }
  return false;
}

bool FindFileDirectory(const char* directories, const char* name, char* directory) {
  if (directory != nullptr) directory[0] = '\0';
  StringList dirs;
  if (!SplitDirectoryList(directories, dirs)) return false;
  for (std::int32_t i = 0; i < dirs.GetCount(); ++i) {
    char path[PathSize];
    if (!JoinPath(dirs.GetAt(i), name, path) || !FileExists(path)) continue;
    if (directory != nullptr) AbsoluteDirectoryList(dirs.GetAt(i), directory);
    return true;
  }
  return false;
}

bool FindFile(const char* directories, const char* name) {
  return FindFileDirectory(directories, name, nullptr);
}

bool CopyFileTo(const char* source, const char* target) {
  char from[PathSize];
  char to[PathSize];
  if (!FullPathName(source, from) || !FullPathName(target, to)) return false;
  if (IsSamePath(from, to)) return true;
  return platform::CopyFile(from, to, false);
}

bool MoveFileTo(const char* source, const char* target) {
  char from[PathSize];
  char to[PathSize];
  if (!FullPathName(source, from) || !FullPathName(target, to)) return false;
  if (IsSamePath(from, to)) return true;
  return CopyFileTo(from, to) && RemoveFile(from, true);
}

bool RenameFile(const char* source, const char* target) {
  char from[PathSize];
  char to[PathSize];
  if (!FullPathName(source, from) || !FullPathName(target, to)) return false;
  if (IsSamePath(from, to)) return true;
  return platform::RenameNoReplace(from, to);
}

bool RemoveFile(const char* path, bool force) {
  const char* text = OrEmpty(path);
  if (platform::DeleteFile(text) || !platform::PathExists(text)) return true;
  // A link is never in the way for its mode: what stops its removal no mode can change, and
  // making it writable would change the file it points to.
  platform::FileInfo info;
  if (!force || (platform::GetFileInfo(text, info) && info.link) || !SetWritable(text))
    return false;
  return platform::DeleteFile(text);
}

bool SetReadOnly(const char* path) {
  if (platform::SetReadOnly(OrEmpty(path), true)) return true;
  PostError(ERR_SET_READONLY, OrEmpty(path));
  return false;
}

bool SetWritable(const char* path) {
  if (platform::SetReadOnly(OrEmpty(path), false)) return true;
  PostError(ERR_SET_WRITABLE, OrEmpty(path));
  return false;
}

bool IsReadOnly(const char* path) {
  const int handle = platform::OpenFile(OrEmpty(path), platform::kOpenRead | platform::kOpenWrite);
  if (handle < 0) return true;
  static_cast<void>(platform::CloseFile(handle));  // nothing was written through it
  return false;
}

bool GetFileDateTime(const char* path, PackedDate& date, PackedTime& time) {
  platform::FileInfo info;
  if (!platform::GetFileInfo(OrEmpty(path), info)) {
    PostError(ERR_OPEN_FILE, platform::AbsolutePath(OrEmpty(path)).c_str());
    return false;
  }
  const platform::DateTime& when = info.modified;
  date = when.year << 16 | when.month << 8 | when.day;
  time = when.hour << 24 | when.minute << 16 | (when.second & ~1) << 8;
  return true;
}

bool MakeUniqueName(char* out) {
  const std::string directory = TempDirectoryInUse();
  constexpr std::string_view kSuffix = ".tmp";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string scratch;
    if (directory.empty() || !platform::CreateUniqueFile(directory, "zv", kSuffix, scratch)) {
      DrawLetters(0, out);
      return false;
    }
    DrawLetters(UniquePart(scratch, kSuffix.size()), out);
    // Renaming without replacing is as exclusive as the create: the name is ours.
    if (platform::RenameNoReplace(scratch, ReservedPath(directory, out))) return true;
    static_cast<void>(platform::DeleteFile(scratch));  // an empty file in our own directory
  }
  return false;
}

void ReleaseUniqueName(const char* name) {
  const std::string directory = TempDirectoryInUse();
  // An empty file left in our own temporary directory does no harm.
  if (!directory.empty())
    static_cast<void>(platform::DeleteFile(ReservedPath(directory, OrEmpty(name))));
}

void MakeValidFileName(char* name, const char* extension) {
  char ext[4];
  StrCopyBounded(OrEmpty(extension), ext, sizeof ext);
  std::string suffix = ext[0] != '\0' ? std::string(".") + ext : std::string();
  std::string tail = name;
  tail = tail.size() >= suffix.size() ? tail.substr(tail.size() - suffix.size()) : tail;
  std::string lowerSuffix = suffix;
  StrLower(tail.data());
  StrLower(lowerSuffix.data());
  if (tail != lowerSuffix) {
    const std::string appended = name + suffix;
    StrCopyBounded(appended.c_str(), name, PathSize);
  }
  if (IsValidFileName(name)) return;
  char unique[UniqueNameSize];
  if (MakeUniqueName(unique)) ReleaseUniqueName(unique);
  const std::string replaced = unique + suffix;
  StrCopyBounded(replaced.c_str(), name, PathSize);
}
