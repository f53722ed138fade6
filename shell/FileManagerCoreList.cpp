// A file manager's list: which files are read and how far, which files are hidden, and how
// a condition's alternatives on the dates, the title and the keywords are matched.
#include <cstdio>
#include <cstring>
#include <set>

#include "base/Big5View.h"
#include "base/CursorShape.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringUtil.h"
#include "base/UnconvertibleArgument.h"
#include "platform/FileSystem.h"
#include "shell/DateAlternative.h"
#include "shell/FileManagerCore.h"

// Fills the file manager's list from the directories and reports what was left out. FillList lists
// each directory and passes every usable file through CollectedEntry to MatchFile, which reads it,
// checks access and conditions, and yields the text to show. All conditions must hold, but one
// matching alternative satisfies a condition. The shared scratch holds one file at a time, so
// Accept, EntryFor and the matching functions work only between its read and its Clear.
// LeftOutNote words the counts of the latest fill.
void FileManagerCore::SetCondition(int index, const char* field, const char* value) {
  if (index < 0 || index >= kConditionCount) return;
  conditions[index].field = field != nullptr ? field : "";
  conditions[index].value = value != nullptr ? value : "";
}

std::vector<std::string> FileManagerCore::FillList() {
  fullLoad = false;
  leftOut = {};
  // One condition that needs the fields makes the whole fill use the search read instead of the
  // header read.
  for (const ManagerCondition& condition : conditions)
    fullLoad = fullLoad || condition.NeedsFields();
  StringList dirs;
  // This return comes before the wait cursor is set, so there is no cursor to restore.
  if (!SplitDirectoryList(directories.c_str(), dirs)) return {};
  SetCursorShape(CURSOR_WAIT);
  // The set sorts the entries by bytes and refuses a second equal one.
  std::set<std::string> collected;
  for (std::int32_t d = 0; d < dirs.GetCount(); ++d) {
    const char* dir = dirs.GetAt(d);
    std::vector<platform::FileInfo> files;
    if (dir[0] == '\0' || !platform::ListDirectory(dir, pattern, files)) continue;
    for (const platform::FileInfo& file : files) {
      if (file.directory || file.hidden) continue;
      if (!file.exactName) {
        ++(file.backslash ? leftOut.backslash : leftOut.unconvertible);
        continue;
      }
      std::string entry = CollectedEntry(dir, file.name);
      // An empty entry means no match and is not counted here; only an entry already in the set
      // raises sameEntry.
      if (!entry.empty() && !collected.insert(std::move(entry)).second) ++leftOut.sameEntry;
    }
  }
  scratch->Clear();
  SetCursorShape(CURSOR_ARROW);
  return ListTexts(std::vector<std::string>(collected.begin(), collected.end()));
}

std::string FileManagerCore::LeftOutNote() const {
  std::string note = UnconvertibleLeftOutNote(leftOut.unconvertible);
  // `after` follows the formatted count as it stands: it may hold a file name.
  const auto add = [&note](int count, const char* format, const std::string& after = {}) {
    if (count <= 0) return;
    char line[160];
    std::snprintf(line, sizeof line, format, count);
    // The line break goes between notes only, so a single note has none.
    if (!note.empty()) note += '\n';
    note += line + after;
  };
  add(leftOut.backslash, "有 %d 個檔案的檔名含有「\\」，未列出");
  // The first is named, so that the clerk can find the files.
  add(leftOut.unreadable, "有 %d 個檔案無法讀取，未列出",
      "（" + leftOut.firstUnreadable + (leftOut.unreadable > 1 ? " 等）" : "）"));
  add(leftOut.sameEntry, useInternalName
                             ? "有 %d 個檔案的內部檔名與表列中的檔案相同，未列出；"
                               "取消「使用內部檔名」即可逐一列出"
                             : "有 %d 個檔案與表列中的檔案同名（在其他目錄中），未列出");
  return note;
}

std::string FileManagerCore::CollectedEntry(const char* directory, const std::string& fileName) {
  char path[PathSize];
  std::string entry;
  if (!JoinPath(directory, fileName.c_str(), path)) return entry;
  const bool readOnly = IsReadOnly(path);
  if (!MatchFile(path, entry)) return std::string();
  // The mark is part of the collected text, so it counts in the sorting and in the test for equal
  // entries.
  return readOnly ? kReadOnlyMark + entry : entry;
}

std::vector<std::string> FileManagerCore::ListTexts(std::vector<std::string> collected) {
  return collected;
}

std::string FileManagerCore::EntryFor(const char* fileName) {
  if (useInternalName && scratch->GetName()[0] != '\0') return scratch->GetName();
  char name[PathSize];
  StrCopyBounded(fileName, name, PathSize);
  return name;
}

bool FileManagerCore::Accept() {
  // A file without the private flag is open to all. For a private one the user code is cut to the
  // owner field's size before comparing, as a longer code could not equal the stored owner.
  return (scratch->GetAttributes() & ManagedFile::kPrivate) == 0 ||
         Big5Cut(userCode.c_str(), ManagedFile::kOwnerSize) == scratch->GetOwner();
}

bool FileManagerCore::MatchFile(const char* path, std::string& entry) {
  const bool read = fullLoad ? scratch->ReadForSearch(path) : scratch->ReadHeader(path);
  bool match = read && Accept();
  for (int i = 0; match && i < kConditionCount; ++i) match = MatchCondition(i);
  if (match) {
    // The entry and the keywords must be taken before scratch is cleared below.
    entry = EntryFor(PathFileName(path).c_str());
    StringList& own = scratch->GetKeywords();
    for (std::int32_t i = 0; i < own.GetCount(); ++i) {
      if (keywords.IndexOf(own.GetAt(i)) < 0) static_cast<void>(keywords.Add(own.GetAt(i)));
    }
  }
  // An unreadable file is left out; the fill counts it under the list.
  if (!read) {
    ClearError();
    // The old count is tested, so only the first unreadable file of a fill leaves its name.
    if (leftOut.unreadable++ == 0) leftOut.firstUnreadable = PathFileName(path);
  }
  scratch->Clear();
  return match;
}

bool FileManagerCore::MatchCondition(int index) {
  const ManagerCondition& condition = conditions[index];
  if (!condition.IsActive()) return true;
  for (const std::string& alternative : condition.Alternatives()) {
    if (MatchAlternative(condition.field, alternative)) return true;
  }
  return false;
}

bool FileManagerCore::MatchAlternative(const std::string& field, const std::string& alternative) {
  if (field == "建立日期")
    return DateAlternative(alternative.c_str()).Contains(scratch->GetCreationDate());
  if (field == "更新日期")
    return DateAlternative(alternative.c_str()).Contains(scratch->GetLastRevisionDate());
  if (field == "內部檔名") return OccursIn(scratch->GetName(), alternative);
  if (field == "關鍵字") return scratch->GetKeywords().IndexOf(alternative.c_str()) >= 0;
  return MatchOtherField(field, alternative);
}

// A field that MatchAlternative does not know excludes no file here.
bool FileManagerCore::MatchOtherField(const std::string&, const std::string&) { return true; }

// Byte for byte, starting on a character boundary.
bool FileManagerCore::OccursIn(const char* text, const std::string& pattern) {
  const Big5View view(text);
  // The end is tested before the loop stops, so an empty pattern occurs even in an empty text.
  // Stepping by characters matters because a Big5 trail byte can equal an ASCII one: a search for
  // a backslash does not hit the second byte of A5 5C.
  for (auto it = view.begin();; ++it) {
    if (view.Text().substr(it.Offset()).starts_with(pattern)) return true;
    if (it == view.end()) return false;
  }
}
