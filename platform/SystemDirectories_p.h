// Internal to platform/: the Windows directory and the per-user temporary directory, in
// native form. The public, Big5 forms are WindowsDirectory and TempDirectory (FileSystem.h).
#pragma once

#include <string>

namespace platform::detail {

/// $ZAVON_WINDIR, else $XDG_CONFIG_HOME/zavon, else ~/.config/zavon; created (with its
/// parents) on first use and cached once it exists. No final '/'.
std::string NativeWindowsDirectory();

/// The per-user temporary directory: $TMPDIR (else /tmp) + "/zavon-<uid>", a directory of
/// ours with mode 0700, made so when missing or unsafe; when a safe one cannot be had under
/// that name, a private fallback beside it: "zavon-<uid>-1" .. "-8", reused by later runs,
/// else a random name. A fallback this process made is removed at its exit when empty and
/// unused by other runs. Empty when none can be made.
std::string NativeTempDirectory();

/// Forgets both cached directories (a fallback made before is then left at exit).
void ResetDirectoryCaches();

}  // namespace platform::detail
