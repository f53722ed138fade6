// Path text and its resolution: separators, drive letters through [Drives] of ZAVON.INI,
// and names matched without regard to the case of ASCII letters, one component at a time.
#include "platform/PathResolver_p.h"

#include <dirent.h>
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <vector>

#include "platform/Big5.h"
#include "platform/OpenHandles_p.h"
#include "platform/SystemDirectories_p.h"

namespace platform::detail {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Uses lstat, so a symbolic link counts as existing even when its target is gone.
bool Exists(const std::string& nativePath) {
  struct stat st;
  return ::lstat(nativePath.c_str(), &st) == 0;
}

// An empty directory adds no slash, so a relative name stays relative instead of moving to the
// root.
std::string Join(std::string_view dir, std::string_view name) {
  std::string out(dir);
  if (!out.empty() && out.back() != '/') out += '/';
  out += name;
  return out;
}

// The entry of `dir` whose name equals `name` but for the case of ASCII letters; when
// several do, the smallest in byte order, so the choice does not depend on the listing.
bool FindIgnoringCase(const std::string& dir, std::string_view name, std::string& found) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return false;
  bool any = false;
  while (const struct dirent* entry = ::readdir(d)) {
    const std::string_view entryName(entry->d_name);
    if (!SameNameIgnoringCase(entryName, name)) continue;
    // With both "Data" and "DATA" in the directory, "DATA" is chosen, as 'A' (0x41) sorts before
    // 'a' (0x61).
    if (!any || entryName < found) found = std::string(entryName);
    any = true;
  }
  ::closedir(d);
  return any;
}

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Roots are indexed from A = 0, and an empty string means the letter has no root.
struct DriveTable {
  bool loaded = false;
  std::array<std::string, 26> roots;
};

// Guards gDrives, including the whole time the settings file is being read.
std::mutex gDriveMutex;
DriveTable gDrives;

// Reads [Drives] of the settings file: lines "C=/srv/zavon" (or "C:=..."). The first line
// for a letter wins, as the Windows profile reader takes the first.
void LoadDrives(DriveTable& table) {
  table = DriveTable{};
  // Set before the early returns, so a missing settings file is remembered too and not looked for
  // on every call.
  table.loaded = true;
  const std::string windows = NativeWindowsDirectory();
  if (windows.empty()) return;
  // ResolveNative finds the file in whatever case it is stored. It takes no lock; calling
  // DriveRoot from here would deadlock, as the caller holds gDriveMutex.
  const std::string ini = ResolveNative(windows, "ZAVON.INI");
  // A FIFO or a device in the file's place is no settings file: it is not waited for.
  const int fd = detail::OpenRegularForReading(ini);
  if (fd < 0) return;
  std::string content;
  char chunk[4096];
  ssize_t got;
  // The size is tested before each read, so the content can pass 1 MiB by at most 4095 bytes. An
  // interrupted read goes round again; any other error ends the loop, and what was read so far is
  // still parsed.
  while (content.size() < (1u << 20) &&
         ((got = ::read(fd, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR))) {
    if (got > 0) content.append(chunk, static_cast<size_t>(got));
  }
  ::close(fd);

  std::array<bool, 26> seen{};
  bool inDrives = false;
  std::string_view rest(content);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = Trim(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      // Without a closing bracket the rest of the line is taken as the section name.
      const std::string_view name = Trim(line.substr(1, close == std::string_view::npos
                                                            ? std::string_view::npos
                                                            : close - 1));
      inDrives = SameNameIgnoringCase(name, "Drives");
      continue;
    }
    if (!inDrives) continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view key = Trim(line.substr(0, equals));
    std::string_view value = Trim(line.substr(equals + 1));
    if (key.size() == 2 && key[1] == ':') key.remove_suffix(1);
    if (key.size() != 1) continue;
    const char letter = LowerAscii(key[0]);
    if (letter < 'a' || letter > 'z') continue;
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    const int index = letter - 'a';
    // A separate flag is needed because a first line with an empty value also claims its letter,
    // which an empty root could not show.
    if (seen[index]) continue;
    seen[index] = true;
    // The file's text is Big5, while the roots are kept as UTF-8. Final slashes go, but a lone "/"
    // stays: "/srv/zavon/" becomes "/srv/zavon".
    std::string root = Big5ToUtf8(value);
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    table.roots[index] = root;
  }
}

}  // namespace

