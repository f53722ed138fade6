// Path text: splitting, joining, file-name checks and directory lists, all on the text.
#include "base/PathName.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "base/Big5View.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"

namespace {

constexpr std::size_t kMaxPath = PathSize - 1;

// Where the file's name starts: after the last separator (a trail byte 0x5C is none). The
// extension is the name's alone: a '.' in a folder ("115.03/來文") is no extension.
std::size_t NameStart(std::string_view path) {
  const std::size_t separator = Big5View(path).FindLastOf(kPathSeparators);
  return separator != Big5View::npos ? separator + 1 : 0;
}

const char* SkipBlanks(const char* text) {
  while (*text == ' ') ++text;
  return text;
}

// Copies at most 255 bytes of the view into a PathSize buffer, cut on a character boundary.
void CopyPath(std::string_view text, char* out) {
  if (out == nullptr) return;
  const std::size_t length = platform::Big5CutLength(text, kMaxPath);
  std::memcpy(out, text.data(), length);
  out[length] = '\0';
}

// True when the last character of the text is a separator (a trail byte 0x5C is not).
bool EndsWithSeparator(std::string_view text) {
  const std::size_t last = Big5View(text).FindLastOf(kPathSeparators);
  return last != Big5View::npos && last + 1 == text.size();
}

// The end of the first directory of a list: its ';' or the end of the text.
const char* DirectoryEnd(const char* list) {
  while (*list != '\0' && *list != ';') list += Big5View::CharLength(list);
  return list;
}

bool IsNetworkPath(const char* path) {
  return IsPathSeparator(path[0]) && IsPathSeparator(path[1]);
}

std::string AbsoluteDirectory(const char* directory) {
  if (IsNetworkPath(directory)) return directory;
  return platform::AbsolutePath(directory);
}

// The text by which two paths compare: the absolute path as the file system resolves it when
// opening it ('/' separators, no final separator but for a root), so that a name that does
// not exist as written stands for the entry that differs from it only in case, and two
// entries that differ only in case stay two. A path this machine cannot reach (a drive
// without a mapping) compares without ASCII case, as on the system it was written for.
std::string PathKey(std::string_view path) {
  std::string key = AbsoluteDirectory(std::string(path).c_str());
  for (const Big5Char c : Big5View(key)) {
    if (c.code == '\\') key[c.offset] = '/';
  }
  const bool root = key.size() == 1 || (key.size() == 3 && key[1] == ':');
  if (!root && EndsWithSeparator(key)) key.pop_back();
  std::string native = platform::NativePath(key);
  if (!native.empty()) return native;
  StrLower(key.data());
  return key;
}

std::string DirectoryKey(const char* list) {
  char first[PathSize];
  FirstDirectory(list, first);
  return PathKey(first);
}

bool IsShortNameChar(char c) {
  if (IsDigit(c) || IsAsciiLetter(c)) return true;
  return c != '\0' && std::strchr("!#$%&'()-@^_{}~`", c) != nullptr;
}

}  // namespace

void DepartPathFilename(const char* path, char* directory, char* name) {
  const char* text = SkipBlanks(OrEmpty(path));
  std::size_t split = NameStart(text);
  // A drive's colon is never the second byte of a character.
  if (split < 2 && text[0] != '\0' && text[1] == ':') split = 2;
  std::size_t dirLength = split;
  if (dirLength > 1 && IsPathSeparator(text[dirLength - 1]) && text[dirLength - 2] != ':') {
    --dirLength;
  }
  CopyPath(std::string_view(text, dirLength), directory);
  CopyPath(text + split, name);
}

void DepartFilenameAppendix(const char* name, char* base, char* extension) {
  const std::string_view text = OrEmpty(name);
  const std::size_t start = NameStart(text);
  const std::size_t found = Big5View(text.substr(start)).FindLastOf(".");
  if (found == Big5View::npos) {
    CopyPath(text, base);
    CopyPath("", extension);
    return;
  }
  CopyPath(text.substr(0, start + found), base);
  CopyPath(text.substr(start + found + 1), extension);
}

