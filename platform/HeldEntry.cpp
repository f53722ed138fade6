// Locks that tell a live process's files from a dead one's.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/HeldEntry_p.h"
#include "platform/RandomBytes.h"

namespace platform::detail {

LockTry TryExclusiveLock(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return LockTry::kTaken;
    // A signal cut the call short and says nothing about the lock, so it is tried again.
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? LockTry::kHeldElsewhere : LockTry::kUnsupported;
  }
}

bool IsSameOwnEntry(int parent, const char* name, int fd) {
  struct stat named;
  struct stat held;
  // Device and inode together identify a file, so a name removed and created again since `fd` was
  // opened no longer matches, even though `fd` still works.
  return ::fstatat(parent, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &held) == 0 &&
         named.st_dev == held.st_dev && named.st_ino == held.st_ino && held.st_uid == ::geteuid();
}

std::vector<std::string> EntryNames(int directory) {
  std::vector<std::string> names;
  // A listing of its own: reading through the caller's descriptor would move it.
  const int listing = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
  if (entries == nullptr) {
    // fdopendir takes over the descriptor only when it succeeds; after that closedir closes it.
    if (listing >= 0) ::close(listing);
    return names;
  }
  while (const dirent* entry = ::readdir(entries)) {
    // The name is copied because the next readdir may overwrite the entry.
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(entries);
  return names;
}

bool RandomNamePart(std::string& digits) {
  std::uint32_t number = 0;
  if (!RandomBytes(&number, sizeof number)) return false;
  // Eight digits and the closing null; the padding keeps the length fixed, so 0x1f gives
  // "0000001f".
  char text[9];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(number));
  digits = text;
  return true;
}

}  // namespace platform::detail
