// Document titles in file headers, and files listed, found and named by title.
#include "base/DocTitle.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "platform/Big5.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"

namespace {

constexpr int kHeadSize = 6;
constexpr int kZavonTitleOffset = 12;
constexpr int kZavonTitleLength = DocumentTitleSize - 1;
constexpr char kZavonMagic[kHeadSize] = {'Z', 'A', 'V', 'O', 'N', '\0'};
constexpr const char* kReadOnlyMark = "*唯讀*";

struct TitleField {
  int offset = 0;
  int length = 0;  // 0: no title
};

// Reads until n bytes or the end of the file; the number read.
int ReadUpTo(int handle, unsigned char* buffer, int n) {
  int got = 0;
  while (got < n) {
    const std::int64_t read = platform::ReadFile(handle, buffer + got, n - got);
    if (read <= 0) break;
    got += static_cast<int>(read);
  }
  return got;
}

std::uint32_t Int32At(const unsigned char* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The first bytes of a file, as far as the furthest title of any header form reaches (the
// "ZAVON" one): the header is read in one piece.
constexpr int kHeaderBytes = kZavonTitleOffset + kZavonTitleLength;

// Where the header form of `head` (`got` bytes of the file's start, at least kHeadSize)
// keeps its title.
TitleField FieldOf(const unsigned char* head, int got) {
  if (std::memcmp(head, kZavonMagic, kHeadSize) == 0) {
    return {kZavonTitleOffset, kZavonTitleLength};
  }
  if (std::memcmp(head, "QEL", 3) == 0) return {25, 12};
  const std::uint32_t magic = Int32At(head);
  if (magic == 0x10211031u) return {58, 12};
  const auto version = static_cast<std::int16_t>(head[4] | head[5] << 8);
  if (magic == 0x10210101u && version >= 161 && got > 6 && head[6] != ' ') return {11, 34};
  return {};
}

bool ReadTitle(int handle, char* out) {
  unsigned char head[kHeaderBytes];
  const int got = ReadUpTo(handle, head, kHeaderBytes);
  if (got < kHeadSize) return false;
  const TitleField field = FieldOf(head, got);
  if (field.length == 0 || field.offset + field.length > got) return false;
  const std::string_view stored(reinterpret_cast<const char*>(head + field.offset),
                                static_cast<std::size_t>(field.length));
  const std::size_t length = platform::Big5CutLength(stored, stored.size());
  std::memcpy(out, stored.data(), length);
  out[length] = '\0';
  return length > 0;
}

// The title of a file, or its listed name when it has none.
void TitleOrName(const char* directory, const std::string& name, char* out) {
  char path[PathSize];
  if (JoinPath(directory, name.c_str(), path) && ReadDocumentTitle(path, out)) return;
  ListedFileName(name, out);
}

// Date over time, seconds in steps of two: the order of the stored file times.
std::uint64_t TimeKey(const platform::DateTime& when) {
  const auto date = static_cast<std::uint64_t>(when.year << 16 | when.month << 8 | when.day);
  const auto time = static_cast<std::uint64_t>(when.hour << 24 | when.minute << 16 |
                                               (when.second & ~1) << 8);
  return date << 32 | time;
}

// Calls visit(directory as written, entry) for every file (no directory) that a pattern of
// the list matches in a directory of the list.
template <typename Visit>
void ForEachFile(const char* directories, const char* patterns, Visit visit) {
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
        continue;  // a directory of the list that cannot be read holds nothing
      for (const platform::FileInfo& entry : entries) {
        if (!entry.directory) visit(dir, entry);
      }
    }
  }
}

// Whether the title can name its file: never "." or ".." (they name directories).
bool TitleCanBeName(const char* title) {
  if (title[0] == '\0' || std::strcmp(title, ".") == 0 || std::strcmp(title, "..") == 0) {
    return false;
  }
  return UseLongFilename() ? IsValidFileName(title) : IsShortFileName(title);
}

bool NameInUse(const char* directory, const char* name) {
  char path[PathSize];
  const std::string pattern = std::string(name) + ".*";
  return (JoinPath(directory, name, path) && FileExists(path)) ||
         (JoinPath(directory, pattern.c_str(), path) && FileExists(path));
}

void UnusedName(const char* directory, char* name) {
  char unique[UniqueNameSize];
  for (int attempt = 0; attempt < 1000; ++attempt) {
    if (MakeUniqueName(unique)) ReleaseUniqueName(unique);
    if (!NameInUse(directory, unique)) break;
  }
  StrCopyBounded(unique, name, PathSize);
}

bool SetDocumentAttribute(const char* directories, const char* patterns, const char* title,
                          bool readOnly) {
  char name[PathSize];
  char directory[PathSize];
  char path[PathSize];
  if (!FindDocumentByTitle(directories, patterns, title, name, directory)) {
    PostError(ERR_FILE_NOT_FOUND);
    return false;
  }
  if (!JoinPath(directory, name, path)) {
    PostError(ERR_FILE_NOT_FOUND);
    return false;
  }
  return readOnly ? SetReadOnly(path) : SetWritable(path);
}

}  // namespace

