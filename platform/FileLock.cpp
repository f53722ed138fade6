// The lock file: an open-file-description write lock on "<file>.lock", polled until the
// wait runs out (a blocking lock could not be bounded without signals).
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/ShareLock_p.h"

namespace platform {
namespace {

constexpr std::uint32_t kLongestPoll = 20;  // milliseconds between tries

// The lock file, opened for writing (a write lock needs it); -1 when it cannot be. Never
// through a symbolic link, and without blocking on a FIFO planted in its place.
int OpenLockFile(const std::string& nativePath) {
  const int fd =
      ::open(nativePath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

FileLock::~FileLock() { Unlock(); }

bool FileLock::Lock(std::string_view big5Path, std::uint32_t waitMilliseconds) {
  Unlock();
  const std::string target = NativePath(big5Path);
  if (target.empty()) return false;
  const int fd = OpenLockFile(target + ".lock");
  if (fd < 0) return false;
  const std::uint32_t start = TickCount();
  std::uint32_t poll = 1;
  for (;;) {
    const detail::LockResult result = detail::TryLockWholeFile(fd);
    if (result != detail::LockResult::kConflict) break;  // taken, or no locks here at all
    const std::uint32_t waited = TickCount() - start;
    if (waited >= waitMilliseconds) {
      ::close(fd);
      return false;
    }
    Sleep(std::min(poll, waitMilliseconds - waited));
    poll = std::min(poll * 2, kLongestPoll);
  }
  fd_ = fd;
  return true;
}

void FileLock::Unlock() {
  if (fd_ < 0) return;
  ::close(fd_);  // releases the lock
  fd_ = -1;
}

}  // namespace platform
