// The walk of dirqel over a directory tree, by path text: the current directory is never
// changed, no file is ever replaced, and a symbolic link to a directory is not entered.
#include "tools/dirqel/DirQel.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "base/StringUtil.h"
#include "platform/FileSystem.h"

namespace {

struct Pattern {
  const char* mask;
  const char* extension;
};

constexpr Pattern kPatterns[] = {{"*.qrn", "qrn"}, {"*.nod", "nod"}, {"*.qel", "qel"}};

constexpr int kTitleSize = 100;

// Titles are no paths: a '/' in one becomes '#' before the name is taken after the last '\'.
void ReplaceSlashes(char* text) {
  for (char* p = text; *p != '\0'; p += Big5View::CharLength(p)) {
    if (*p == '/') *p = '#';
  }
}

void GetZAVONFileDescription(const std::string& path, char* title) {
  ReadDocumentTitle(path.c_str(), title);
}

void RenameTitledFiles(const std::string& directory, bool rename, int& files, int& renames,
                       const DirQelPrint& print) {
  for (const Pattern& pattern : kPatterns) {
    std::vector<platform::FileInfo> entries;
    if (!platform::ListDirectory(directory, pattern.mask, entries)) continue;
    for (const platform::FileInfo& entry : entries) {
      if (entry.directory || entry.hidden) continue;
      ++files;
      const std::string path = JoinWithSlash(directory, entry.name);
      char title[kTitleSize];
      GetZAVONFileDescription(path, title);
      char name[PathSize];
      if (title[0] == '\0' || !NewNameForTitle(title, pattern.extension, name)) continue;
      const std::string line = "[" + entry.name + "] to [" + name + "] \n";
      if (rename && entry.name != name &&
          platform::RenameNoReplace(path, JoinWithSlash(directory, name))) {
        ++renames;
      }
      print(line.c_str());
    }
  }
}

}  // namespace

void ChangeFilename(char* text) {
  for (char* p = text; *p != '\0';) {
    const std::size_t length = Big5View::CharLength(p);
    const auto byte = static_cast<unsigned char>(*p);
    if (length == 1 && (byte < 0x20 || std::strchr("\"*/:<>?\\|", byte) != nullptr)) *p = '#';
    p += length;
  }
}

bool NewNameForTitle(const char* title, const char* extension, char* name) {
  char base[PathSize];
  DepartFilenameAppendix(title, base, nullptr);
  ReplaceSlashes(base);
  DepartPathFilename(base, nullptr, name);
  ChangeFilename(name);
  if (name[0] == '\0' || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
    return false;
  }
  FilenameAppendix(name, extension);
  return true;
}

void DecDirect(const char* directory, int level, bool rename, int& directories, int& files,
               int& renames, const DirQelPrint& print) {
  const std::string here = directory;
  RenameTitledFiles(here, rename, files, renames, print);
  std::vector<platform::FileInfo> entries;
  if (!platform::ListDirectory(here, "*", entries)) return;
  for (const platform::FileInfo& entry : entries) {
    if (!entry.directory || entry.name.empty() || entry.name[0] == '.') continue;
    ++directories;
    print(("\ndirectory [" + entry.name + "]").c_str());
    // A link to a directory elsewhere (which could lead back up the tree) is not entered.
    if (!entry.link) {
      DecDirect(JoinWithSlash(here, entry.name).c_str(), level + 1, rename, directories, files,
                renames, print);
    }
  }
}

int RunDirQel(const std::vector<std::string>& arguments, const char* directory,
              const DirQelPrint& print) {
  bool rename = false;
  if (!arguments.empty()) {
    std::string first = arguments.front();
    StrLower(first.data());
    rename = !first.empty() && first[0] == 'n';
  }
  int directories = 0;
  int files = 0;
  int renames = 0;
  DecDirect(directory, 0, rename, directories, files, renames, print);
  char summary[128];
  std::snprintf(summary, sizeof summary,
                "\n\n directory no=[%d]  all file no=[%d] rename file no=[%d]", directories, files,
                renames);
  print(summary);
  return 0;
}
