// Which directory edit of a dialog last had the focus, for its browse button.
#pragma once

#include <functional>

namespace platform {
class TWindow;
}

/// Calls `gained` whenever the control receives the focus, before its own handling.
void TrackFocus(platform::TWindow& control, std::function<void()> gained);
