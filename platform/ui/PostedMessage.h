// A message that reaches a window later: once the program's loop comes back to its events,
// as a posted message does, so the handler at hand can finish (and delete what it likes).
#pragma once

#include <cstdint>

namespace platform {

class TWindow;

/// Sends the message to `window` when the loop next processes events; dropped when the
/// window's platform window is gone by then, or when it has none now.
void PostMessage(TWindow& window, unsigned message, std::uintptr_t wParam = 0,
                 std::intptr_t lParam = 0);

}  // namespace platform
