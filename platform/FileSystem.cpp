// Paths, directories and whole files on POSIX. Big5 paths become native UTF-8 paths through
// NativePath (PathResolver.h); read-only is the absence of write bits and is enforced here,
// since root would otherwise pass through it.
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "platform/Big5.h"
#include "platform/CopyTemporary_p.h"
#include "platform/FileIO.h"
#include "platform/FileSystem_p.h"
#include "platform/FileTime_p.h"
#include "platform/NewFile.h"
#include "platform/OutputDirectory_p.h"
#include "platform/PathResolver_p.h"
#include "platform/StateReset.h"
#include "platform/SystemDirectories_p.h"

namespace platform {
namespace {

std::atomic<std::uint32_t> gUniqueCounter{0};

[[maybe_unused]] const bool kFileSystemResetRegistered =
    RegisterStateReset("file system caches", &ResetFileSystemCaches);

std::string ParentOf(const std::string& nativePath) {
  const size_t slash = nativePath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return nativePath.substr(0, slash);
}

std::string NameOf(std::string nativePath) {
  while (nativePath.size() > 1 && nativePath.back() == '/') nativePath.pop_back();
  const size_t slash = nativePath.find_last_of('/');
  return slash == std::string::npos || nativePath.size() == 1 ? nativePath
                                                              : nativePath.substr(slash + 1);
}

std::string Join(const std::string& dir, std::string_view name) {
  std::string out = dir;
  if (!out.empty() && out.back() != '/') out += '/';
  out += name;
  return out;
}

bool IsReadOnlyMode(mode_t mode) { return (mode & 0222) == 0; }

void Fill(FileInfo& info, std::string big5Name, const struct stat& st) {
  info.name = std::move(big5Name);
  info.directory = S_ISDIR(st.st_mode);
  info.readOnly = IsReadOnlyMode(st.st_mode);
  info.hidden = !info.name.empty() && info.name[0] == '.';
  info.size = info.directory ? 0 : static_cast<std::int64_t>(st.st_size);
  info.modified = detail::LocalDateTime(st.st_mtim);
}

// Whether a directory entry is itself a symbolic link: the entry's type where the file system
// gives it, else the entry described without following it.
bool IsLinkEntry(int dirFd, const struct dirent& entry) {
  if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_LNK;
  struct stat st;
  return ::fstatat(dirFd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// The name as the caller wrote it for the last component of `big5Path`, in native form.
std::string WrittenName(std::string_view big5Path) {
  return NameOf(Big5ToUtf8(detail::ForwardSlashes(big5Path)));
}

bool RenameNative(const std::string& from, const std::string& to) {
  return detail::RenameNoReplaceAt(AT_FDCWD, from, AT_FDCWD, to);
}

// Makes, removes or changes the entry that `native` names (a link there is not followed),
// in its directory as a write reaches it.
bool ChangeEntry(const std::string& native, const std::function<bool(int, const char*)>& change) {
  std::string name;
  const int dir =
      native.empty() ? -1 : detail::OpenOutputDirectory(native, name, detail::LastLink::kKeep);
  if (dir < 0) return false;
  const bool changed = change(dir, name.c_str());
  const int error = errno;
  ::close(dir);
  errno = error;
  return changed;
}

// A directory's native path without the final "/" that would name no entry.
std::string DirectoryPath(std::string_view big5Path) {
  std::string native = NativePath(big5Path);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  return native;
}

// A rename writes both directories: each must be one a write may reach. The names themselves
// are moved, never followed.
bool AreSafeRenamePaths(const std::string& from, const std::string& to) {
  return detail::IsSafeOutputPath(from, detail::LastLink::kKeep) &&
         detail::IsSafeOutputPath(to, detail::LastLink::kKeep);
}

// A rename whose two paths resolve to one file changes only the case of its name: it goes
// to the name as the caller wrote it. False (EEXIST) when that is the name already.
bool RenameCase(const std::string& native, std::string_view big5To) {
  const std::string target = Join(ParentOf(native), WrittenName(big5To));
  if (target == native) {
    errno = EEXIST;
    return false;
  }
  return ::rename(native.c_str(), target.c_str()) == 0;
}

bool CopyBytes(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(to, buffer + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      done += put;
    }
  }
}

// Writes the source's bytes, mode and times into a new file beside the target, which takes the
// target's name only once it is complete.
bool CopyThroughTemporary(int source, const struct stat& sourceStat, const std::string& nativeTo,
                          bool failIfExists) {
  const std::string directory = ParentOf(nativeTo);
  detail::SweepStaleCopies(directory);
  detail::CopyTemporary temp(directory);
  const int out = temp.Descriptor();
  const struct timespec times[2] = {sourceStat.st_atim, sourceStat.st_mtim};
  return out >= 0 && CopyBytes(source, out) && ::fchmod(out, sourceStat.st_mode & 07777) == 0 &&
         ::futimens(out, times) == 0 && temp.Commit(nativeTo, !failIfExists);
}

std::uint32_t UniqueNumber() {
  // splitmix64 of the process, a counter and the time: distinct between programs and calls.
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::uint64_t x = (static_cast<std::uint64_t>(::getpid()) << 32) ^ gUniqueCounter++ ^
                    static_cast<std::uint64_t>(now.tv_nsec) << 12;
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>(x ^ (x >> 31));
}

}  // namespace

namespace detail {

bool RenameNoReplaceAt(int fromDir, const std::string& from, int toDir, const std::string& to) {
  if (::renameat2(fromDir, from.c_str(), toDir, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  // The file system lacks RENAME_NOREPLACE: link and unlink (a directory: a check, then
  // rename).
  struct stat st;
  if (::fstatat(fromDir, from.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (!S_ISDIR(st.st_mode)) {
    if (::linkat(fromDir, from.c_str(), toDir, to.c_str(), 0) == 0) {
      ::unlinkat(fromDir, from.c_str(), 0);
      return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) return false;  // EEXIST among others
  }
  if (::fstatat(toDir, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(fromDir, from.c_str(), toDir, to.c_str()) == 0;
}

bool MakeNativeDirectories(const std::string& path) {
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at < path.size() && path[at] != '/') continue;
    if (::mkdir(path.substr(0, at).c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

std::string Big5Name(std::string_view nativeName, bool& exact) {
  std::string name;
  exact = Utf8ToBig5Exactly(nativeName, name);
  return exact ? name : Utf8ToBig5(nativeName);
}

}  // namespace detail

std::string NativePath(std::string_view big5Path) {
  const std::string path = detail::ForwardSlashes(big5Path);
  char letter;
  if (!detail::HasDrivePrefix(path, letter)) return detail::ResolveNative({}, Big5ToUtf8(path));
  const std::string root = detail::DriveRoot(letter);
  if (root.empty()) return {};
  std::string_view rest(path);
  rest.remove_prefix(2);
  while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  return detail::ResolveNative(root, Big5ToUtf8(rest));
}

std::string Big5Path(std::string_view nativePath) { return Utf8ToBig5(nativePath); }

std::string AbsolutePath(std::string_view big5Path) {
  std::string path = detail::ForwardSlashes(big5Path);
  std::string prefix;
  char letter;
  if (detail::HasDrivePrefix(path, letter)) {
    prefix = path.substr(0, 2);
    path.erase(0, 2);
  } else if (path.empty() || path.front() != '/') {
    path = CurrentDirectory() + "/" + path;
  }
  std::vector<std::string_view> parts;
  const std::string_view text(path);
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('/', start);  // '/' is never a trail byte
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out = prefix;
  for (std::string_view part : parts) {
    out += '/';
    out += part;
  }
  if (parts.empty()) out += '/';
  return out;
}

std::string CurrentDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE || buffer.size() > (1u << 20)) return {};
    buffer.resize(buffer.size() * 2);
  }
  return Big5Path(buffer.data());
}

std::string RealPath(std::string_view big5Path) {
  char* resolved = ::realpath(NativePath(big5Path).c_str(), nullptr);
  if (resolved == nullptr) return {};
  std::string path = Big5Path(resolved);
  std::free(resolved);
  return path;
}

bool PathExists(std::string_view big5Path) {
  const std::string native = NativePath(big5Path);
  struct stat st;
  return !native.empty() && ::stat(native.c_str(), &st) == 0;
}

bool IsDirectory(std::string_view big5Path) {
  const std::string native = NativePath(big5Path);
  struct stat st;
  return !native.empty() && ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool GetFileInfo(std::string_view big5Path, FileInfo& out) {
  const std::string native = NativePath(big5Path);
  struct stat st;
  if (native.empty() || ::lstat(native.c_str(), &st) != 0) return false;
  const bool link = S_ISLNK(st.st_mode);
  if (link && ::stat(native.c_str(), &st) != 0) return false;
  bool exact = true;
  Fill(out, detail::Big5Name(NameOf(native), exact), st);
  out.exactName = exact;
  out.link = link;
  return true;
}

bool ListDirectory(std::string_view big5Dir, std::string_view pattern,
                   std::vector<FileInfo>& out) {
  out.clear();
  const std::string native = NativePath(big5Dir);
  if (native.empty()) return false;
  DIR* dir = ::opendir(native.c_str());
  if (dir == nullptr) return false;
  const int dirFd = ::dirfd(dir);
  if (pattern.empty()) pattern = "*";
  while (const struct dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    // A '\\' in a name would be a separator in every path made from it: a path cannot name
    // that file, and might name another one elsewhere. Shown as '?', the name stays one
    // component that names no such file.
    std::string shown(name);
    const bool backslash = shown.find('\\') != std::string::npos;
    if (backslash) std::replace(shown.begin(), shown.end(), '\\', '?');
    bool exact = true;
    std::string big5Name = detail::Big5Name(shown, exact);
    exact = exact && !backslash;
    if (!MatchWildcard(pattern, big5Name)) continue;
    struct stat st;
    // A link is described by what it points to; a dangling one by the link itself.
    if (::fstatat(dirFd, entry->d_name, &st, 0) != 0 &&
        ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      continue;  // removed meanwhile
    }
    FileInfo info;
    Fill(info, std::move(big5Name), st);
    info.exactName = exact;
    info.backslash = backslash;
    info.link = IsLinkEntry(dirFd, *entry);
    out.push_back(std::move(info));
  }
  ::closedir(dir);
  std::sort(out.begin(), out.end(),
            [](const FileInfo& a, const FileInfo& b) { return a.name < b.name; });
  return true;
}

bool MakeDirectory(std::string_view big5Path) {
  return ChangeEntry(DirectoryPath(big5Path),
                     [](int dir, const char* name) { return ::mkdirat(dir, name, 0777) == 0; });
}

bool RemoveDirectory(std::string_view big5Path) {
  return ChangeEntry(DirectoryPath(big5Path), [](int dir, const char* name) {
    return ::unlinkat(dir, name, AT_REMOVEDIR) == 0;
  });
}

bool DeleteFile(std::string_view big5Path) {
  return ChangeEntry(NativePath(big5Path), [](int dir, const char* name) {
    struct stat st;
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      return false;
    }
    if (S_ISREG(st.st_mode) && IsReadOnlyMode(st.st_mode)) {
      errno = EACCES;
      return false;
    }
    return ::unlinkat(dir, name, 0) == 0;
  });
}

bool RenameNoReplace(std::string_view from, std::string_view to) {
  const std::string nativeFrom = NativePath(from);
  const std::string nativeTo = NativePath(to);
  struct stat st;
  if (nativeFrom.empty() || nativeTo.empty() || !AreSafeRenamePaths(nativeFrom, nativeTo) ||
      ::lstat(nativeFrom.c_str(), &st) != 0) {
    return false;
  }
  if (nativeFrom == nativeTo) return RenameCase(nativeFrom, to);
  return RenameNative(nativeFrom, nativeTo);
}

bool RenameReplace(std::string_view from, std::string_view to) {
  const std::string nativeFrom = NativePath(from);
  const std::string nativeTo = NativePath(to);
  struct stat st;
  if (nativeFrom.empty() || nativeTo.empty() || !AreSafeRenamePaths(nativeFrom, nativeTo) ||
      ::lstat(nativeFrom.c_str(), &st) != 0) {
    return false;
  }
  if (nativeFrom == nativeTo) return RenameCase(nativeFrom, to) || errno == EEXIST;
  if (::lstat(nativeTo.c_str(), &st) == 0) {
    // As on Windows: a directory is never replaced, nor a read-only file.
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && IsReadOnlyMode(st.st_mode))) {
      errno = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
      return false;
    }
  }
  return ::rename(nativeFrom.c_str(), nativeTo.c_str()) == 0;
}

bool CopyFile(std::string_view from, std::string_view to, bool failIfExists) {
  const std::string nativeTo = NativePath(to);
  // The copy takes the target's own entry (a link there is replaced, not followed).
  if (nativeTo.empty() || !detail::IsSafeOutputPath(nativeTo, detail::LastLink::kKeep)) {
    return false;
  }
  // The source is read as a non-shared reader would: nobody writes it meanwhile.
  const int source = OpenFile(from, kOpenRead);
  if (source < 0) return false;
  struct stat sourceStat;
  struct stat targetStat;
  int target = -1;  // held while the copy replaces it, as Windows holds the target open
  bool ok = ::fstat(source, &sourceStat) == 0 && S_ISREG(sourceStat.st_mode);
  if (ok && ::stat(nativeTo.c_str(), &targetStat) == 0) {
    if (failIfExists) {
      errno = EEXIST;
      ok = false;
    } else if (targetStat.st_dev == sourceStat.st_dev && targetStat.st_ino == sourceStat.st_ino) {
      errno = EBUSY;  // a file onto itself
      ok = false;
    } else {
      target = OpenFile(to, kOpenWrite);  // refuses a read-only or busy target
      ok = target >= 0;
    }
  }
  if (ok) ok = CopyThroughTemporary(source, sourceStat, nativeTo, failIfExists);
  const int error = errno;
  // Nothing was written through either: the copy went through its own descriptor.
  if (target >= 0) static_cast<void>(CloseFile(target));
  static_cast<void>(CloseFile(source));
  errno = error;
  return ok;
}

bool SetReadOnly(std::string_view big5Path, bool readOnly) {
  const std::string native = NativePath(big5Path);
  struct stat st;
  if (native.empty() || ::lstat(native.c_str(), &st) != 0) return false;
  // A link has no mode of its own here, and a mode set through it would change a file
  // that whoever made the link chose. Should a link take the entry's place meanwhile, the
  // change that does not follow it is refused too.
  if (S_ISLNK(st.st_mode)) {
    errno = EOPNOTSUPP;
    return false;
  }
  const mode_t mode = readOnly ? (st.st_mode & ~mode_t{0222}) : (st.st_mode | S_IWUSR);
  return ::fchmodat(AT_FDCWD, native.c_str(), mode & 07777, AT_SYMLINK_NOFOLLOW) == 0;
}

bool SetModifiedTime(std::string_view big5Path, const DateTime& when) {
  const std::string native = NativePath(big5Path);
  struct timespec times[2];
  if (native.empty() || !detail::ToFileTime(when, times[1])) return false;
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  return ::utimensat(AT_FDCWD, native.c_str(), times, 0) == 0;
}

std::int64_t FreeSpace(std::string_view big5Path) {
  std::string native = NativePath(big5Path);
  if (native.empty()) return -1;
  struct statvfs vfs;
  // A path still to be created: ask the nearest directory that exists.
  while (::statvfs(native.c_str(), &vfs) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) return -1;
    const std::string parent = ParentOf(native);
    if (parent == native) return -1;
    native = parent;
  }
  return static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
}

std::string WindowsDirectory() { return Big5Path(detail::NativeWindowsDirectory()); }

std::string TempDirectory() { return Big5Path(detail::NativeTempDirectory()); }

bool CreateUniqueFile(std::string_view big5Dir, std::string_view prefix,
                      std::string_view suffix, std::string& out) {
  std::string dir = big5Dir.empty() ? TempDirectory() : std::string(big5Dir);
  if (dir.empty()) return false;
  const std::string nativeDir = NativePath(dir);
  if (nativeDir.empty()) return false;
  // The caller's separator is kept, and a final one (never a trail byte) is not doubled.
  std::string slashes = detail::ForwardSlashes(dir);
  const char separator = slashes != dir ? '\\' : '/';
  while (!slashes.empty() && slashes.back() == '/') {
    slashes.pop_back();
    dir.pop_back();
  }
  for (int attempt = 0; attempt < 1000; ++attempt) {
    char unique[9];
    std::snprintf(unique, sizeof unique, "%08X", static_cast<unsigned>(UniqueNumber()));
    std::string name(prefix);
    name += unique;
    name += suffix;
    const std::string native = Join(nativeDir, Big5ToUtf8(name));
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      out = dir + separator + name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

int CreateNewFile(std::string_view big5Path) {
  const std::string native = NativePath(big5Path);
  if (native.empty()) return -1;
  int fd;
  do {
    fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno == EEXIST ? 0 : -1;
  ::close(fd);
  return 1;
}

std::string ProgramDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<size_t>(length) < buffer.size()) {
      return Big5Path(ParentOf(std::string(buffer.data(), static_cast<size_t>(length))));
    }
    if (buffer.size() > (1u << 20)) return {};
    buffer.resize(buffer.size() * 2);
  }
}

void ResetFileSystemCaches() {
  detail::ResetDriveCache();
  detail::ResetDirectoryCaches();
  gUniqueCounter = 0;
}

}  // namespace platform
