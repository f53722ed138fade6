// The desktop's list of recently used files (freedesktop.org's recently-used.xbel), where a
// file manager or a file dialog offers the files a user worked on last. Paths are Big5.
#pragma once

#include <string_view>

namespace platform {

/// Puts the file on the desktop's recently-used list, $XDG_DATA_HOME (else ~/.local/share)
/// /recently-used.xbel, or refreshes its entry: the time it was last used and this program's
/// use count. The other entries stay as they are. A list that cannot be read whole (damaged,
/// or larger than kRecentListLimit) is left alone. False when nothing was stored.
bool AddRecentDocument(std::string_view big5Path);

/// The largest list that AddRecentDocument reads and rewrites.
inline constexpr long kRecentListLimit = 8L << 20;

}  // namespace platform
