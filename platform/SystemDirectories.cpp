// The Windows directory (settings files) and the private temporary directory.
#include "platform/SystemDirectories_p.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform::detail {
namespace {

std::mutex gMutex;
std::string gWindows;  // cached once it exists
std::string gTemp;     // cached once made safe

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

std::string HomeDirectory() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    return found->pw_dir;
  }
  return "/";
}

void StripFinalSlashes(std::string& path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
}

bool IsDirectoryPath(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p: each missing level is made with `mode`.
bool MakeDirectories(const std::string& path, mode_t mode) {
  if (IsDirectoryPath(path)) return true;
  for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
    const std::string level = path.substr(0, slash);
    if (::mkdir(level.c_str(), mode) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  return IsDirectoryPath(path);
}

// True when `path` is, without following a symbolic link, a directory of ours with mode
// 0700. With `fixMode` (a directory we have just made) the mode is set first, since the
// umask may have taken bits away.
bool IsPrivateDirectory(const std::string& path, bool fixMode) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
  if (ok && fixMode && (st.st_mode & 07777) != 0700) {
    ok = ::fchmod(fd, 0700) == 0 && ::fstat(fd, &st) == 0;
  }
  ok = ok && (st.st_mode & 07777) == 0700;
  ::close(fd);
  return ok;
}

std::string MakeTempDirectory() {
  std::string base = Env("TMPDIR");
  if (base.empty()) base = "/tmp";
  StripFinalSlashes(base);
  const std::string path =
      (base == "/" ? std::string() : base) + "/zavon-" + std::to_string(::geteuid());

  struct stat st;
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      if (st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700 &&
          IsPrivateDirectory(path, false)) {
        return path;
      }
      // Not private: an empty one is made anew; one with contents may hold planted
      // names, so it is left alone.
      if (st.st_uid == ::geteuid()) ::rmdir(path.c_str());
    } else {
      ::unlink(path.c_str());  // a file or a symbolic link in our place
    }
  }
  if (::mkdir(path.c_str(), 0700) == 0 && IsPrivateDirectory(path, true)) return path;
  if (IsPrivateDirectory(path, false)) return path;  // made meanwhile by another of ours

  // The name is taken by something we cannot make safe: a fresh directory beside it.
  std::string pattern = path + "-XXXXXX";
  if (::mkdtemp(pattern.data()) != nullptr && IsPrivateDirectory(pattern, true)) {
    return pattern;
  }
  return {};
}

}  // namespace

std::string NativeWindowsDirectory() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (!gWindows.empty()) return gWindows;
  std::string dir = Env("ZAVON_WINDIR");
  if (dir.empty()) {
    const std::string config = Env("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative $XDG_CONFIG_HOME.
    dir = (!config.empty() && config.front() == '/' ? config : HomeDirectory() + "/.config") +
          "/zavon";
  }
  StripFinalSlashes(dir);
  if (MakeDirectories(dir, 0700)) gWindows = dir;
  return dir;
}

std::string NativeTempDirectory() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (gTemp.empty() || !IsPrivateDirectory(gTemp, false)) gTemp = MakeTempDirectory();
  return gTemp;
}

void ResetDirectoryCaches() {
  std::lock_guard<std::mutex> lock(gMutex);
  gWindows.clear();
  gTemp.clear();
}

}  // namespace platform::detail
