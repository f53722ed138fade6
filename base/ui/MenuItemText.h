// The text of a menu command, as the status bar and the tool tips show it.
#pragma once

namespace platform {
class TMenu;
}

/// Searches the menu and its popups, depth first in item order, for the command and copies
/// its text into the buffer (`size` bytes, cut on a character boundary): the part before the
/// first tab (the key text), without the blanks at its end. False when no item has the
/// command (the buffer is then untouched).
[[nodiscard]] bool FindMenuItemText(platform::TMenu* menu, unsigned commandId, char* buffer,
                                    int size);
