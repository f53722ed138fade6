// An exclusive lock among the programs of the system around a read-change-write of a shared
// file (the settings file, any profile file): each takes it before reading the file and
// keeps it until the new file is in place, so that none of them writes over what another
// wrote meanwhile.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

class FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  /// Locks the file at `big5Path` (which need not exist): an exclusive lock on the lock file
  /// beside it, the file's name as it resolves plus ".lock", created with mode 0600 when
  /// missing. Waits up to `waitMilliseconds` on the program's clock while another holds it
  /// (another program, or another FileLock of this one). False when the wait runs out or the
  /// lock file cannot be opened (missing directory, no access, a symbolic link or anything
  /// but a plain file in its place). On a file system without locks the lock is granted
  /// without excluding anyone. An object holds one lock; locking again first unlocks.
  [[nodiscard]] bool Lock(std::string_view big5Path, std::uint32_t waitMilliseconds);

  /// Gives the lock up (the destructor does too). The lock file stays: removing it could let
  /// a waiter lock a file that the next program no longer finds.
  void Unlock();

  bool IsLocked() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
