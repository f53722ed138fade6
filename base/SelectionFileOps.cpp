// Copying, moving and deleting the files selected in a file manager's list, and undeleting.
#include "base/SelectionFileOps.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/Big5View.h"
#include "base/CursorShape.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"

namespace {

enum class ItemKind { Title, Name };
enum class Transfer { Copy, Move };
enum class Outcome { Done, Skipped, Stopped };

constexpr int kMaxGenerations = 10;
constexpr std::size_t kNoTail = static_cast<std::size_t>(-1);

bool AskOkCancel(const std::string& text, bool okDefault) {
  unsigned style = platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_TASKMODAL;
  if (!okDefault) style |= platform::MB_DEFBUTTON2;
  return platform::ShowMessageBox(text, ErrorMessage(ERR_ATTENTION), style) == platform::IDOK;
}

// Where the last two bytes of the text begin, moved back to a character boundary so that a
// double-byte character is never split; kNoTail when the text is shorter than two bytes.
std::size_t TailStart(const char* text) {
  const Big5View view(text);
  if (view.Size() < 2) return kNoTail;
  return view.CharStart(view.Size() - 2);
}

// The text with its last two characters replaced; false when it has no two to replace.
bool ReplaceTail(const char* text, const std::string& tail, std::string& out) {
  const std::size_t start = TailStart(text);
  if (start == kNoTail) return false;
  out.assign(text, start);
  out += tail;
  return out.size() < static_cast<std::size_t>(PathSize);
}

bool GenerationName(const char* name, int generation, std::string& out) {
  return ReplaceTail(name, std::string("@") + static_cast<char>('0' + generation), out);
}

// The generation of a listed name: '@' and one digit at its end, else -1.
int GenerationOf(const char* name) {
  const std::size_t start = TailStart(name);
  if (start == kNoTail || start + 2 != std::strlen(name)) return -1;
  if (name[start] != '@' || name[start + 1] < '0' || name[start + 1] > '9') return -1;
  return name[start + 1] - '0';
}

// --- copy and move ---------------------------------------------------------------------

struct TransferJob {
  ItemKind kind;
  Transfer transfer;
  const char* sourceDirectories;
  const char* patterns;
  const char* targetDirectories;
};

bool FindItem(ItemKind kind, const char* item, const char* directories, const char* patterns,
              char* name, char* directory) {
  if (kind == ItemKind::Title)
    return FindDocumentByTitle(directories, patterns, item, name, directory);
  StrCopyBounded(item, name, PathSize);
  return FindFileDirectory(directories, item, directory);
}

// The path to copy or move onto; false when the item is to be skipped.
bool ChooseTarget(ItemKind kind, const char* item, const char* sourceName, const char* patterns,
                  const char* targetDirectories, char* target) {
  char name[PathSize];
  char directory[PathSize];
  const char* lookFor = kind == ItemKind::Title ? item : sourceName;
  const bool exists = FindItem(kind, lookFor, targetDirectories, patterns, name, directory);
  if (!exists) {
    FirstDirectory(targetDirectories, directory);
    StrCopyBounded(sourceName, name, PathSize);
  }
  if (!JoinPath(directory, name, target)) return false;
  // The question names the file that would go and the title it holds, never the item
  // copied: a file of the source's name may hold another document.
  return !FileExists(target) || AskReplace(target);
}

Outcome TransferItem(const TransferJob& job, const char* item) {
  char name[PathSize];
  char directory[PathSize];
  char source[PathSize];
  char target[PathSize];
  if (!FindItem(job.kind, item, job.sourceDirectories, job.patterns, name, directory) ||
      !JoinPath(directory, name, source) ||
      !ChooseTarget(job.kind, item, name, job.patterns, job.targetDirectories, target))
    return Outcome::Skipped;
  const char* failure = job.transfer == Transfer::Copy ? "\n無法拷貝文件：" : "\n無法搬移文件：";
  for (;;) {
    ClearError();
    const bool done =
        job.transfer == Transfer::Copy ? CopyFileTo(source, target) : MoveFileTo(source, target);
    if (done) return Outcome::Done;
    if (!AskOkCancel(std::string(GetErrorText()) + failure + item + "\n是否繼續嘗試？", true))
      return Outcome::Stopped;
  }
}

void TransferSelected(const TransferJob& job, StringList& selected) {
  if (IsSameDirectory(job.sourceDirectories, job.targetDirectories)) return;
  if (job.transfer == Transfer::Move && !AskOkCancel("確定要搬移表列中所選定的檔案？", false))
    return;
  bool any = false;
  for (std::int32_t i = 0; i < selected.GetCount(); ++i) {
    const Outcome outcome = TransferItem(job, selected.GetAt(i));
    if (outcome == Outcome::Stopped) return;
    any = any || outcome == Outcome::Done;
  }
  if (any)
    WarningBox(job.transfer == Transfer::Copy ? "選定的檔案已拷貝完畢" : "撰定的檔案已搬移完畢");
}

// --- delete into generations -----------------------------------------------------------

struct Generation {
  int number;
  std::string name;
};

// Deletes the file at generation `number` or beyond the limit; otherwise renames it to that
// generation. A rename never replaces a file, and a file whose rename fails stays as it is.
void MakeGeneration(const char* directory, const char* name, int number, int limit) {
  char path[PathSize];
  if (!JoinPath(directory, name, path)) return;
  // A file that cannot be removed or renamed stays as it is; no other file is touched.
  if (number >= limit) {
    static_cast<void>(RemoveFile(path, true));
    return;
  }
  std::string newName;
  char newPath[PathSize];
  if (GenerationName(name, number, newName) && JoinPath(directory, newName.c_str(), newPath))
    static_cast<void>(RenameFile(path, newPath));
}

// Moves the generations of one directory up by `shift`, the highest first, so that no rename
// meets a generation that has not moved yet.
void ShiftDirectory(const char* directory, const char* generationPattern, int shift, int limit) {
  std::vector<platform::FileInfo> entries;
  if (!platform::ListDirectory(directory[0] != '\0' ? directory : ".", generationPattern, entries))
    return;
  std::vector<Generation> generations;
  for (const platform::FileInfo& entry : entries) {
    const int number = GenerationOf(entry.name.c_str());
    if (!entry.directory && !entry.hidden && number >= 0)
      generations.push_back({number, entry.name});
  }
  std::stable_sort(generations.begin(), generations.end(),
                   [](const Generation& a, const Generation& b) { return a.number > b.number; });
  for (const Generation& generation : generations)
    MakeGeneration(directory, generation.name.c_str(), generation.number + shift, limit);
}

void ShiftGenerations(const char* directories, const char* pattern, int shift, int limit) {
  char generationPattern[PathSize];
  GenerationPattern(pattern, generationPattern);
  if (generationPattern[0] == '\0') return;
  StringList dirs;
  if (!SplitDirectoryList(directories, dirs)) return;
  for (std::int32_t i = 0; i < dirs.GetCount(); ++i) {
    bool seen = false;  // one directory written twice is shifted once
    for (std::int32_t j = 0; j < i && !seen; ++j)
      seen = IsSameDirectory(dirs.GetAt(i), dirs.GetAt(j));
    if (!seen) ShiftDirectory(dirs.GetAt(i), generationPattern, shift, limit);
  }
}

void DeleteSelected(ItemKind kind, StringList& selected, const char* directories,
                    const char* pattern, int limit) {
  if (!AskOkCancel("確定要刪除表列中所選定的檔案？", false)) return;
  SetCursorShape(CURSOR_WAIT);
  const int count = selected.GetCount();
  const int kept = std::clamp(limit, 0, kMaxGenerations);
  ShiftGenerations(directories, pattern, count, kept);
  int k = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    char name[PathSize];
    char directory[PathSize];
    const bool found = FindItem(kind, selected.GetAt(i), directories, pattern, name, directory);
    // A title found nowhere still takes its place in the sequence; a name does not.
    if (found) MakeGeneration(directory, name, count - k - 1, kept);
    if (found || kind == ItemKind::Title) ++k;
  }
  SetCursorShape(CURSOR_ARROW);
}

}  // namespace

