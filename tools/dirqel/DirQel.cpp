// The walk of dirqel over a directory tree, through directory handles: every name read from
// a directory is used as that directory's entry, never as path text, no symbolic link below
// the start is followed, the current directory is never changed and no file is replaced.
#include "tools/dirqel/DirQel.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/PathName.h"
#include "base/StringUtil.h"
#include "base/UsageRequest.h"
#include "platform/Big5.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"

namespace {

struct Pattern {
  const char* mask;
  const char* extension;
};

constexpr Pattern kPatterns[] = {{"*.qrn", "qrn"}, {"*.nod", "nod"}, {"*.qel", "qel"}};

constexpr int kTitleSize = 100;

constexpr char kUsage[] =
    "用法：dirqel [n]\n"
    "列出目前目錄及其下各層子目錄中的表單檔（*.qrn）、範本檔（*.nod）與文卷檔（*.qel），\n"
    "每個有標題的檔案列出「[原檔名] to [新檔名]」，新檔名取自檔頭所存的標題。\n"
    "  n   第一個參數以 n 或 N 開頭時，同時將檔案改為新檔名；否則只列出，不改檔名。\n";

// Standard output is gathered and handed on in pieces of about this size at most, and
// before anything else is told (see DecDirect).
constexpr std::size_t kGatheredOutput = 64 * 1024;

// One directory's entries as last listed; `current` until a rename may have changed them.
struct Listing {
  std::vector<platform::DirectoryEntry> entries;
  bool current = false;
};

// Control characters: C0, DEL and 0x80 (which code page 950 gives as U+0080, a C1 control).
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F || byte == 0x80; }

// Titles are no paths: a '/' in one becomes '#' before the name is taken after the last '\'.
void ReplaceSlashes(char* text) {
  for (char* p = text; *p != '\0'; p += Big5View::CharLength(p)) {
    if (*p == '/') *p = '#';
  }
}

// The character that a double-byte code stands for, as its file name reads back from disk;
// 0 when the code has none.
std::uint16_t DiskCode(std::uint16_t code) {
  const char32_t unicode = platform::Big5ToUnicode(code);
  const std::uint16_t back = unicode != 0 ? platform::UnicodeToBig5(unicode) : 0;
  return back >= 0x100 ? back : 0;
}

void Print(const DirQelPrint& print, const std::string& text) {
  if (print) print(text.c_str());
}

// A file that cannot be opened as a regular file (a link, a FIFO, a device, one this user
// may not read) has no title.
void GetZAVONFileDescription(const platform::DirectoryHandle& directory,
                             const platform::DirectoryEntry& entry, char* title) {
  title[0] = '\0';
  const int handle = directory.OpenFileForReading(entry);
  if (handle < 0) return;
  ReadOpenDocumentTitle(handle, title);
  static_cast<void>(platform::CloseFile(handle));  // only read from
}

// The directory's listing, made anew only when it may have changed: when it is missing, and
// after a rename in the directory.
const std::vector<platform::DirectoryEntry>* CurrentEntries(const platform::DirectoryHandle& here,
                                                            Listing& listing) {
  if (!listing.current) listing.current = here.List(listing.entries);
  return listing.current ? &listing.entries : nullptr;
}

void RenameTitledFiles(const platform::DirectoryHandle& here, bool rename, int& files, int& renames,
                       Listing& listing, const DirQelIO& io) {
  for (const Pattern& pattern : kPatterns) {
    // A file renamed by an earlier pattern is seen anew, in a listing made after the rename.
    const std::vector<platform::DirectoryEntry>* entries = CurrentEntries(here, listing);
    if (entries == nullptr) continue;
    for (const platform::DirectoryEntry& entry : *entries) {
      if (entry.directory || entry.hidden || !platform::MatchWildcard(pattern.mask, entry.name)) {
        continue;
      }
      ++files;
      char title[kTitleSize];
      GetZAVONFileDescription(here, entry, title);
      char name[PathSize];
      if (title[0] == '\0' || !NewNameForTitle(title, pattern.extension, name)) continue;
      std::string shown(1, '[');
      shown.append(ShownName(entry.name)).append("] to [").append(ShownName(name)).append("]");
      bool failed = false;
      if (rename && entry.name != name) {
        if (here.RenameNoReplace(entry, name)) {
          ++renames;
          listing.current = false;  // for the next pattern; this one goes on with its own
        } else {
          failed = true;  // the name is taken, or the directory cannot be written
        }
      }
      Print(io.out, shown + " \n");
      if (failed) Print(io.error, "cannot rename " + shown + "\n");
    }
  }
}

void Walk(const platform::DirectoryHandle& here, int level, bool rename, int& directories,
          int& files, int& renames, const DirQelIO& io);