void FilenameAppendix(char* name, const char* extension) {
  const std::string_view text = name;
  if (Big5View(text.substr(NameStart(text))).FindFirstOf(".") != Big5View::npos) return;
  std::string appended(text);
  appended += '.';
  appended += OrEmpty(extension);
  CopyPath(appended, name);
}

std::string WithDefaultExtension(std::string_view path, const char* extension) {
  if (path.empty()) return {};
  char name[PathSize] = {};
  CopyPath(path, name);
  FilenameAppendix(name, extension);
  return name;
}

bool IsValidFileName(const char* name) {
  return Big5View(OrEmpty(name)).FindFirstOf("*?\\/:\"<>") == Big5View::npos;
}

std::string PathFileName(std::string_view path) {
  char name[PathSize] = {};
  DepartPathFilename(Big5Cut(std::string(path).c_str(), PathSize - 1).c_str(), nullptr, name);
  return name;
}

std::string JoinedPath(std::string_view directory, std::string_view name) {
  char joined[PathSize] = {};
  if (!JoinPath(std::string(directory).c_str(), std::string(name).c_str(), joined)) return {};
  return joined;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A control byte is never the second byte of a Big5 character.
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20; };
  if (std::any_of(name.begin(), name.end(), control)) return false;
  return IsValidFileName(std::string(name).c_str());
}

bool IsShortFileName(const char* name) {
  int before = 0;
  int after = 0;
  bool dot = false;
  for (const char* p = OrEmpty(name); *p != '\0'; ++p) {
    if (*p == '.') {
      if (dot) return false;
      dot = true;
    } else if (!IsShortNameChar(*p)) {
      return false;
    } else {
      ++(dot ? after : before);
    }
  }
  return before <= 8 && after <= 3 && before + after > 0;
}

bool SplitDirectoryList(const char* text, StringList& list) {
  list.DeleteAll();
  const char* p = SkipBlanks(OrEmpty(text));
  for (;;) {
    const char* end = DirectoryEnd(p);
    char part[PathSize];
    CopyPath(std::string_view(p, static_cast<std::size_t>(end - p)), part);
    if (list.IndexOf(part) < 0 && !list.Add(part)) return false;
    if (*end == '\0' || end[1] == '\0') return true;
    p = end + 1;
  }
}

void FirstDirectory(const char* list, char* out) {
  const char* p = SkipBlanks(OrEmpty(list));
  const char* end = DirectoryEnd(p);
  CopyPath(std::string_view(p, static_cast<std::size_t>(end - p)), out);
}

void AbsoluteDirectoryList(const char* list, char* out) {
  StringList directories;
  std::string joined;
  if (!SplitDirectoryList(list, directories)) {
    directories.DeleteAll();
    static_cast<void>(directories.Add(OrEmpty(list)));  // refused: the empty text
  }
  for (std::int32_t i = 0; i < directories.GetCount(); ++i) {
    const std::string absolute = AbsoluteDirectory(directories.GetAt(i));
    const std::size_t grown = joined.size() + (i > 0 ? 1 : 0) + absolute.size();
    if (grown > kMaxPath) break;
    if (i > 0) joined += ';';
    joined += absolute;
  }
  CopyPath(joined, out);
}

bool JoinPath(const char* directory, const char* name, char* out) {
  char absolute[PathSize];
  AbsoluteDirectoryList(directory, absolute);
  std::string path = absolute;
  if (!path.empty() && !EndsWithSeparator(path)) {
    path += path.find('/') != std::string::npos ? '/' : '\\';
  }
  path += OrEmpty(name);
  CopyPath(path, out);
  return path.size() <= kMaxPath;
}

bool FullPathName(const char* path, char* out) {
  char directory[PathSize];
  char name[PathSize];
  DepartPathFilename(path, directory, name);
  return JoinPath(directory, name, out);
}

bool IsSameDirectory(const char* a, const char* b) {
  return DirectoryKey(OrEmpty(a)) == DirectoryKey(OrEmpty(b));
}

bool IsSamePath(const char* a, const char* b) { return PathKey(OrEmpty(a)) == PathKey(OrEmpty(b)); }