bool ReadDocumentTitle(const char* path, char* out) {
  out[0] = '\0';
  // Only a regular file opens, and the open never waits (a FIFO has no title).
  const int handle =
      platform::OpenFile(OrEmpty(path), platform::kOpenRead | platform::kOpenShared);
  if (handle < 0) return false;
  const bool found = ReadOpenDocumentTitle(handle, out);
  static_cast<void>(platform::CloseFile(handle));  // only read from
  return found;
}

bool ReadOpenDocumentTitle(int handle, char* out) {
  out[0] = '\0';
  const bool found = platform::SeekFile(handle, 0, 0) == 0 && ReadTitle(handle, out);
  if (!found) out[0] = '\0';
  return found;
}

bool PutDocumentTitle(const char* path, const char* title) {
  const int handle =
      platform::OpenFile(OrEmpty(path), platform::kOpenRead | platform::kOpenWrite);
  if (handle < 0) {
    PostError(ERR_OPEN_FILE, platform::AbsolutePath(OrEmpty(path)).c_str());
    return false;
  }
  unsigned char head[kHeadSize];
  bool ok = ReadUpTo(handle, head, kHeadSize) == kHeadSize &&
            std::memcmp(head, kZavonMagic, kHeadSize) == 0;
  if (!ok) {
    PostErrorText("沒有中文檔名，或是DOS版檔案");
  } else {
    char field[kZavonTitleLength] = {};
    const char* text = OrEmpty(title);
    std::size_t length = 0;
    while (length < kZavonTitleLength && text[length] != '\0') ++length;
    const std::string_view given(text, length);
    std::memcpy(field, text, platform::Big5CutLength(given, kZavonTitleLength));
    ok = platform::SeekFile(handle, kZavonTitleOffset, 0) == kZavonTitleOffset &&
         platform::WriteFile(handle, field, kZavonTitleLength) == kZavonTitleLength;
    if (!ok) PostError(ERR_WRITE);
  }
  // The title may reach the disk only at the close.
  if (!platform::CloseFile(handle) && ok) {
    PostError(ERR_WRITE);
    ok = false;
  }
  return ok;
}

bool FindDocumentByTitle(const char* directories, const char* patterns, const char* title,
                         char* name, char* directory) {
  name[0] = '\0';
  directory[0] = '\0';
  std::string wanted = OrEmpty(title);
  StrUpper(wanted.data());
  bool found = false;
  std::uint64_t newest = 0;
  ForEachFile(directories, patterns, [&](const char* dir, const platform::FileInfo& entry) {
    char key[PathSize];
    TitleOrName(dir, entry.name, key);
    StrUpper(key);
    if (StrCompare(key, wanted.c_str()) != 0) return;
    const std::uint64_t when = TimeKey(entry.modified);
    if (found && when <= newest) return;
    found = true;
    newest = when;
    StrCopyBounded(entry.name.c_str(), name, PathSize);
    StrCopyBounded(dir, directory, PathSize);
  });
  return found;
}

void ListDocumentTitles(const char* directories, const char* patterns, StringList& list,
                        bool markReadOnly, StringList* unconvertible) {
  list.DeleteAll();
  if (unconvertible != nullptr) unconvertible->DeleteAll();
  ForEachFile(directories, patterns, [&](const char* dir, const platform::FileInfo& entry) {
    char line[PathSize + 8];
    char title[PathSize];
    if (entry.exactName) {
      TitleOrName(dir, entry.name, title);
    } else {
      ListedFileName(entry.name, title);  // no path reaches the file to read its title
    }
    char path[PathSize];
    if (markReadOnly && entry.exactName && JoinPath(dir, entry.name.c_str(), path) &&
        IsReadOnly(path)) {
      StrCopyBounded((std::string(kReadOnlyMark) + title).c_str(), line, sizeof line);
    } else {
      StrCopyBounded(title, line, sizeof line);
    }
    // A text that does not fit in memory posts ERR_NO_MEMORY; the list holds the others.
    if (list.IndexOf(line) < 0) static_cast<void>(list.Add(line));
    if (!entry.exactName && unconvertible != nullptr && unconvertible->IndexOf(line) < 0)
      static_cast<void>(unconvertible->Add(line));
  });
}

void ListDocumentTitlesKeepingRefused(const char* directories, const char* patterns,
                                      StringList& list, StringList& refused) {
  StringList found;
  ListDocumentTitles(directories, patterns, list, false, &found);
  for (std::int32_t i = 0; i < found.GetCount(); ++i) {
    const char* line = found.GetAt(i);
    if (refused.IndexOf(line) < 0) static_cast<void>(refused.Add(line));
  }
}

void FileNameForTitle(const char* directories, const char* patterns, const char* title,
                      char* name, char* directory) {
  if (!FindDocumentByTitle(directories, patterns, title, name, directory)) {
    FirstDirectory(directories, directory);
    StrCopyBounded(OrEmpty(title), name, PathSize);
    if (!TitleCanBeName(name)) UnusedName(directory, name);
  }
}

bool SetDocumentReadOnly(const char* directories, const char* patterns, const char* title) {
  return SetDocumentAttribute(directories, patterns, title, true);
}

bool SetDocumentWritable(const char* directories, const char* patterns, const char* title) {
  return SetDocumentAttribute(directories, patterns, title, false);
}
