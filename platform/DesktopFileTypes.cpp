// File types on the freedesktop.org desktop: shared-mime-info packages and globs, desktop
// entries, mimeapps.list.
#include "platform/DesktopFileTypes.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/FileSystem_p.h"
#include "platform/Process.h"

namespace platform {
namespace {

std::string Environment(const char* name) {
  const char* value = getenv(name);
  return value != nullptr ? value : "";
}

// A base directory of the desktop: the variable, else HOME and the fallback.
std::string BaseDirectory(const char* variable, const char* underHome) {
  const std::string value = Environment(variable);
  if (!value.empty() && value[0] == '/') return value;
  return Environment("HOME") + underHome;
}

std::string DataHome() { return BaseDirectory("XDG_DATA_HOME", "/.local/share"); }
std::string ConfigHome() { return BaseDirectory("XDG_CONFIG_HOME", "/.config"); }

std::vector<std::string> DirectoryList(const char* variable, const char* fallback) {
  std::string value = Environment(variable);
  if (value.empty()) value = fallback;
  std::vector<std::string> dirs;
  std::stringstream in(value);
  for (std::string dir; std::getline(in, dir, ':');) {
    if (!dir.empty() && dir[0] == '/') dirs.push_back(dir);
  }
  return dirs;
}

// The data directories, the user's first.
std::vector<std::string> DataDirectories() {
  std::vector<std::string> dirs{DataHome()};
  for (const std::string& dir : DirectoryList("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
    dirs.push_back(dir);
  return dirs;
}

bool ValidExtension(std::string_view extension) {
  if (extension.empty() || extension.size() > 16) return false;
  for (char c : extension) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return false;
  }
  return true;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes a new file beside the target and renames it over the target.
bool WriteText(const std::string& path, const std::string& text) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || !detail::MakeNativeDirectories(path.substr(0, slash)))
    return false;
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = fchmod(fd, 0644) == 0 &&
            write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The value of a key in a section of a desktop-style key file; false when it is not there.
bool KeyFileValue(const std::string& path, std::string_view section, std::string_view key,
                  std::string& value) {
  bool inSection = false;
  for (const std::string& line : Lines(ReadText(path))) {
    if (!line.empty() && line[0] == '[') {
      inSection = line == "[" + std::string(section) + "]";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string::npos) continue;
    std::string name = line.substr(0, equals);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name != key) continue;
    value = line.substr(equals + 1);
    value.erase(0, value.find_first_not_of(' '));
    return true;
  }
  return false;
}

// Sets (or with an empty value removes) a key of a section, keeping every other line.
bool SetKeyFileValue(const std::string& path, std::string_view section, std::string_view key,
                     const std::string& value) {
  const std::string header = "[" + std::string(section) + "]";
  const std::string prefix = std::string(key) + "=";
  std::vector<std::string> lines = Lines(ReadText(path));
  std::vector<std::string> out;
  bool inSection = false;
  bool done = value.empty();
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == '[') {
      if (inSection && !done) out.push_back(prefix + value);
      if (inSection) done = true;
      inSection = line == header;
    } else if (inSection && line.rfind(prefix, 0) == 0) {
      if (!done) out.push_back(prefix + value);
      done = true;
      continue;
    }
    out.push_back(line);
  }
  if (!done) {
    if (!inSection) out.push_back(header);
    out.push_back(prefix + value);
  }
  std::string text;
  for (const std::string& line : out) text += line + "\n";
  return WriteText(path, text);
}

std::string EscapeXml(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// One argument of an Exec line: quoted when it holds a reserved character, with the
// backslash escapes inside quotes and '%' doubled.
std::string ExecArgument(std::string_view word) {
  static constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string text;
  for (char c : word) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') text += '\\';
    text += c;
    if (c == '%') text += '%';
  }
  if (word.find_first_of(kReserved) == std::string_view::npos && !word.empty()) return text;
  return "\"" + text + "\"";
}

// The value of a key file may not hold a raw backslash: it is written as "\\".
std::string KeyFileString(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string KeyFileUnescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  return out;
}

