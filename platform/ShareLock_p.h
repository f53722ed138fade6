// Internal to platform/: Windows share modes and exclusive byte-range locks among the
// programs of the system, built on open-file-description locks (F_OFD_SETLK). They belong
// to one open file description, so two handles of one process exclude each other as two
// programs do, and closing the handle releases them.
#pragma once

#include <cstdint>

namespace platform::detail {

/// Where the share-mode bytes lie: far beyond any real data, so that byte-range locks on
/// data never meet them. Data locks must end at or below this offset.
constexpr std::int64_t kShareLockBase = std::int64_t{1} << 62;

enum class ShareMode {
  kExclusive,    ///< writes, denies others all access
  kDenyWrite,    ///< reads, denies others writing
  kSharedRead,   ///< reads, allows all
  kSharedWrite,  ///< writes (and may read), allows all
};

/// Takes the share-mode locks of an open file; false when an existing open of the file
/// denies this one or this one would deny an existing open. `readable` and `writable` are
/// the access of the descriptor (a read lock needs read access, a write lock write access).
/// When the file system has no such locks, the open is allowed.
[[nodiscard]] bool AcquireShare(int fd, ShareMode mode, bool readable, bool writable);

/// Locks bytes [offset, offset + length) against every other open file description: at once
/// with a write lock when the descriptor is writable, else with a read lock that is given
/// back when another description holds any lock there. False on a conflict.
[[nodiscard]] bool LockRange(int fd, std::int64_t offset, std::int64_t length, bool writable);

/// Releases a range taken with LockRange.
[[nodiscard]] bool UnlockRange(int fd, std::int64_t offset, std::int64_t length);

enum class LockResult { kTaken, kConflict, kUnsupported };

/// Write-locks the whole file (every byte, however long it grows) for the open file
/// description of `fd`, without waiting: kConflict when another description holds a lock on
/// it, kUnsupported when the file system has no such locks. Closing the descriptor releases
/// it.
[[nodiscard]] LockResult TryLockWholeFile(int fd);

}  // namespace platform::detail
