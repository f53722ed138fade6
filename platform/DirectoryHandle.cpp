// A directory held open as a descriptor: its children are listed, opened and renamed
// relative to it (openat, fstatat, renameat2), never through a path text.
#include "platform/DirectoryHandle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <utility>

#include "platform/Big5.h"
#include "platform/DirectoryHandle_p.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/FileSystem_p.h"
#include "platform/OpenHandles_p.h"
#include "platform/PathResolver_p.h"

namespace platform {
namespace {

static_assert(DirectoryHandle::kMaxPathLength == PATH_MAX - 1);

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

int OpenDirectoryAt(int dirFd, const char* name, int extra) {
  int fd;
  do {
    fd = ::openat(dirFd, name, kDirectoryFlags | extra);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// The absolute path of the directory open as `fd`, as the system knows it; empty when it
// cannot tell.
std::string OpenedPath(int fd) {
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  std::string path(PATH_MAX, '\0');
  const ssize_t length = ::readlink(link.c_str(), path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size() || path[0] != '/') return {};
  path.resize(static_cast<std::size_t>(length));
  return path;
}

// Whether another entry than `own` bears `name`, ASCII letters compared without case: the
// names the system's paths would take for one another.
bool NameTaken(int dirFd, const std::string& name, const std::string& own) {
  const int scanFd = OpenDirectoryAt(dirFd, ".", 0);  // its own offset
  if (scanFd < 0) return true;                        // cannot tell: take no risk
  DIR* dir = ::fdopendir(scanFd);
  if (dir == nullptr) {
    ::close(scanFd);
    return true;
  }
  bool taken = false;
  while (const struct dirent* entry = ::readdir(dir)) {
    if (entry->d_name != own && detail::SameNameIgnoringCase(entry->d_name, name)) {
      taken = true;
      break;
    }
  }
  ::closedir(dir);
  return taken;
}

// A native name of one entry: "a\\b" is one, a name on disk may hold a '\\'.
bool IsOneComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

// A name the system gives: no '\\' either, since in its paths that would separate.
bool IsNewName(const std::string& name) {
  return IsOneComponent(name) && name.find('\\') == std::string::npos;
}

}  // namespace

namespace detail {

// The listing's type tells the kind of most entries; a link needs what it points to, and a
// file system that gives no type needs the stat for all.
bool DescribeEntry(int dirFd, const char* name, unsigned char type, DirectoryEntry& entry) {
  struct stat st;
  switch (type) {
    case DT_DIR:
      entry.directory = true;
      return true;
    case DT_REG:
      entry.regular = true;
      return true;
    case DT_LNK:
      entry.link = true;
      if (::fstatat(dirFd, name, &st, 0) != 0) return true;  // dangling
      break;
    case DT_UNKNOWN:
      if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
      entry.link = S_ISLNK(st.st_mode);
      if (entry.link && ::fstatat(dirFd, name, &st, 0) != 0) return true;  // dangling
      break;
    default:
      return true;  // a FIFO, a socket or a device: neither directory nor regular file
  }
  entry.directory = S_ISDIR(st.st_mode);
  entry.regular = S_ISREG(st.st_mode);
  return true;
}

}  // namespace detail

DirectoryHandle::~DirectoryHandle() { Close(); }

DirectoryHandle::DirectoryHandle(DirectoryHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), nativePath_(std::move(other.nativePath_)) {}

DirectoryHandle& DirectoryHandle::operator=(DirectoryHandle&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    nativePath_ = std::move(other.nativePath_);
  }
  return *this;
}

void DirectoryHandle::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  nativePath_.clear();
}

bool DirectoryHandle::Open(std::string_view big5Path) {
  Close();
  const std::string native = NativePath(big5Path);
  if (native.empty()) {
    errno = ENOENT;
    return false;
  }
  fd_ = OpenDirectoryAt(AT_FDCWD, native.c_str(), 0);
  if (fd_ < 0) return false;
  nativePath_ = OpenedPath(fd_);
  if (nativePath_.empty()) nativePath_ = native;
  return true;
}

bool DirectoryHandle::ChildPathFits(const DirectoryEntry& entry) const {
  return nativePath_.size() + 1 + entry.nativeName.size() <= kMaxPathLength;
}

bool DirectoryHandle::OpenChild(const DirectoryHandle& parent, const DirectoryEntry& entry) {
  Close();
  if (!parent.IsOpen() || !IsOneComponent(entry.nativeName)) {
    errno = EINVAL;
    return false;
  }
  if (!parent.ChildPathFits(entry)) {
    errno = ENAMETOOLONG;
    return false;
  }
  fd_ = OpenDirectoryAt(parent.fd_, entry.nativeName.c_str(), O_NOFOLLOW);
  if (fd_ < 0) return false;
  nativePath_ = parent.nativePath_ + "/" + entry.nativeName;
  return true;
}

bool DirectoryHandle::List(std::vector<DirectoryEntry>& out) const {
  out.clear();
  if (!IsOpen()) {
    errno = EBADF;
    return false;
  }
  const int scanFd = OpenDirectoryAt(fd_, ".", 0);  // its own offset, from the start
  if (scanFd < 0) return false;
  DIR* dir = ::fdopendir(scanFd);
  if (dir == nullptr) {
    ::close(scanFd);
    return false;
  }
  while (const struct dirent* found = ::readdir(dir)) {
    const std::string_view name(found->d_name);
    if (name == "." || name == "..") continue;
    DirectoryEntry entry;
    if (!detail::DescribeEntry(fd_, found->d_name, found->d_type, entry)) continue;  // gone
    entry.nativeName = name;
    entry.name = detail::Big5Name(name, entry.exactName);
    entry.hidden = name.front() == '.';
    out.push_back(std::move(entry));
  }
  ::closedir(dir);
  std::sort(out.begin(), out.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    return a.name != b.name ? a.name < b.name : a.nativeName < b.nativeName;
  });
  return true;
}

int DirectoryHandle::OpenFileForReading(const DirectoryEntry& entry) const {
  if (!IsOpen() || !IsOneComponent(entry.nativeName)) {
    errno = EINVAL;
    return -1;
  }
  return detail::OpenFileAt(fd_, entry.nativeName, kOpenRead | kOpenShared);
}

bool DirectoryHandle::RenameNoReplace(const DirectoryEntry& entry,
                                      std::string_view big5NewName) const {
  const std::string target = Big5ToUtf8(big5NewName);
  if (!IsOpen() || !IsOneComponent(entry.nativeName) || !IsNewName(target)) {
    errno = EINVAL;
    return false;
  }
  if (NameTaken(fd_, target, entry.nativeName)) {
    errno = EEXIST;
    return false;
  }
  return detail::RenameNoReplaceAt(fd_, entry.nativeName, fd_, target);
}

}  // namespace platform