void EnterSubdirectories(const platform::DirectoryHandle& here, int level, bool rename,
                         int& directories, int& files, int& renames, Listing& listing,
                         const DirQelIO& io) {
  const std::vector<platform::DirectoryEntry>* entries = CurrentEntries(here, listing);
  if (entries == nullptr) return;
  for (const platform::DirectoryEntry& entry : *entries) {
    if (!entry.directory || entry.hidden) continue;
    ++directories;
    const std::string shown = "directory [" + ShownName(entry.name) + "]";
    Print(io.out, "\n" + shown);
    // A link to a directory elsewhere (which could lead back up the tree) is not entered.
    if (entry.link) continue;
    if (io.beforeEnter) io.beforeEnter(entry.name);
    platform::DirectoryHandle child;
    if (!here.ChildPathFits(entry)) {
      Print(io.error, shown + " is too deep to enter\n");
    } else if (!child.OpenChild(here, entry)) {
      Print(io.error, "cannot enter " + shown + "\n");
    } else {
      Walk(child, level + 1, rename, directories, files, renames, io);
    }
  }
}

void Walk(const platform::DirectoryHandle& here, int level, bool rename, int& directories,
          int& files, int& renames, const DirQelIO& io) {
  Listing listing;
  RenameTitledFiles(here, rename, files, renames, listing, io);
  EnterSubdirectories(here, level, rename, directories, files, renames, listing, io);
}

}  // namespace

void ChangeFilename(char* text) {
  std::string mended;
  for (const Big5Char c : Big5View(text)) {
    const auto byte = static_cast<unsigned char>(text[c.offset]);
    const std::uint16_t code = c.IsDoubleByte() ? DiskCode(c.code) : 0;
    if (code != 0) {
      mended += static_cast<char>(code >> 8);
      mended += static_cast<char>(code & 0xFF);
    } else if (c.IsDoubleByte() || c.broken || IsControl(byte) ||
               platform::Big5ToUnicode(byte) == 0 || std::strchr("\"*/:<>?\\|", byte) != nullptr) {
      mended += '#';
    } else {
      mended += static_cast<char>(byte);
    }
  }
  std::memcpy(text, mended.c_str(), mended.size() + 1);  // never longer than the text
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
  if (name[0] == '.') name[0] = '#';  // no hidden files
  // A name that left its pattern (a title ending in '.', or holding one of its own) would be
  // missed by the next listing: it takes the file's extension after what it has.
  const std::string pattern = std::string("*.") + extension;
  if (!platform::MatchWildcard(pattern, name)) {
    const std::string kept = std::string(name) + '.' + extension;
    if (kept.size() >= PathSize) return false;
    std::memcpy(name, kept.c_str(), kept.size() + 1);
  }
  return true;
}

std::string ShownName(const std::string& name) {
  std::string shown;
  for (const Big5Char c : Big5View(name)) {
    const auto byte = static_cast<unsigned char>(name[c.offset]);
    if (c.length == 1 && IsControl(byte)) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      shown += escape;
    } else {
      shown.append(name, c.offset, c.length);
    }
  }
  return shown;
}

void DecDirect(const char* directory, int level, bool rename, int& directories, int& files,
               int& renames, const DirQelIO& io) {
  platform::DirectoryHandle start;
  if (!start.Open(directory)) {
    Print(io.error, "cannot enter directory [" + ShownName(directory) + "]\n");
    return;
  }
  // The lines of standard output go on in pieces (a directory's lines at a time) rather
  // than one by one; what comes before an error, the entering of a subdirectory and the
  // end is handed on first, so that everything is told in the same order.
  std::string gathered;
  const auto handOn = [&gathered, &io] {
    if (!gathered.empty()) Print(io.out, gathered);
    gathered.clear();
  };
  DirQelIO inOrder;
  inOrder.out = [&gathered, &handOn](const char* text) {
    gathered += text;
    if (gathered.size() >= kGatheredOutput) handOn();
  };
  inOrder.error = [&handOn, &io](const char* text) {
    handOn();
    if (io.error) io.error(text);
  };
  inOrder.beforeEnter = [&handOn, &io](const std::string& name) {
    handOn();
    if (io.beforeEnter) io.beforeEnter(name);
  };
  Walk(start, level, rename, directories, files, renames, inOrder);
  handOn();
}

int RunDirQel(const std::vector<std::string>& arguments, const char* directory,
              const DirQelIO& io) {
  // Asked how it is called, the program walks nothing.
  if (AsksForUsage(arguments)) {
    Print(io.out, kUsage);
    return 0;
  }
  bool rename = false;
  if (!arguments.empty()) {
    std::string first = arguments.front();
    StrLower(first.data());
    rename = !first.empty() && first[0] == 'n';
  }
  int directories = 0;
  int files = 0;
  int renames = 0;
  DecDirect(directory, 0, rename, directories, files, renames, io);
  char summary[128];
  std::snprintf(summary, sizeof summary,
                "\n\n directory no=[%d]  all file no=[%d] rename file no=[%d]\n", directories,
                files, renames);
  Print(io.out, summary);
  return 0;
}
