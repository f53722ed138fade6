// Noting which control of a dialog had the keyboard focus last (the target of a browse
// button, the paper box a choice goes to), without taking the control's own focus handling.
#pragma once

#include <functional>

namespace platform {
class TWindow;
}

/// Runs `noted` whenever the control gets the focus, before its own handling; nothing when
/// the control is null.
void NoteFocus(platform::TWindow* control, std::function<void()> noted);
