// Replacing a whole file on POSIX. Every step after the target's directory is opened works
// relative to that directory's descriptor, and the temporary file only through the
// descriptor that created it, so neither a renamed directory nor a link planted at the
// temporary name can make the save write elsewhere. A save in progress holds an flock on
// its temporary file; a later save removes only temporary files that nobody holds.
#include "platform/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "platform/Descriptor_p.h"
#include "platform/FileSystem.h"
#include "platform/OpenHandles_p.h"
#include "platform/OutputDirectory_p.h"
#include "platform/RandomBytes.h"

namespace platform {
namespace {

using detail::Descriptor;

constexpr char kMarker[] = ".zvsave-";
constexpr std::size_t kRandomLength = 8;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kAlphabetSize = sizeof kAlphabet - 1;
constexpr std::size_t kNameMax = 255;  // bytes of one file name
constexpr int kCreateAttempts = 100;
// A replaced file from this size on gives its storage back on a thread of its own.
constexpr off_t kLargeOldFile = 1 << 20;

// Opens the directory of the file that `path` names once links in its last component are
// followed (a link is kept, and the file it points to is the one replaced); `name` gets
// that file's name in it. -1 with errno when there is no such directory, or when a link on
// the way may not be followed (EACCES).
int OpenTargetDirectory(const std::string& path, std::string& name) {
  const Descriptor dir(detail::OpenOutputDirectory(path, name, detail::LastLink::kFollow));
  if (!dir.valid()) return -1;
  return ::openat(dir.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// ".<name>.zvsave-": what the temporary files of one target begin with; a long name is cut
// so that the whole temporary name stays a valid file name.
std::string TempPrefix(const std::string& name) {
  const std::size_t room = kNameMax - 1 - (sizeof kMarker - 1) - kRandomLength;
  std::string prefix(1, '.');
  prefix.append(name, 0, room).append(kMarker);
  return prefix;
}

bool IsTempName(const std::string& prefix, const char* entry) {
  const std::size_t length = std::strlen(entry);
  if (length != prefix.size() + kRandomLength ||
      prefix.compare(0, prefix.size(), entry, prefix.size()) != 0) {
    return false;
  }
  return std::strspn(entry + prefix.size(), kAlphabet) == kRandomLength;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes one leftover temporary file: only a regular file of ours, never through a link,
// and only when no running save holds its lock (a killed save's lock died with it).
void RemoveLeftover(int dirFd, const char* name) {
  struct stat named;
  if (::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
      named.st_uid != ::geteuid()) {
    return;
  }
  // O_NONBLOCK: should the name have become a FIFO meanwhile, the open does not wait.
  const Descriptor fd(
      ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat held;
  if (!fd.valid() || ::fstat(fd.get(), &held) != 0 || !SameFile(named, held)) return;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;  // a save is writing it
  ::unlinkat(dirFd, name, 0);
}

void RemoveLeftovers(int dirFd, const std::string& prefix) {
  // Its own open of the directory, so that reading it moves no offset of dirFd.
  const int scanFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (scanFd < 0) return;
  DIR* dir = ::fdopendir(scanFd);
  if (dir == nullptr) {
    ::close(scanFd);
    return;
  }
  while (const struct dirent* entry = ::readdir(dir)) {
    if (IsTempName(prefix, entry->d_name)) RemoveLeftover(dirFd, entry->d_name);
  }
  ::closedir(dir);
}

bool RandomPart(std::string& out) {
  unsigned char bytes[kRandomLength];
  if (!RandomBytes(bytes, sizeof bytes)) return false;
  out.clear();
  for (const unsigned char byte : bytes) out += kAlphabet[byte % kAlphabetSize];
  return true;
}

// A new temporary file in the directory, held locked for as long as this save runs;
// `created` describes it, so that its name can be checked later without opening it.
int CreateTemp(int dirFd, const std::string& prefix, std::string& name, struct stat& created) {
  std::string random;
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    if (!RandomPart(random)) return -1;
    name = prefix + random;
    const int fd = ::openat(dirFd, name.c_str(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Taken already: another save's clean-up caught the file before our lock and is
    // removing it. Where the file system has no such locks, the save goes on without.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      continue;
    }
    if (::fstat(fd, &created) == 0) return fd;
    const int error = errno;
    ::unlinkat(dirFd, name.c_str(), 0);
    ::close(fd);
    errno = error;
    return -1;
  }
  errno = EEXIST;
  return -1;
}

// The process's umask, read without changing it where the kernel reports it.
mode_t CurrentUmask() {
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status) != nullptr) {
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    }
    std::fclose(status);
    if (found) return static_cast<mode_t>(mask);
  }
  static std::mutex mutex;
  std::lock_guard<std::mutex> lock(mutex);
  const mode_t mask = ::umask(077);
  ::umask(mask);
  return mask;
}

// The old file's owner (when we may give it), group and mode; a new file the mode a file
// made with open() would have had. Set after fchown, which clears set-id bits.
bool KeepAttributes(int fd, const struct stat* old) {
  if (old == nullptr) return ::fchmod(fd, 0666 & ~CurrentUmask()) == 0;
  mode_t mode = old->st_mode & 07777;
  const uid_t owner = old->st_uid == ::geteuid() ? static_cast<uid_t>(-1) : old->st_uid;
  if (::fchown(fd, owner, old->st_gid) != 0 &&
      (owner == static_cast<uid_t>(-1) || ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0)) {
    // The group stays ours: what the old group could do is not given to our group.
    mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
  }
  return ::fchmod(fd, mode) == 0;
}

// Whether the temporary name still names the file we created (nobody renamed it away and
// put something else there).
bool StillOurs(int dirFd, const std::string& name, const struct stat& created) {
  struct stat named;
  return ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         SameFile(named, created);
}

bool FsyncRetrying(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

// Hands the temporary file to the writer through the handle table; false when the writer
// failed or threw. `closed` tells whether the writer closed the handle (a failure too).
bool RunWriter(int fd, const std::function<bool(int)>& write, bool& closed) {
  detail::AdoptHandle(fd);
  bool written = false;
  try {
    written = write(fd);
  } catch (...) {
    written = false;
  }
  closed = !detail::ForgetHandle(fd);
  if (closed) errno = EBADF;
  return written && !closed;
}

// The old file's state: kReplaced to go on (with `old` filled when there is one), or why
// it may not be replaced.
ReplaceResult CheckOld(int dirFd, const std::string& name, struct stat& old, bool& exists) {
  exists = ::fstatat(dirFd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists) return errno == ENOENT ? ReplaceResult::kReplaced : ReplaceResult::kNotCreated;
  if (S_ISDIR(old.st_mode)) {
    errno = EISDIR;
    return ReplaceResult::kNotCreated;
  }
  // Read-only is the absence of write bits, even for root; a file we may not write is
  // refused too, since the rename would otherwise pass over its permissions.
  if ((old.st_mode & 0222) == 0) {
    errno = EACCES;
    return ReplaceResult::kReadOnly;
  }
  if (::faccessat(dirFd, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0 &&
      (errno == EACCES || errno == EPERM || errno == EROFS)) {
    return ReplaceResult::kReadOnly;
  }
  return ReplaceResult::kReplaced;
}

// The replaced file's storage is given back when its last name and descriptor go, which for a
// large file takes milliseconds (the file system frees and discards its blocks). The replace
// holds a descriptor of it across the rename, so that the rename only moves the name, and
// closes it afterwards: on a thread of its own for a large file, so the save returns once the
// new file is in place. -1 when the old file cannot be held (then the rename frees it).
int HoldOld(int dirFd, const std::string& name, const struct stat& old) {
  if (!S_ISREG(old.st_mode) || old.st_size < kLargeOldFile) return -1;
  const int fd =
      ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat held;
  if (::fstat(fd, &held) == 0 && SameFile(held, old)) return fd;
  ::close(fd);
  return -1;
}

void ReleaseOld(int fd, bool replaced) {
  if (fd < 0) return;
  if (replaced) {
    try {
      std::thread([fd] { ::close(fd); }).detach();
      return;
    } catch (const std::system_error&) {
      // No thread to be had: the save waits for the storage after all.
    }
  }
  ::close(fd);
}

}  // namespace

ReplaceResult ReplaceFile(std::string_view big5Path, const std::function<bool(int)>& write) {
  const std::string native = NativePath(big5Path);
  std::string name;
  if (native.empty()) errno = ENOENT;
  const Descriptor dir(native.empty() ? -1 : OpenTargetDirectory(native, name));
  if (!dir.valid()) return ReplaceResult::kNotCreated;

  struct stat old;
  bool exists = false;
  const ReplaceResult state = CheckOld(dir.get(), name, old, exists);
  if (state != ReplaceResult::kReplaced) return state;

  const std::string prefix = TempPrefix(name);
  RemoveLeftovers(dir.get(), prefix);
  std::string temp;
  struct stat created;
  Descriptor file(CreateTemp(dir.get(), prefix, temp, created));
  if (!file.valid()) return ReplaceResult::kNotCreated;

  bool closed = false;
  const bool ready = RunWriter(file.get(), write, closed) &&
                     KeepAttributes(file.get(), exists ? &old : nullptr) &&
                     FsyncRetrying(file.get());
  if (closed) file.release();  // its number may already belong to another open
  const bool ours = StillOurs(dir.get(), temp, created);
  const int oldFile = ready && ours && exists ? HoldOld(dir.get(), name, old) : -1;
  if (!ready || !ours || ::renameat(dir.get(), temp.c_str(), dir.get(), name.c_str()) != 0) {
    const int error = ours ? errno : EEXIST;
    ReleaseOld(oldFile, false);
    if (ours) ::unlinkat(dir.get(), temp.c_str(), 0);  // never a name someone else put there
    errno = error;
    return ReplaceResult::kFailed;
  }
  // The rename is done: the new file is in place whether or not the directory's entry
  // reaches the disk now, so a failure here is no failure of the save.
  FsyncRetrying(dir.get());
  ReleaseOld(oldFile, true);
  return ReplaceResult::kReplaced;
}

}  // namespace platform
