// Centres a window on the screen; every dialog of the system calls it at the end of its
// set-up.
#pragma once

namespace platform {
class TWindow;
}

/// Moves the window to x = (screen width - window width) / 2 and y = (screen height - 24 -
/// window height) / 2; size and stacking stay. Nothing for a null window or one whose
/// platform window does not exist.
void CenterWindow(platform::TWindow* window);
