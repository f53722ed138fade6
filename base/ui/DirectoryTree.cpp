// The drive list, the directory tree lines and the file-type patterns of the selectors.
#include "base/ui/DirectoryTree.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/Big5View.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "base/UnconvertibleArgument.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TListBox.h"

namespace {

// An absolute directory taken apart: its root ("C:", "\\server" or "" for the machine's
// root) and its levels below the root.
struct DirectoryParts {
  std::string root;
  bool drive = false;
  bool network = false;
  std::vector<std::string> levels;
};

DirectoryParts SplitDirectory(const char* directory) {
  char first[PathSize];
  char absolute[PathSize];
  FirstDirectory(directory, first);
  AbsoluteDirectoryList(first, absolute);
  DirectoryParts parts;
  const Big5View view(absolute);
  // Where the text after `from` reaches the next separator, or the end.
  const auto partEnd = [&view](std::size_t from) {
    return std::min(view.FindFirstOf(kPathSeparators, from), view.Size());
  };
  std::size_t from = 0;
  if (IsPathSeparator(absolute[0]) && IsPathSeparator(absolute[1])) {
    parts.network = true;
    from = partEnd(2);
    parts.root = "\\\\" + std::string(absolute + 2, from - 2);
  } else if (absolute[0] != '\0' && absolute[1] == ':') {
    parts.drive = true;
    parts.root.assign(absolute, 2);
    from = 2;
  }
  while (from < view.Size()) {
    const std::size_t end = partEnd(from);
    if (end > from) parts.levels.emplace_back(absolute + from, end - from);
    from = end + 1;
  }
  return parts;
}

// The root with its separator, as the tree's first line and the static text show it.
std::string RootText(const DirectoryParts& parts) {
  return parts.network ? parts.root : parts.root + "/";
}

void CopyOut(const std::string& text, char* out) { StrCopyBounded(text.c_str(), out, PathSize); }

}  // namespace

void ExtractPattern(const char* typeText, char* out) {
  const char* text = OrEmpty(typeText);
  const std::size_t open = Big5View(text).FindLastOf("(");
  if (open == Big5View::npos) {
    StrCopyBounded(text, out, PathSize);
    return;
  }
  const std::string_view start(text + open + 1);
  const std::size_t close = Big5View(start).FindLastOf(")");
  CopyOut(std::string(start.substr(0, close)), out);
}

void ResolveTypedDirectories(const char* base, const char* typed, char* out) {
  StringList parts;
  // Out of memory the list holds the parts that fit, and the error is posted.
  static_cast<void>(SplitDirectoryList(OrEmpty(typed), parts));
  char first[PathSize];
  FirstDirectory(OrEmpty(base), first);
  std::string list;
  for (int i = 0; i < parts.GetCount(); ++i) {
    const char* part = parts.GetAt(i);
    char full[PathSize];
    const bool rooted = IsPathSeparator(part[0]) || (part[0] != '\0' && part[1] == ':');
    if (rooted) {
      StrCopyBounded(part, full, PathSize);
    } else if (!JoinPath(first, part, full)) {
      break;  // cut, it would name another directory: the list ends before it
    }
    // Likewise a directory that would take the list beyond 255 bytes ends it.
    const std::size_t grown = list.size() + (list.empty() ? 0 : 1) + std::strlen(full);
    if (grown >= static_cast<std::size_t>(PathSize)) break;
    if (!list.empty()) list += ';';
    list += full;
  }
  StrCopyBounded(list.c_str(), out, PathSize);
}

void DriveOfPath(const char* path, char* out) {
  const DirectoryParts parts = SplitDirectory(OrEmpty(path));
  if (parts.drive) {
    out[0] = parts.root[0];
    out[1] = ':';
    out[2] = '\0';
    StrLower(out);
  } else {
    out[0] = parts.network ? '\0' : '/';
    out[1] = '\0';
  }
}

void FillDriveList(platform::TComboBox* combo, const char* path) {
  if (combo == nullptr) return;
  combo->ClearList();
  combo->AddString("/");
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    if (!DriveExists(letter)) continue;
    const char entry[] = {letter, ':', '\0'};
    combo->AddString(entry);
  }
  char drive[3];
  DriveOfPath(path, drive);
  const int index = combo->FindExactString(drive);
  if (index >= 0) combo->SetSelIndex(index);
}

void DirectoryTreeLines(const char* directory, StringList& lines, StringList* unconvertible) {
  // Out of memory the tree ends at the line refused (Add posts the error), so that no line
  // shows at another line's place.
  lines.DeleteAll();
  if (unconvertible != nullptr) unconvertible->DeleteAll();
  const DirectoryParts parts = SplitDirectory(directory);
  if (!lines.Add(RootText(parts).c_str())) return;
  std::string indent;
  for (const std::string& level : parts.levels) {
    indent += ' ';
    if (!lines.Add((indent + level).c_str())) return;
  }
  indent += ' ';
  StringList subdirectories;
  StringList inexact;  // the names without a Big5 form
  char first[PathSize];
  FirstDirectory(directory, first);
  ListSubdirectories(first, subdirectories, &inexact);
  StringList sorted;
  sorted.SetAddMode(StringList::ADD_SORTED);
  for (int i = 0; i < subdirectories.GetCount(); ++i)
    if (!sorted.Add(subdirectories.GetAt(i))) return;
  for (int i = 0; i < sorted.GetCount(); ++i) {
    const std::string line = indent + sorted.GetAt(i);
    if (!lines.Add(line.c_str())) return;
    if (unconvertible != nullptr && inexact.IndexOf(sorted.GetAt(i)) >= 0 &&
        !unconvertible->Add(line.c_str()))
      return;
  }
}

void FillDirectoryTree(platform::TListBox* list, const char* directory, StringList* unconvertible) {
  if (list == nullptr) return;
  StringList lines;
  DirectoryTreeLines(directory, lines, unconvertible);
  list->ClearList();
  for (int i = 0; i < lines.GetCount(); ++i) list->AddString(lines.GetAt(i));
}

void TreeLineToPath(const char* line, const char* directory, char* out) {
  const char* text = OrEmpty(line);
  std::size_t blanks = 0;
  while (text[blanks] == ' ') ++blanks;
  const DirectoryParts parts = SplitDirectory(directory);
  std::string path = parts.root;
  for (std::size_t i = 0; i + 1 < blanks && i < parts.levels.size(); ++i) {
    path += '/';
    path += parts.levels[i];
  }
  if (!parts.network || blanks > 0) path += '/';
  if (blanks > 0) path += text + blanks;
  char cut[PathSize];
  CopyOut(path, cut);
  char absolute[PathSize];
  AbsoluteDirectoryList(cut, absolute);
  StrCopyBounded(absolute, out, PathSize);
}

bool ChosenTreeDirectory(const platform::TListBox& list, const StringList& unconvertible,
                         const char* directory, char* out) {
  const int index = list.GetSelIndex();
  if (index < 0) return false;
  const std::string line = list.GetString(index);
  TreeLineToPath(line.c_str(), directory, out);
  if (unconvertible.IndexOf(line.c_str()) < 0) return true;
  ShowUnconvertibleNameRefusal(out);
  return false;
}

void AbbreviateDirectory(const char* directory, char* out) {
  const DirectoryParts parts = SplitDirectory(directory);
  std::string text = RootText(parts);
  const std::size_t count = parts.levels.size();
  if (count >= 3) {
    if (parts.network) text += '/';
    text += ".../" + parts.levels[count - 2] + "/" + parts.levels[count - 1];
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0 || parts.network) text += '/';
      text += parts.levels[i];
    }
  }
  CopyOut(text, out);
}
