// Files that only their owner may read or write, for what must not be shown to other users
// of the machine.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

/// Writes `size` bytes as the whole file, mode 0600: through a new temporary file beside it
/// (exclusive create, mode 0600 from the start, no following of links) that goes to disk
/// and is renamed over the target. On failure the old file stays as it was.
[[nodiscard]] bool WriteOwnerOnlyFile(std::string_view big5Path, const void* data,
                                      std::size_t size);

/// The permission bits of a file (no following of a last link); -1 when it is missing.
int FilePermissions(std::string_view big5Path);

}  // namespace platform
