// What tells one version of a file from the next without reading it: the file's identity,
// size and last-change time, for caches of parsed files that must see another program's
// change at their next use.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;  ///< a file replaced by a rename has a new one
  std::int64_t size = 0;
  std::int64_t modifiedNanoseconds = 0;  ///< since the epoch, as the file system keeps it

  bool operator==(const FileStamp&) const = default;
};

/// The stamp of the regular file that the path names (a symbolic link is followed). False
/// when there is none: a missing path, a directory or any other kind of file.
[[nodiscard]] bool GetFileStamp(std::string_view big5Path, FileStamp& out);

/// Whether the file's last change lies far enough in the past that a further change would
/// show in its time. Within the file system's time granularity (coarse clock ticks; whole
/// seconds or two on some file systems), two writes of the same size can leave the same
/// stamp, so a file changed in the last few seconds must be read again at every use.
bool IsStampSettled(const FileStamp& stamp);

}  // namespace platform