// Works on Big5 bytes, so it has to run before a conversion to UTF-8. The length does not change,
// and a lead byte that ends the text is left as it is.
std::string ForwardSlashes(std::string_view big5Path) {
  std::string out(big5Path);
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (IsLeadByte(c) && i + 1 < out.size()) {
      ++i;  // the trail byte may be 0x5C and is not a separator
    } else if (c == '\\') {
      out[i] = '/';
    }
  }
  return out;
}

// Sets the letter, in upper case, only when it returns true: "c:\x" gives 'C'. Nothing after the
// colon is looked at.
bool HasDrivePrefix(std::string_view path, char& letter) {
  if (path.size() < 2 || path[1] != ':') return false;
  const char lower = LowerAscii(path[0]);
  if (lower < 'a' || lower > 'z') return false;
  letter = static_cast<char>(lower - 'a' + 'A');
  return true;
}

// Meant for UTF-8 names, where bytes of multi-byte characters are all 0x80 or above and so are
// compared exactly. In Big5 a trail byte may be an ASCII letter, and different characters could
// then match.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

std::string ResolveNative(std::string_view root, std::string_view rest) {
  const std::string asWritten = root.empty() ? std::string(rest)
                                : rest.empty() ? std::string(root)
                                               : Join(root, rest);
  // The path as written wins over other spellings, and no directory is listed when it exists.
  if (asWritten.empty() || Exists(asWritten)) return asWritten;

  // The rest cannot be empty when the root is, since the check above has returned by then, so
  // front() is valid.
  std::string current =
      root.empty() && rest.front() == '/' ? std::string(1, '/') : std::string(root);
  // Splitting into parts drops a final slash, so it is noted here and put back at the end.
  const bool trailingSlash = rest.size() > 1 && rest.back() == '/';

  std::vector<std::string_view> parts;
  for (size_t start = 0; start <= rest.size();) {
    size_t end = rest.find('/', start);
    if (end == std::string_view::npos) end = rest.size();
    if (end > start) parts.push_back(rest.substr(start, end - start));
    start = end + 1;
  }

  size_t i = 0;
  for (; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    std::string candidate = Join(current, part);
    // Dot components are kept rather than collapsed: after a symbolic link, ".." leads to the
    // parent of the link's target, not back along the text.
    if (part == "." || part == ".." || Exists(candidate)) {
      current = std::move(candidate);
      continue;
    }
    std::string found;
    // The first part without a match ends the search, since nothing below it can exist. With only
    // "data" under "/srv/zavon", "DATA/New/a.txt" becomes "/srv/zavon/data/New/a.txt", so a new
    // file lands in the existing directory.
    if (!FindIgnoringCase(current, part, found)) break;
    current = Join(current, found);
  }
  for (; i < parts.size(); ++i) current = Join(current, parts[i]);  // kept as written
  if (trailingSlash && !current.empty() && current.back() != '/') current += '/';
  return current;
}

// The first call loads the table under the lock, and the root is returned as a copy, so a later
// reset cannot touch it. A character that is no letter gives an empty string, as does a letter
// without a root.
std::string DriveRoot(char letter) {
  const char lower = LowerAscii(letter);
  if (lower < 'a' || lower > 'z') return {};
  std::lock_guard<std::mutex> lock(gDriveMutex);
  if (!gDrives.loaded) LoadDrives(gDrives);
  return gDrives.roots[lower - 'a'];
}

// Clears the loaded flag with the roots, so the next DriveRoot call reads the settings file again.
void ResetDriveCache() {
  std::lock_guard<std::mutex> lock(gDriveMutex);
  gDrives = DriveTable{};
}

}  // namespace platform::detail
