// The state of the modifier keys and mouse buttons as of the input being handled, as
// Windows' GetKeyState answers it.
#pragma once

namespace platform {

/// For VK_SHIFT, VK_CONTROL, VK_MENU, VK_LBUTTON, VK_RBUTTON and VK_MBUTTON: negative (the
/// high bit set) when the key or button was down at the latest key or mouse message; 0 else
/// and for every other key.
short GetKeyState(int virtualKey);

}  // namespace platform
