// Work markers held with flock, with the folder itself locked (flock on the directory) around
// setting one up and around the last one's step, so that a process starting meanwhile is
// never missed.
#include "platform/FolderWorkMarker.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/HeldEntry_p.h"

namespace platform {
namespace {

/// How long a process waits for the folder's lock, which others hold only for a few file
/// operations; past it, it goes on without (a stopped holder must not stop everybody).
constexpr std::uint32_t kFolderWaitMilliseconds = 10000;
constexpr std::uint32_t kLongestPoll = 20;
constexpr int kFileFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

/// Holds the folder's lock while it lives (when it could be had).
class FolderLock {
 public:
  explicit FolderLock(int folder) : folder_(folder) {
    const std::uint32_t start = TickCount();
    std::uint32_t poll = 1;
    for (;;) {
      if (::flock(folder_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return;
      }
      if (errno == EINTR) continue;
      const std::uint32_t waited = TickCount() - start;
      if (errno != EWOULDBLOCK || waited >= kFolderWaitMilliseconds) return;
      Sleep(std::min(poll, kFolderWaitMilliseconds - waited));
      poll = std::min(poll * 2, kLongestPoll);
    }
  }
  ~FolderLock() {
    if (held_) static_cast<void>(::flock(folder_, LOCK_UN));
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int folder_;
  bool held_ = false;
};

/// The process id a marker's name ends in; 0 when it ends in none.
long MarkerProcess(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const std::string digits = name.substr(prefix.size());
  if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return 0;
  return std::strtol(digits.c_str(), nullptr, 10);
}

bool ProcessExists(long pid) {
  return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

/// Whether the marker of another process shows that process at work; one left by a process
/// that ended is removed. Where the file system has no locks, or the marker cannot be opened,
/// the process its name gives decides.
bool HeldByLiveProcess(int folder, const std::string& name, long pid) {
  const int fd = ::openat(folder, name.c_str(), O_RDONLY | kFileFlags);
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    return ProcessExists(pid);
  }
  bool live = false;
  switch (detail::TryExclusiveLock(fd)) {
    case detail::LockTry::kTaken:
      static_cast<void>(::unlinkat(folder, name.c_str(), 0));
      break;
    case detail::LockTry::kHeldElsewhere:
      live = true;
      break;
    case detail::LockTry::kUnsupported:
      live = ProcessExists(pid);
      break;
  }
  ::close(fd);
  return live;
}

}  // namespace

FolderWorkMarker::~FolderWorkMarker() { Leave({}); }

bool FolderWorkMarker::Enter(std::string_view big5Folder, std::string_view prefix,
                             const std::function<bool()>& first) {
  Leave({});
  const std::string native = NativePath(big5Folder.empty() ? std::string_view(".") : big5Folder);
  if (native.empty()) return false;
  folder_ = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) return false;
  prefix_ = prefix;
  name_ = prefix_ + std::to_string(::getpid());
  const FolderLock lock(folder_);
  const int fd = ::openat(folder_, name_.c_str(), O_RDWR | O_CREAT | kFileFlags, 0644);
  struct stat st;
  const std::string pid = std::to_string(::getpid()) + "\n";
  const bool made = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    detail::TryExclusiveLock(fd) != detail::LockTry::kHeldElsewhere &&
                    ::ftruncate(fd, 0) == 0 &&
                    ::write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
  if (made) marker_ = fd;
  if (made && first()) return true;
  if (made) static_cast<void>(::unlinkat(folder_, name_.c_str(), 0));
  if (fd >= 0) ::close(fd);
  marker_ = -1;
  ::close(folder_);
  folder_ = -1;
  return false;
}

void FolderWorkMarker::Leave(const std::function<void()>& last) {
  if (marker_ < 0) return;
  {
    const FolderLock lock(folder_);
    static_cast<void>(::unlinkat(folder_, name_.c_str(), 0));
    ::close(marker_);
    marker_ = -1;
    bool othersAtWork = false;
    for (const std::string& name : detail::EntryNames(folder_)) {
      const long pid = MarkerProcess(name, prefix_);
      if (pid != 0 && HeldByLiveProcess(folder_, name, pid)) othersAtWork = true;
    }
    if (!othersAtWork && last) last();
  }
  ::close(folder_);
  folder_ = -1;
}

}  // namespace platform
