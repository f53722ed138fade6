// Internal to platform/: how DirectoryHandle tells the kind of a listed entry, reachable by
// the tests so that the path a file system without entry types takes is tried too.
#pragma once

#include "platform/DirectoryHandle.h"

namespace platform::detail {

/// Fills in the kind of the entry `name` of the directory open as `dirFd` (directory,
/// regular, link), given the type its listing gave (a DT_ value of <dirent.h>): only a link,
/// or a type of DT_UNKNOWN, costs a stat. False when the entry is gone.
[[nodiscard]] bool DescribeEntry(int dirFd, const char* name, unsigned char type,
                                 DirectoryEntry& entry);

}  // namespace platform::detail
