// A file that only its owner may read and write.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileSystem.h"

namespace platform {

bool SetOwnerOnly(std::string_view big5Path) {
  const std::string native = NativePath(big5Path);
  if (native.empty()) return false;
  const int fd = ::open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool done = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  return done;
}

}  // namespace platform