void CopySelectedFiles(StringList& selected, const char* sourceDirectories, const char* patterns,
                       const char* targetDirectories) {
  TransferSelected(
      {ItemKind::Title, Transfer::Copy, sourceDirectories, patterns, targetDirectories}, selected);
}

void CopySelectedFilesByName(StringList& selected, const char* sourceDirectories,
                             const char* patterns, const char* targetDirectories) {
  TransferSelected({ItemKind::Name, Transfer::Copy, sourceDirectories, patterns, targetDirectories},
                   selected);
}

void MoveSelectedFiles(StringList& selected, const char* sourceDirectories, const char* patterns,
                       const char* targetDirectories) {
  TransferSelected(
      {ItemKind::Title, Transfer::Move, sourceDirectories, patterns, targetDirectories}, selected);
}

void MoveSelectedFilesByName(StringList& selected, const char* sourceDirectories,
                             const char* patterns, const char* targetDirectories) {
  TransferSelected({ItemKind::Name, Transfer::Move, sourceDirectories, patterns, targetDirectories},
                   selected);
}

void DeleteSelectedFiles(StringList& selected, const char* directories, const char* pattern,
                         int limit) {
  DeleteSelected(ItemKind::Title, selected, directories, pattern, limit);
}

void DeleteSelectedFilesByName(StringList& selected, const char* directories, const char* pattern,
                               int limit) {
  DeleteSelected(ItemKind::Name, selected, directories, pattern, limit);
}

bool ChooseCopyTarget(const char* item, bool byTitle, const char* sourceName, const char* patterns,
                      const char* targetDirectories, char* target) {
  return ChooseTarget(byTitle ? ItemKind::Title : ItemKind::Name, item, sourceName, patterns,
                      targetDirectories, target);
}

void GenerationPattern(const char* pattern, char* out) {
  std::string text;
  if (pattern == nullptr || !ReplaceTail(pattern, "@?", text)) text.clear();
  StrCopyBounded(text.c_str(), out, PathSize);
}

void UndeleteSelectedFiles(StringList& selected, const char* directories, const char* pattern) {
  char generationPattern[PathSize];
  GenerationPattern(pattern, generationPattern);
  const std::size_t tailStart = TailStart(OrEmpty(pattern));
  if (generationPattern[0] == '\0' || tailStart == kNoTail) return;
  const std::string tail = pattern + tailStart;
  for (std::int32_t i = 0; i < selected.GetCount(); ++i) {
    char name[PathSize];
    char directory[PathSize];
    if (!FindDocumentByTitle(directories, generationPattern, selected.GetAt(i), name, directory))
      continue;
    std::string restored;
    char from[PathSize];
    char to[PathSize];
    if (ReplaceTail(name, tail, restored) && JoinPath(directory, name, from) &&
        JoinPath(directory, restored.c_str(), to))
      static_cast<void>(RenameFile(from, to));  // a taken name keeps the generation
  }
}
