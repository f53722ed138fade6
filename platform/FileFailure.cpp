// The kinds of file failures, from the C library's error number.
#include "platform/FileFailure.h"

#include <cerrno>

namespace platform {

FileFailure LastFileFailure() {
  switch (errno) {
    case 0:
      return FileFailure::kNone;
    case ENOENT:
    case ENOTDIR:
      return FileFailure::kNoFolder;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileFailure::kDenied;
    case ENOSPC:
    case EDQUOT:
      return FileFailure::kNoSpace;
    case EISDIR:
      return FileFailure::kIsFolder;
    default:
      return FileFailure::kOther;
  }
}

}  // namespace platform
