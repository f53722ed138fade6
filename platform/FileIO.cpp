// Open files on POSIX descriptors, with Windows share modes and range locks among the
// programs of the system (ShareLock.h). A handle is the descriptor; only descriptors that
// OpenFile returned are accepted, so a stale or foreign number is refused, never closed.
#include "platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/FileTime_p.h"
#include "platform/OpenHandles_p.h"
#include "platform/OutputDirectory_p.h"
#include "platform/ShareLock_p.h"
#include "platform/StateReset.h"

namespace platform {
namespace {

struct Range {
  std::int64_t offset;
  std::int64_t length;
};

struct OpenHandle {
  bool canRead = false;   // the caller asked for reading
  bool canWrite = false;  // the caller asked for writing
  bool fdReadable = false;
  bool fdWritable = false;
  std::vector<Range> locks;  // ranges this handle holds
};

std::mutex gMutex;
std::unordered_map<int, OpenHandle> gHandles;
std::atomic<std::uint64_t> gLengthQueries{0};

[[maybe_unused]] const bool kFileIOResetRegistered =
    RegisterStateReset("file length queries", [] { gLengthQueries = 0; });

struct Access {
  bool canRead = false;
  bool canWrite = false;
};

// The access of one of our handles; false (errno EBADF) for any other number.
bool Lookup(int handle, Access& out) {
  std::lock_guard<std::mutex> lock(gMutex);
  const auto found = gHandles.find(handle);
  if (found == gHandles.end()) {
    errno = EBADF;
    return false;
  }
  out = {found->second.canRead, found->second.canWrite};
  return true;
}

int OpenRetrying(int dirFd, const char* name, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::openat(dirFd, name, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Opens for writing: read-write where the file allows it (share locks of shared writers
// need read access), else, when the caller does not read, write-only. With `create`, a
// missing file is made; `created` tells whether this call made it.
int OpenForWriting(int dirFd, const std::string& name, int base, bool create, bool read,
                   bool& fdReadable, bool& created) {
  created = false;
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (create) {
      const int fd = OpenRetrying(dirFd, name.c_str(), base | O_RDWR | O_CREAT | O_EXCL, 0666);
      if (fd >= 0) {
        created = fdReadable = true;
        return fd;
      }
      if (errno != EEXIST) return -1;
    }
    int fd = OpenRetrying(dirFd, name.c_str(), base | O_RDWR, 0);
    fdReadable = fd >= 0;
    if (fd < 0 && errno == EACCES && !read) {
      fd = OpenRetrying(dirFd, name.c_str(), base | O_WRONLY, 0);
    }
    if (fd >= 0 || !create || errno != ENOENT) return fd;
    // Removed between the two opens: try to create it again.
  }
  return -1;
}

// A descriptor opened with O_NONBLOCK: 0 when it is a regular file, which from now on reads
// and writes waiting as they normally do; otherwise the errno that refuses it.
int SettleRegular(int fd, struct stat& st) {
  if (::fstat(fd, &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  // Of the status flags F_SETFL changes, the open set only O_NONBLOCK: clearing them all
  // clears it without asking for them first.
  if (::fcntl(fd, F_SETFL, 0) != 0) return errno;
  return 0;
}

// Opens `name` (native; relative to dirFd, or AT_FDCWD) with OpenFile's flags; `extra` adds
// open flags (O_NOFOLLOW). Only a regular file is opened: the open never waits (O_NONBLOCK,
// so that a FIFO or a device cannot hold it), and anything else is refused after it.
int OpenRegular(int dirFd, const std::string& name, unsigned flags, int extra) {
  const bool create = (flags & kOpenCreate) != 0;
  const bool write = create || (flags & kOpenWrite) != 0;
  const bool read = (flags & kOpenRead) != 0 || !write;
  const int base = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | extra;

  OpenHandle state;
  state.canRead = read;
  state.canWrite = write;
  bool created = false;
  int fd;
  if (write) {
    fd = OpenForWriting(dirFd, name, base, create, read, state.fdReadable, created);
    state.fdWritable = true;
  } else {
    fd = OpenRetrying(dirFd, name.c_str(), base | O_RDONLY, 0);
    state.fdReadable = true;
  }
  if (fd < 0) return -1;

  const auto fail = [fd](int error) {
    ::close(fd);
    errno = error;
    return -1;
  };
  struct stat st;
  if (const int error = SettleRegular(fd, st); error != 0) return fail(error);
  // Read-only is the absence of write bits; it holds even for root, as on Windows.
  if (write && !created && (st.st_mode & 0222) == 0) return fail(EACCES);

  const bool shared = (flags & kOpenShared) != 0;
  const detail::ShareMode mode =
      shared ? (write ? detail::ShareMode::kSharedWrite : detail::ShareMode::kSharedRead)
             : (write ? detail::ShareMode::kExclusive : detail::ShareMode::kDenyWrite);
  if (!detail::AcquireShare(fd, mode, state.fdReadable, state.fdWritable)) return fail(EBUSY);
  // Cut only once the share mode allows this open to write.
  if (create && !created && ::ftruncate(fd, 0) != 0) return fail(errno);

  std::lock_guard<std::mutex> lock(gMutex);
  gHandles[fd] = std::move(state);
  return fd;
}

}  // namespace

namespace detail {

void AdoptHandle(int fd) {
  OpenHandle state;
  state.canRead = state.canWrite = state.fdReadable = state.fdWritable = true;
  std::lock_guard<std::mutex> lock(gMutex);
  gHandles[fd] = std::move(state);
}

bool ForgetHandle(int handle) {
  std::lock_guard<std::mutex> lock(gMutex);
  return gHandles.erase(handle) != 0;
}

int OpenFileAt(int dirFd, const std::string& nativeName, unsigned flags) {
  return OpenRegular(dirFd, nativeName, flags, O_NOFOLLOW);
}

int OpenRegularForReading(const std::string& nativePath) {
  const int fd =
      OpenRetrying(AT_FDCWD, nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
  if (fd < 0) return -1;
  struct stat st;
  const int error = SettleRegular(fd, st);
  if (error == 0) return fd;
  ::close(fd);
  errno = error;
  return -1;
}

}  // namespace detail

int OpenFile(std::string_view big5Path, unsigned flags) {
  const std::string path = NativePath(big5Path);
  if (path.empty()) {
    errno = ENOENT;
    return -1;
  }
  const bool noLink = (flags & kOpenNoLink) != 0;
  if ((flags & (kOpenWrite | kOpenCreate)) == 0) {
    return OpenRegular(AT_FDCWD, path, flags, noLink ? O_NOFOLLOW : 0);
  }
  // A write goes only where the links on the way lead under the shared-folder rule.
  std::string name;
  const int dirFd = detail::OpenOutputDirectory(
      path, name, noLink ? detail::LastLink::kKeep : detail::LastLink::kFollow);
  if (dirFd < 0) return -1;
  const int fd = OpenRegular(dirFd, name, flags, O_NOFOLLOW);
  const int error = errno;
  ::close(dirFd);
  errno = error;
  return fd;
}

bool CloseFile(int handle) {
  {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gHandles.erase(handle) == 0) {
      errno = EBADF;
      return false;
    }
  }
  // The descriptor is released even when close reports an error (Linux semantics).
  return ::close(handle) == 0 || errno == EINTR;
}

std::int64_t ReadFile(int handle, void* buffer, std::int64_t n) {
  Access state;
  if (!Lookup(handle, state) || n < 0 || (n > 0 && buffer == nullptr)) return -1;
  if (!state.canRead) {
    errno = EBADF;
    return -1;
  }
  auto* bytes = static_cast<char*>(buffer);
  std::int64_t done = 0;
  while (done < n) {
    const size_t piece = static_cast<size_t>(std::min<std::int64_t>(n - done, 1 << 30));
    const ssize_t got = ::read(handle, bytes + done, piece);
    if (got < 0) {
      if (errno == EINTR) continue;
      return done > 0 ? done : -1;
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

std::int64_t WriteFile(int handle, const void* buffer, std::int64_t n) {
  Access state;
  if (!Lookup(handle, state) || n < 0 || (n > 0 && buffer == nullptr)) return -1;
  if (!state.canWrite) {
    errno = EBADF;
    return -1;
  }
  const auto* bytes = static_cast<const char*>(buffer);
  std::int64_t done = 0;
  while (done < n) {
    const size_t piece = static_cast<size_t>(std::min<std::int64_t>(n - done, 1 << 30));
    const ssize_t put = ::write(handle, bytes + done, piece);
    if (put < 0) {
      if (errno == EINTR) continue;
      // A full disk (or quota, or size limit) gives a short count, as the caller expects.
      if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) return done;
      return done > 0 ? done : -1;
    }
    if (put == 0) break;
    done += put;
  }
  return done;
}

std::int64_t SeekFile(int handle, std::int64_t offset, int origin) {
  Access state;
  if (!Lookup(handle, state)) return -1;
  int whence;
  switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: errno = EINVAL; return -1;
  }
  const off_t result = ::lseek(handle, static_cast<off_t>(offset), whence);
  return result < 0 ? -1 : static_cast<std::int64_t>(result);
}

std::int64_t FileLength(int handle) {
  ++gLengthQueries;
  Access state;
  struct stat st;
  if (!Lookup(handle, state) || ::fstat(handle, &st) != 0) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

std::uint64_t FileLengthQueries() { return gLengthQueries; }

bool TruncateFile(int handle, std::int64_t length) {
  Access state;
  if (!Lookup(handle, state) || length < 0) return false;
  if (!state.canWrite) {
    errno = EBADF;
    return false;
  }
  int result;
  do {
    result = ::ftruncate(handle, static_cast<off_t>(length));
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

bool LockFileRange(int handle, std::int64_t offset, std::int64_t length) {
  std::lock_guard<std::mutex> lock(gMutex);
  const auto found = gHandles.find(handle);
  if (found == gHandles.end()) return false;
  OpenHandle& state = found->second;
  if (offset < 0 || length <= 0 || offset > detail::kShareLockBase - length) return false;
  // As on Windows, a range may not overlap one this handle already holds.
  for (const Range& held : state.locks) {
    if (offset < held.offset + held.length && held.offset < offset + length) return false;
  }
  if (!detail::LockRange(handle, offset, length, state.fdWritable)) return false;
  state.locks.push_back({offset, length});
  return true;
}

bool UnlockFileRange(int handle, std::int64_t offset, std::int64_t length) {
  std::lock_guard<std::mutex> lock(gMutex);
  const auto found = gHandles.find(handle);
  if (found == gHandles.end()) return false;
  std::vector<Range>& locks = found->second.locks;
  // As on Windows, only a range exactly as it was locked is unlocked.
  const auto held = std::find_if(locks.begin(), locks.end(), [&](const Range& r) {
    return r.offset == offset && r.length == length;
  });
  if (held == locks.end() || !detail::UnlockRange(handle, offset, length)) return false;
  locks.erase(held);
  return true;
}

bool FileModifiedTime(int handle, DateTime& out) {
  Access state;
  struct stat st;
  if (!Lookup(handle, state) || ::fstat(handle, &st) != 0) return false;
  out = detail::LocalDateTime(st.st_mtim);
  return true;
}

}  // namespace platform