// The words of an Exec line (already unescaped as a key-file string).
std::vector<std::string> ExecWords(std::string_view exec) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (quoted) {
      if (c == '\\' && i + 1 < exec.size()) {
        word += exec[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      inWord = true;
      if (c == '"') {
        quoted = true;
      } else {
        word += c;
      }
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// Field codes: the file's code becomes "%s", "%%" a percent sign, the others go.
std::vector<std::string> ResolveFieldCodes(const std::vector<std::string>& exec, bool& hasFile) {
  std::vector<std::string> words;
  hasFile = false;
  for (const std::string& word : exec) {
    std::string out;
    bool dropped = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (word[i] != '%' || i + 1 == word.size()) {
        out += word[i];
        continue;
      }
      const char code = word[++i];
      if (code == '%') {
        out += '%';
      } else if (code == 'f' || code == 'F' || code == 'u' || code == 'U') {
        out += "%s";
        hasFile = true;
      } else {
        dropped = true;
      }
    }
    if (!(dropped && out.empty())) words.push_back(out);
  }
  return words;
}

// The MIME type of "*.<ext>" in the globs2 files: the highest weight, the user's files first.
std::string MimeTypeOf(std::string_view extension) {
  const std::string pattern = "*." + Lower(extension);
  std::string best;
  int bestWeight = -1;
  for (const std::string& dir : DataDirectories()) {
    for (const std::string& line : Lines(ReadText(dir + "/mime/globs2"))) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> fields;
      std::stringstream in(line);
      for (std::string field; std::getline(in, field, ':');) fields.push_back(field);
      if (fields.size() < 3) continue;
      const bool caseSensitive = fields.size() > 3 && fields[3].find("cs") != std::string::npos;
      const std::string glob = caseSensitive ? fields[2] : Lower(fields[2]);
      const std::string wanted = caseSensitive ? "*." + std::string(extension) : pattern;
      const int weight = atoi(fields[0].c_str());
      if (glob == wanted && weight > bestWeight) {
        best = fields[1];
        bestWeight = weight;
      }
    }
  }
  return best;
}

std::string FindDesktopEntry(const std::string& id) {
  if (id.empty() || id.find('/') != std::string::npos) return {};
  for (const std::string& dir : DataDirectories()) {
    const std::string path = dir + "/applications/" + id;
    if (access(path.c_str(), R_OK) == 0) return path;
  }
  return {};
}

// The desktop ids a key of a section lists, in their order.
std::vector<std::string> ListedEntries(const std::string& path, std::string_view section,
                                       const std::string& mimeType) {
  std::string ids;
  std::vector<std::string> entries;
  if (!KeyFileValue(path, section, mimeType, ids)) return entries;
  std::stringstream in(ids);
  for (std::string id; std::getline(in, id, ';');) {
    if (!id.empty()) entries.push_back(id);
  }
  return entries;
}

// The first of the ids whose desktop entry is installed and not among `removed`.
std::string FirstInstalled(const std::vector<std::string>& ids,
                           const std::vector<std::string>& removed = {}) {
  for (const std::string& id : ids) {
    if (std::find(removed.begin(), removed.end(), id) != removed.end()) continue;
    const std::string path = FindDesktopEntry(id);
    if (!path.empty()) return path;
  }
  return {};
}

// The names the current desktop goes by, lower-cased: its own lists are read first.
std::vector<std::string> DesktopNames() {
  std::vector<std::string> names;
  std::stringstream in(Lower(Environment("XDG_CURRENT_DESKTOP")));
  for (std::string name; std::getline(in, name, ':');) {
    if (!name.empty() && name.find('/') == std::string::npos) names.push_back(name);
  }
  return names;
}

// The folders of the mimeapps.list files, most important first: the user's configuration,
// the system's, then the applications folders of the user's data and of the system's.
std::vector<std::string> AssociationFolders() {
  std::vector<std::string> folders{ConfigHome()};
  for (const std::string& dir : DirectoryList("XDG_CONFIG_DIRS", "/etc/xdg"))
    folders.push_back(dir);
  for (const std::string& dir : DataDirectories()) folders.push_back(dir + "/applications");
  return folders;
}

// The first installed default of the mimeapps.list files: in each folder the lists for the
// current desktop come before the plain one.
std::string ListedDefault(const std::vector<std::string>& folders, const std::string& mimeType) {
  for (const std::string& folder : folders) {
    std::vector<std::string> lists;
    for (const std::string& desktop : DesktopNames())
      lists.push_back(folder + "/" + desktop + "-mimeapps.list");
    lists.push_back(folder + "/mimeapps.list");
    for (const std::string& list : lists) {
      const std::string path =
          FirstInstalled(ListedEntries(list, "Default Applications", mimeType));
      if (!path.empty()) return path;
    }
  }
  return {};
}

// The first installed program that a plain mimeapps.list adds, less those that a list of the
// same or a higher rank removed; `removed` collects the removals of every list read.
std::string AddedAssociation(const std::vector<std::string>& folders, const std::string& mimeType,
                             std::vector<std::string>& removed) {
  for (const std::string& folder : folders) {
    const std::string list = folder + "/mimeapps.list";
    const std::string path =
        FirstInstalled(ListedEntries(list, "Added Associations", mimeType), removed);
    if (!path.empty()) return path;
    for (const std::string& id : ListedEntries(list, "Removed Associations", mimeType))
      removed.push_back(id);
  }
  return {};
}

// The first installed program that a file of the applications folders lists for the type.
std::string ApplicationsFolderEntry(const char* file, std::string_view section,
                                    const std::string& mimeType,
                                    const std::vector<std::string>& removed) {
  for (const std::string& dir : DataDirectories()) {
    const std::string path =
        FirstInstalled(ListedEntries(dir + "/applications/" + file, section, mimeType), removed);
    if (!path.empty()) return path;
  }
  return {};
}

// The desktop entry of the type's default application, looked up as the desktop's own tools
// do: the defaults of the mimeapps.list files, then the programs they add, then the older
// defaults.list files, then the desktop's cache of the types that the installed programs
// declare. A program named but not installed is passed over.
std::string DefaultEntryFor(const std::string& mimeType) {
  const std::vector<std::string> folders = AssociationFolders();
  std::string path = ListedDefault(folders, mimeType);
  std::vector<std::string> removed;
  if (path.empty()) path = AddedAssociation(folders, mimeType, removed);
  if (path.empty())
    path = ApplicationsFolderEntry("defaults.list", "Default Applications", mimeType, {});
  if (path.empty())
    path = ApplicationsFolderEntry("mimeinfo.cache", "MIME Cache", mimeType, removed);
  return path;
}

std::string PackagePath(std::string_view extension) {
  return DataHome() + "/mime/packages/zavon-" + Lower(extension) + ".xml";
}

void UpdateMimeDatabase() {
  static_cast<void>(RunProcess({"update-mime-database", Utf8ToBig5(DataHome() + "/mime")}));
}

}  // namespace

