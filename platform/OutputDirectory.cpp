// The directory a write goes to, walked with O_NOFOLLOW one component at a time: each link
// met is checked in the directory it was found in, then read and walked in its turn, so the
// check and the walk see the same entries.
#include "platform/OutputDirectory_p.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <vector>

#include "platform/Descriptor_p.h"

namespace platform::detail {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel's limit on a path's links
constexpr int kDirectoryFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// Splits a path into its directory and its last component; false (EISDIR) when the last
// component names no file.
bool SplitPath(const std::string& path, std::string& directory, std::string& name) {
  const std::size_t slash = path.rfind('/');
  directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!name.empty() && name != "." && name != "..") return true;
  errno = EISDIR;
  return false;
}

// Puts the components of `path` in front of those still to walk; an absolute path restarts
// the walk at the root.
bool Prepend(const std::string& path, std::deque<std::string>& pending, Descriptor& at) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start < path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.emplace_back(path, start, end - start);
    start = end + 1;
  }
  pending.insert(pending.begin(), parts.begin(), parts.end());
  if (path.empty() || path.front() != '/') return true;
  at.reset(::open("/", kDirectoryFlags));
  return at.get() >= 0;
}

// Whether a link found in the directory open as `dirFd` may be followed. Anybody may put a
// link into a sticky directory that others may write, so there only a link of our own or of
// the directory's owner is trusted, as the kernel's protected_symlinks rule has it.
bool MayFollowLink(int dirFd, const struct stat& link) {
  struct stat dir;
  if (::fstat(dirFd, &dir) != 0) return false;
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return (dir.st_mode & kShared) != kShared || link.st_uid == ::geteuid() ||
         link.st_uid == dir.st_uid;
}

// The text of the link `name` in the directory, when that link may be followed.
bool ReadTrustedLink(int dirFd, const std::string& name, int& hops, std::string& text) {
  struct stat link;
  if (::fstatat(dirFd, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (!S_ISLNK(link.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  if (++hops > kMaxLinks) {
    errno = ELOOP;
    return false;
  }
  if (!MayFollowLink(dirFd, link)) {
    errno = EACCES;
    return false;
  }
  std::vector<char> buffer(static_cast<std::size_t>(link.st_size > 0 ? link.st_size : 255) + 1);
  const ssize_t length = ::readlinkat(dirFd, name.c_str(), buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) {
    // Changed meanwhile, or empty (no file system makes one): not followed.
    if (length >= 0) errno = ENOENT;
    return false;
  }
  text.assign(buffer.data(), static_cast<std::size_t>(length));
  return true;
}

// Walks the pending components as directories from `at`.
bool WalkDirectories(std::deque<std::string>& pending, Descriptor& at, int& hops) {
  while (!pending.empty()) {
    const std::string part = std::move(pending.front());
    pending.pop_front();
    if (part == ".") continue;
    const int next = ::openat(at.get(), part.c_str(), kDirectoryFlags | O_NOFOLLOW);
    if (next >= 0) {
      at.reset(next);
      continue;
    }
    // A link opened without following is no directory (ENOTDIR, or ELOOP without O_PATH).
    if (errno != ENOTDIR && errno != ELOOP) return false;
    std::string target;
    if (!ReadTrustedLink(at.get(), part, hops, target) || !Prepend(target, pending, at)) {
      return false;
    }
  }
  return true;
}

}  // namespace

int OpenOutputDirectory(const std::string& nativePath, std::string& name, LastLink last) {
  std::string directory;
  if (!SplitPath(nativePath, directory, name)) return -1;
  Descriptor at;
  at.reset(::open(".", kDirectoryFlags));
  std::deque<std::string> pending;
  int hops = 0;
  if (at.get() < 0 || !Prepend(directory, pending, at)) return -1;
  for (;;) {
    if (!WalkDirectories(pending, at, hops)) return -1;
    struct stat st;
    const bool isLink =
        ::fstatat(at.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
    if (last == LastLink::kKeep || !isLink) return at.release();
    std::string target;
    if (!ReadTrustedLink(at.get(), name, hops, target) || !SplitPath(target, directory, name) ||
        !Prepend(directory, pending, at)) {
      return -1;
    }
  }
}

bool IsSafeOutputPath(const std::string& nativePath, LastLink last) {
  std::string name;
  const int fd = OpenOutputDirectory(nativePath, name, last);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace platform::detail
