// Internal to platform/: files and folders that a process holds with a lock (flock) while it
// uses them, so that a later process tells the leftovers of a dead one (killed midway) from
// those of a live one and removes only the former.
#pragma once

#include <string>
#include <vector>

namespace platform::detail {

enum class LockTry {
  kTaken,          ///< the lock is ours now
  kHeldElsewhere,  ///< a live process holds it
  kUnsupported,    ///< the file system has no such locks: nobody can tell
};

/// Tries an exclusive lock on the open file or folder without waiting.
LockTry TryExclusiveLock(int fd);

/// Whether `name` in the directory open as `parent` still is the entry open as `fd` (no
/// link followed), and this user's.
bool IsSameOwnEntry(int parent, const char* name, int fd);

/// Eight random hexadecimal digits, for the name of a new entry that no one can guess; false
/// when the system gives no random bytes.
bool RandomNamePart(std::string& digits);

/// The names in the open directory, without "." and ".."; the descriptor keeps its place,
/// so that a sweep lists first and removes afterwards.
std::vector<std::string> EntryNames(int directory);

}  // namespace platform::detail
