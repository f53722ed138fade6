// A picture of a window as the screen shows it, saved as a PNG file: for tests that render
// dialogs offscreen for a person to look at.
#pragma once

namespace platform {

class TWindow;

/// Saves the window with its frame's contents and children to `utf8Path` (PNG), creating the
/// directory; false when the window does not exist or the file cannot be written.
[[nodiscard]] bool SaveWindowSnapshot(const TWindow& window, const char* utf8Path);

}  // namespace platform
