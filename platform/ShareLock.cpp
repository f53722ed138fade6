// Share modes on three sentinel bytes at kShareLockBase, exclusive range locks, and the
// whole-file locks of lock files (FileLock.h).
//
// Byte 0 "open": an exclusive open write-locks it; every other open read-locks it, so an
// exclusive open and any other exclude each other at once.
// Byte 1 "denies writing" and byte 2 "writes": a deny-write reader read-locks byte 1, a
// shared writer read-locks byte 2; readers among themselves and writers among themselves
// share their byte. Each then asks whether another description holds the other byte and
// gives up when one does. Because each takes its own byte before asking, of two such opens
// racing at least one sees the other (both may fail, never both succeed).
#include "platform/ShareLock_p.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform::detail {
namespace {

constexpr off_t kOpenByte = kShareLockBase;
constexpr off_t kDenyWriteByte = kShareLockBase + 1;
constexpr off_t kWriteByte = kShareLockBase + 2;

using Result = LockResult;

Result SetLock(int fd, short type, off_t start, off_t length) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  lock.l_pid = 0;  // required by F_OFD_SETLK
  while (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EACCES ? Result::kConflict : Result::kUnsupported;
  }
  return Result::kTaken;
}

// True when another open file description holds any lock on the range.
bool OthersHold(int fd, off_t start, off_t length) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  lock.l_pid = 0;
  if (::fcntl(fd, F_OFD_GETLK, &lock) != 0) return false;
  return lock.l_type != F_UNLCK;
}

void ReleaseShare(int fd) { SetLock(fd, F_UNLCK, kShareLockBase, 3); }

// Read-locks `own` and checks that nobody else holds `other`.
bool JoinGroup(int fd, off_t own, off_t other) {
  const Result taken = SetLock(fd, F_RDLCK, own, 1);
  if (taken == Result::kUnsupported) return true;
  if (taken == Result::kConflict || OthersHold(fd, other, 1)) return false;
  return true;
}

}  // namespace

bool AcquireShare(int fd, ShareMode mode, bool readable, bool writable) {
  // A shared writer whose descriptor cannot read cannot take read locks; it falls back to
  // the exclusive bytes (it then also excludes other shared opens).
  if (mode == ShareMode::kSharedWrite && !readable) mode = ShareMode::kExclusive;
  if (mode == ShareMode::kExclusive && !writable) mode = ShareMode::kDenyWrite;

  const Result open =
      SetLock(fd, mode == ShareMode::kExclusive ? F_WRLCK : F_RDLCK, kOpenByte, 1);
  if (open == Result::kUnsupported) return true;
  if (open == Result::kConflict) return false;
  bool ok = true;
  if (mode == ShareMode::kDenyWrite) ok = JoinGroup(fd, kDenyWriteByte, kWriteByte);
  if (mode == ShareMode::kSharedWrite) ok = JoinGroup(fd, kWriteByte, kDenyWriteByte);
  if (!ok) ReleaseShare(fd);
  return ok;
}

bool LockRange(int fd, std::int64_t offset, std::int64_t length, bool writable) {
  if (offset < 0 || length <= 0 || offset > kShareLockBase - length) return false;
  if (writable) return SetLock(fd, F_WRLCK, offset, length) == Result::kTaken;
  if (SetLock(fd, F_RDLCK, offset, length) != Result::kTaken) return false;
  if (OthersHold(fd, offset, length)) {
    SetLock(fd, F_UNLCK, offset, length);
    return false;
  }
  return true;
}

bool UnlockRange(int fd, std::int64_t offset, std::int64_t length) {
  if (offset < 0 || length <= 0 || offset > kShareLockBase - length) return false;
  return SetLock(fd, F_UNLCK, offset, length) == Result::kTaken;
}

LockResult TryLockWholeFile(int fd) { return SetLock(fd, F_WRLCK, 0, 0); }

}  // namespace platform::detail