std::string DesktopMimeType(std::string_view extension) {
  return "application/x-zavon-" + Lower(extension);
}

std::string DesktopEntryName(std::string_view extension) {
  return "zavon-" + Lower(extension) + ".desktop";
}

std::string DesktopExecValue(std::string_view program, const std::vector<std::string>& openArgs) {
  std::string exec = ExecArgument(NativePath(program));
  bool hasFile = false;
  for (const std::string& arg : openArgs) {
    if (arg == "%s") {
      exec += " %f";
      hasFile = true;
    } else {
      exec += " " + ExecArgument(Big5ToUtf8(arg));
    }
  }
  if (!hasFile) exec += " %f";
  return KeyFileString(exec);
}

bool RegisterDesktopFileType(std::string_view extension, std::string_view program,
                             std::string_view description,
                             const std::vector<std::string>& openArgs) {
  if (!ValidExtension(extension)) return false;
  const std::string type = DesktopMimeType(extension);
  const std::string name = Big5ToUtf8(description);
  const std::string package =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"" +
      type +
      "\">\n"
      "    <comment>" +
      EscapeXml(name) +
      "</comment>\n"
      "    <glob pattern=\"*." +
      Lower(extension) +
      "\"/>\n"
      "  </mime-type>\n"
      "</mime-info>\n";
  std::string entry = "[Desktop Entry]\nType=Application\n";
  entry += "Name=" + KeyFileString(name) + "\n";
  entry += "Exec=" + DesktopExecValue(program, openArgs) + "\n";
  entry += "MimeType=" + type + ";\nNoDisplay=true\n";
  // The programs register their types at every start: what already stands is left alone,
  // and the MIME database, a program run of a good part of a second on a busy machine, is
  // rebuilt only when it does not know the type as the package says.
  const std::string entryPath = DataHome() + "/applications/" + DesktopEntryName(extension);
  const std::string list = ConfigHome() + "/mimeapps.list";
  const std::string defaultEntry = DesktopEntryName(extension) + ";";
  const bool packageStands = ReadText(PackagePath(extension)) == package;
  bool ok = packageStands || WriteText(PackagePath(extension), package);
  ok = (ReadText(entryPath) == entry || WriteText(entryPath, entry)) && ok;
  std::string listed;
  ok = ((KeyFileValue(list, "Default Applications", type, listed) && listed == defaultEntry) ||
        SetKeyFileValue(list, "Default Applications", type, defaultEntry)) &&
       ok;
  if (!packageStands || MimeTypeOf(extension) != type) UpdateMimeDatabase();
  return ok;
}

void UnregisterDesktopFileType(std::string_view extension) {
  if (!ValidExtension(extension)) return;
  const std::string home = DataHome();
  const std::string entry = DesktopEntryName(extension);
  unlink(PackagePath(extension).c_str());
  unlink((home + "/applications/" + entry).c_str());
  const std::string list = ConfigHome() + "/mimeapps.list";
  if (access(list.c_str(), F_OK) == 0) {
    static_cast<void>(
        SetKeyFileValue(list, "Default Applications", DesktopMimeType(extension), ""));
  }
  UpdateMimeDatabase();
}

bool DesktopOpenCommand(std::string_view extension, std::vector<std::string>& words) {
  const std::string type = MimeTypeOf(extension);
  if (type.empty()) return false;
  const std::string entry = DefaultEntryFor(type);
  std::string exec;
  if (entry.empty() || !KeyFileValue(entry, "Desktop Entry", "Exec", exec)) return false;
  bool hasFile = false;
  std::vector<std::string> resolved = ResolveFieldCodes(ExecWords(KeyFileUnescape(exec)), hasFile);
  if (resolved.empty()) return false;
  if (!hasFile) resolved.emplace_back("%s");
  words.clear();
  for (const std::string& word : resolved) words.push_back(Utf8ToBig5(word));
  return true;
}

}  // namespace platform
