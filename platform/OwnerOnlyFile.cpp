// Owner-only files: the temporary file is private before a byte goes into it, so the content
// is never readable by others, not even for a moment.
#include "platform/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/FileSystem.h"
#include "platform/HexText.h"

namespace platform {
namespace {

// Only a name that is already taken leads to another attempt; any other open error ends the write
// at once.
constexpr int kCreateAttempts = 8;


// One write may take fewer bytes than asked, so the loop moves on by what was taken. A zero return
// counts as failure, since the loop could otherwise spin forever; size 0 succeeds without a call.
bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

bool WriteOwnerOnlyFile(std::string_view big5Path, const void* data, std::size_t size) {
  const std::string target = NativePath(big5Path);
  if (target.empty() || target.back() == '/') return false;
  const std::size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < kCreateAttempts && fd < 0; ++attempt) {
    const std::string random = RandomHex(8);
    if (random.empty()) return false;
    // The temporary file lies in the target's own directory because rename cannot cross file
    // systems: "data/key" gives "data/.key.zvown-" and the random hex.
    temp = (slash == std::string::npos ? std::string() : dir) + "." + name + ".zvown-" + random;
    fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  // The umask may have removed bits from the mode given to open, so it is set again. The fsync
  // must come before the rename, or a crash could leave the target's name on incomplete content.
  const bool written = ::fchmod(fd, 0600) == 0 &&
                       WriteAll(fd, static_cast<const unsigned char*>(data), size) &&
                       ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

int FilePermissions(std::string_view big5Path) {
  struct stat info {};
  if (::lstat(NativePath(big5Path).c_str(), &info) != 0) return -1;
  return static_cast<int>(info.st_mode & 07777);
}

}  // namespace platform
