// Internal to platform/: the file-system calls that FileSystem.cpp and the directory handle
// share.
#pragma once

#include <string>
#include <string_view>

namespace platform::detail {

/// The Big5 form of a native name, with '?' for a character that has no Big5 code;
/// `exact` tells whether there was none.
std::string Big5Name(std::string_view nativeName, bool& exact);

/// Renames `from` in the directory open as `fromDir` to `to` in `toDir` (AT_FDCWD: paths),
/// never replacing: renameat2 with RENAME_NOREPLACE, or where the file system lacks it, link
/// and unlink (a directory: a check, then rename). False with errno set (EEXIST: the target
/// exists).
[[nodiscard]] bool RenameNoReplaceAt(int fromDir, const std::string& from, int toDir,
                                     const std::string& to);

/// Makes the native directory and those above it that are missing, each of mode 0700 (the
/// user's own data directories). False when one could not be made.
[[nodiscard]] bool MakeNativeDirectories(const std::string& path);

}  // namespace platform::detail
