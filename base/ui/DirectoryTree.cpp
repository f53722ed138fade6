// The drive list, the directory tree lines and the file-type patterns of the selectors.
#include "base/ui/DirectoryTree.h"

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "platform/Big5.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TListBox.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::size_t CharLength(const char* text) {
  return platform::IsLeadByte(static_cast<unsigned char>(*text)) && text[1] != '\0' ? 2 : 1;
}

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
  const char* p = absolute;
  if (IsSeparator(p[0]) && IsSeparator(p[1])) {
    parts.network = true;
    parts.root = "\\\\";
    p += 2;
    while (*p != '\0' && !IsSeparator(*p)) {
      const std::size_t n = CharLength(p);
      parts.root.append(p, n);
      p += n;
    }
  } else if (*p != '\0' && p[1] == ':') {
    parts.drive = true;
    parts.root.assign(p, 2);
    p += 2;
  }
  std::string level;
  for (; *p != '\0'; p += CharLength(p)) {
    if (IsSeparator(*p)) {
      if (!level.empty()) parts.levels.push_back(level);
      level.clear();
    } else {
      level.append(p, CharLength(p));
    }
  }
  if (!level.empty()) parts.levels.push_back(level);
  return parts;
}

// The root with its separator, as the tree's first line and the static text show it.
std::string RootText(const DirectoryParts& parts) {
  return parts.network ? parts.root : parts.root + "/";
}

void CopyOut(const std::string& text, char* out) { StrCopyBounded(text.c_str(), out, PathSize); }

}  // namespace

void ExtractPattern(const char* typeText, char* out) {
  const char* text = typeText != nullptr ? typeText : "";
  const char* open = nullptr;
  for (const char* p = text; *p != '\0'; p += CharLength(p)) {
    if (*p == '(') open = p;
  }
  if (open == nullptr) {
    StrCopyBounded(text, out, PathSize);
    return;
  }
  const char* start = open + 1;
  const char* close = nullptr;
  for (const char* p = start; *p != '\0'; p += CharLength(p)) {
    if (*p == ')') close = p;
  }
  const std::string pattern =
      close != nullptr ? std::string(start, static_cast<std::size_t>(close - start)) : start;
  CopyOut(pattern, out);
}

void ResolveTypedDirectories(const char* base, const char* typed, char* out) {
  StringList parts;
  SplitDirectoryList(typed != nullptr ? typed : "", parts);
  char first[PathSize];
  FirstDirectory(base != nullptr ? base : "", first);
  std::string list;
  for (int i = 0; i < parts.GetCount(); ++i) {
    const char* part = parts.GetAt(i);
    char full[PathSize];
    const bool rooted = IsSeparator(part[0]) || (part[0] != '\0' && part[1] == ':');
    if (rooted) {
      StrCopyBounded(part, full, PathSize);
    } else {
      JoinPath(first, part, full);
    }
    if (!list.empty()) list += ';';
    list += full;
  }
  StrCopyBounded(list.c_str(), out, PathSize);
}

void DriveOfPath(const char* path, char* out) {
  const DirectoryParts parts = SplitDirectory(path != nullptr ? path : "");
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

void DirectoryTreeLines(const char* directory, StringList& lines) {
  lines.DeleteAll();
  const DirectoryParts parts = SplitDirectory(directory);
  lines.Add(RootText(parts).c_str());
  std::string indent;
  for (const std::string& level : parts.levels) {
    indent += ' ';
    lines.Add((indent + level).c_str());
  }
  indent += ' ';
  StringList subdirectories;
  char first[PathSize];
  FirstDirectory(directory, first);
  ListSubdirectories(first, subdirectories);
  StringList sorted;
  sorted.SetAddMode(StringList::ADD_SORTED);
  for (int i = 0; i < subdirectories.GetCount(); ++i) sorted.Add(subdirectories.GetAt(i));
  for (int i = 0; i < sorted.GetCount(); ++i) lines.Add((indent + sorted.GetAt(i)).c_str());
}

void FillDirectoryTree(platform::TListBox* list, const char* directory) {
  if (list == nullptr) return;
  StringList lines;
  DirectoryTreeLines(directory, lines);
  list->ClearList();
  for (int i = 0; i < lines.GetCount(); ++i) list->AddString(lines.GetAt(i));
}

void TreeLineToPath(const char* line, const char* directory, char* out) {
  const char* text = line != nullptr ? line : "";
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
