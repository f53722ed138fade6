// The copy's temporary file: unnamed where the file system allows, else named and locked.
#include "platform/CopyTemporary_p.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/FileSystem_p.h"
#include "platform/HeldEntry_p.h"
#include "platform/StateReset.h"

namespace platform::detail {
namespace {

constexpr char kPrefix[] = ".zvcopy-";
constexpr int kNameAttempts = 100;

std::mutex gSweptMutex;

std::set<std::string>& SweptDirectories() {
  static std::set<std::string> swept;
  return swept;
}

[[maybe_unused]] const bool kCopyTemporaryResetRegistered =
    RegisterStateReset("swept copy directories", [] {
      std::lock_guard<std::mutex> lock(gSweptMutex);
      SweptDirectories().clear();
    });

bool IsCopyName(const char* name) { return std::strncmp(name, kPrefix, sizeof kPrefix - 1) == 0; }

// Removes the file of that name when it is a copy's that no process holds.
void RemoveIfStale(int directory, const char* name) {
  const int fd = ::openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && TryExclusiveLock(fd) == LockTry::kTaken &&
      IsSameOwnEntry(directory, name, fd)) {
    static_cast<void>(::unlinkat(directory, name, 0));
  }
  ::close(fd);
}

}  // namespace

CopyTemporary::CopyTemporary(const std::string& nativeDirectory) : directory(nativeDirectory) {
  fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  // An unnamed file is linked into place through /proc, which an unprivileged user may do.
  if (fd >= 0 && ::access("/proc/self/fd", X_OK) != 0) {
    ::close(fd);
    fd = -1;
  }
  // Nobody else can have it yet: the lock is there before any name is.
  if (fd >= 0) {
    static_cast<void>(TryExclusiveLock(fd));
    return;
  }
  static_cast<void>(OpenNamed());
}

CopyTemporary::~CopyTemporary() {
  const int error = errno;
  if (!named.empty()) ::unlink(named.c_str());
  if (fd >= 0) ::close(fd);
  errno = error;
}

bool CopyTemporary::OpenNamed() {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string path = directory + "/" + kPrefix + "XXXXXX";
    const int made = ::mkostemp(path.data(), O_CLOEXEC);
    if (made < 0) return false;
    // A sweep that came between the making and the lock took the file: another is made.
    if (TryExclusiveLock(made) != LockTry::kHeldElsewhere &&
        IsSameOwnEntry(AT_FDCWD, path.c_str(), made)) {
      fd = made;
      named = path;
      return true;
    }
    ::close(made);
  }
  return false;
}

bool CopyTemporary::LinkUnder(const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool CopyTemporary::TakeName() {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string digits;
    if (!RandomNamePart(digits)) return false;
    const std::string path = directory + "/" + kPrefix + digits;
    if (LinkUnder(path)) {
      named = path;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool CopyTemporary::Commit(const std::string& nativeTarget, bool replace) {
  if (fd < 0) return false;
  // Closing a duplicate reports what the file system could not write (a network file system
  // writes back at every close), while the file stays open and locked.
  if (::close(::dup(fd)) != 0) return false;
  if (named.empty()) {
    if (!replace) return LinkUnder(nativeTarget);  // a link never replaces: EEXIST
    if (!TakeName()) return false;
  }
  const bool moved = replace ? ::rename(named.c_str(), nativeTarget.c_str()) == 0
                             : RenameNoReplaceAt(AT_FDCWD, named, AT_FDCWD, nativeTarget);
  if (moved) named.clear();
  return moved;
}

void SweepStaleCopies(const std::string& nativeDirectory) {
  {
    std::lock_guard<std::mutex> lock(gSweptMutex);
    if (!SweptDirectories().insert(nativeDirectory).second) return;
  }
  const int directory = ::open(nativeDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return;
  for (const std::string& name : EntryNames(directory)) {
    if (IsCopyName(name.c_str())) RemoveIfStale(directory, name.c_str());
  }
  ::close(directory);
}

}  // namespace platform::detail
