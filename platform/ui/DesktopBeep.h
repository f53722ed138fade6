// The desktop's warning sound, for input the program refuses.
#pragma once

#include <functional>

namespace platform {

/// Sounds the desktop's beep, or calls the hook in its place.
void MessageBeep();
/// Replaces the sound with `hook` (tests count the beeps); an empty hook brings it back.
void SetBeepHook(std::function<void()> hook);

}  // namespace platform
