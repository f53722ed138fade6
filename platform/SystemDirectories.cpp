// The Windows directory (settings files) and the private temporary directory.
//
// The temporary directory is "zavon-<uid>" under $TMPDIR, kept from run to run. When another
// user squats that name, a fallback beside it is used: the first of "zavon-<uid>-1" .. "-8"
// that is ours and private or can be made so (stable names, so that the next run reuses it
// rather than make another), else a random one. Every run share-locks the fallback it uses
// (flock); the run that made it removes it at exit when it is empty and it can lock it alone.
#include "platform/SystemDirectories_p.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform::detail {
namespace {

constexpr int kStableFallbacks = 8;

std::mutex gMutex;
std::string gWindows;  // cached once it exists
std::string gTemp;     // cached once made safe
int gTempHold = -1;    // a fallback in use: open and share-locked, so that its maker keeps it
pid_t gMadeBy = 0;     // the process that made the fallback in use, which removes it at exit
bool gExitRegistered = false;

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

enum class Claim { kFound, kMade, kTaken };

// Makes `path` a private directory of ours: kFound when it is one already, kMade when this
// call made it, kTaken when something we must not touch holds the name. Only what is ours is
// ever removed, by root too: an empty directory open to others is made anew, and a file or a
// link in our place goes; a directory with contents may hold planted names and stays.
Claim ClaimDirectory(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && st.st_uid == ::geteuid()) {
    if (S_ISDIR(st.st_mode) && (st.st_mode & 07777) == 0700 && IsPrivateDirectory(path, false)) {
      return Claim::kFound;
    }
    if (S_ISDIR(st.st_mode)) {
      ::rmdir(path.c_str());
    } else {
      ::unlink(path.c_str());
    }
  }
  if (::mkdir(path.c_str(), 0700) == 0 && IsPrivateDirectory(path, true)) return Claim::kMade;
  if (IsPrivateDirectory(path, false)) return Claim::kFound;  // made meanwhile by another run
  return Claim::kTaken;
}

struct TempChoice {
  std::string path;  // empty when none could be had
  bool fallback = false;
  bool made = false;
};

// "zavon-<uid>" under $TMPDIR; when that name is taken, the first stable fallback beside it
// that is or can be made ours, so that later runs find and reuse it; when all of those are
// taken too, a fresh random one.
TempChoice ChooseTempDirectory() {
  std::string base = Env("TMPDIR");
  if (base.empty()) base = "/tmp";
  StripFinalSlashes(base);
  const std::string primary =
      (base == "/" ? std::string() : base) + "/zavon-" + std::to_string(::geteuid());
  const Claim claim = ClaimDirectory(primary);
  if (claim != Claim::kTaken) return {primary, false, claim == Claim::kMade};
  for (int n = 1; n <= kStableFallbacks; ++n) {
    const std::string path = primary + "-" + std::to_string(n);
    const Claim fallback = ClaimDirectory(path);
    if (fallback != Claim::kTaken) return {path, true, fallback == Claim::kMade};
  }
  std::string pattern = primary + "-XXXXXX";
  if (::mkdtemp(pattern.data()) != nullptr && IsPrivateDirectory(pattern, true)) {
    return {pattern, true, true};
  }
  return {};
}

bool SameDirectory(int fd, const std::string& path) {
  struct stat held;
  struct stat named;
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Opens a fallback and share-locks it for as long as this run uses it; -1 when it is no
// longer the directory of that name (the run that made it removed it meanwhile, at its exit).
// Where the file system has no such locks the directory is used all the same; its maker then
// never removes it.
int HoldDirectory(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  while (::flock(fd, LOCK_SH) != 0 && errno == EINTR) {
  }
  if (SameDirectory(fd, path)) return fd;
  ::close(fd);
  return -1;
}

void ForgetTemp() {
  if (gTempHold >= 0) ::close(gTempHold);
  gTempHold = -1;
  gMadeBy = 0;
  gTemp.clear();
}

// At exit: the fallback this process made goes when it is empty and no other run holds it.
// What is still in it (a file handed to another program, the clipboard store) keeps it, and
// the next run reuses it.
void RemoveMadeFallback() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (gMadeBy == ::getpid() && gTempHold >= 0 && ::flock(gTempHold, LOCK_EX | LOCK_NB) == 0 &&
      SameDirectory(gTempHold, gTemp)) {
    ::rmdir(gTemp.c_str());  // fails, keeping it, when not empty
  }
  ForgetTemp();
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
  if (!gTemp.empty() && IsPrivateDirectory(gTemp, false)) return gTemp;
  ForgetTemp();
  for (int attempt = 0; attempt < 3; ++attempt) {
    const TempChoice choice = ChooseTempDirectory();
    if (choice.path.empty()) break;
    if (choice.fallback) {
      gTempHold = HoldDirectory(choice.path);
      if (gTempHold < 0) continue;
      if (choice.made) {
        // A forked child inherits this but is not the maker; only the maker removes it.
        gMadeBy = ::getpid();
        if (!gExitRegistered) gExitRegistered = std::atexit(RemoveMadeFallback) == 0;
      }
    }
    gTemp = choice.path;
    return gTemp;
  }
  return {};
}

void ResetDirectoryCaches() {
  std::lock_guard<std::mutex> lock(gMutex);
  gWindows.clear();
  ForgetTemp();
}

}  // namespace platform::detail
