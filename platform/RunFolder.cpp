// Run folders held with flock, removed by their maker or, once nobody holds them, by a sweep.
#include "platform/RunFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileSystem.h"
#include "platform/HeldEntry_p.h"

namespace platform {
namespace {

constexpr std::string_view kSuffix = ".run";
constexpr int kNameAttempts = 100;
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Removes everything in the open directory; links are removed, never followed.
void EmptyDirectory(int directory) {
  for (const std::string& name : detail::EntryNames(directory)) {
    if (::unlinkat(directory, name.c_str(), 0) == 0) continue;
    const int inner = ::openat(directory, name.c_str(), kDirectoryFlags);
    if (inner < 0) continue;
    // A folder made read-only inside (a profile's, say) is emptied all the same.
    static_cast<void>(::fchmod(inner, 0700));
    EmptyDirectory(inner);
    ::close(inner);
    static_cast<void>(::unlinkat(directory, name.c_str(), AT_REMOVEDIR));
  }
}

void RemoveFolder(int parent, const std::string& name, int fd) {
  EmptyDirectory(fd);
  static_cast<void>(::unlinkat(parent, name.c_str(), AT_REMOVEDIR));
}

bool IsRunFolderName(const std::string& name) {
  return name.size() > kSuffix.size() &&
         name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

}  // namespace

RunFolder::RunFolder(std::string_view big5Parent, std::string_view kind)
    : nativeParent(NativePath(big5Parent)) {
  const int parent = nativeParent.empty() ? -1 : ::open(nativeParent.c_str(), kDirectoryFlags);
  if (parent < 0) return;
  for (int attempt = 0; attempt < kNameAttempts && hold < 0; ++attempt) {
    std::string digits;
    if (!detail::RandomNamePart(digits)) break;
    name = std::string(kind) + digits + std::string(kSuffix);
    if (::mkdirat(parent, name.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      break;
    }
    const int fd = ::openat(parent, name.c_str(), kDirectoryFlags);
    // A sweep that came between the making and the lock took the folder: another is made.
    if (fd >= 0 && detail::TryExclusiveLock(fd) != detail::LockTry::kHeldElsewhere &&
        detail::IsSameOwnEntry(parent, name.c_str(), fd)) {
      hold = fd;
      path = std::string(big5Parent);
      if (path.empty() || path.back() != '/') path += '/';
      path += name;
    } else if (fd >= 0) {
      ::close(fd);
    }
  }
  ::close(parent);
}

RunFolder::~RunFolder() {
  if (hold < 0 || kept) return;
  const int parent = ::open(nativeParent.c_str(), kDirectoryFlags);
  if (parent >= 0 && detail::IsSameOwnEntry(parent, name.c_str(), hold))
    RemoveFolder(parent, name, hold);
  if (parent >= 0) ::close(parent);
  ::close(hold);
}

void RunFolder::KeepUntilExit() { kept = true; }

void RunFolder::SweepStale(std::string_view big5Parent) {
  const std::string nativeParent = NativePath(big5Parent);
  const int parent = nativeParent.empty() ? -1 : ::open(nativeParent.c_str(), kDirectoryFlags);
  if (parent < 0) return;
  for (const std::string& name : detail::EntryNames(parent)) {
    if (!IsRunFolderName(name)) continue;
    const int fd = ::openat(parent, name.c_str(), kDirectoryFlags);
    if (fd < 0) continue;
    if (detail::TryExclusiveLock(fd) == detail::LockTry::kTaken &&
        detail::IsSameOwnEntry(parent, name.c_str(), fd))
      RemoveFolder(parent, name, fd);
    ::close(fd);
  }
  ::close(parent);
}

}  // namespace platform
