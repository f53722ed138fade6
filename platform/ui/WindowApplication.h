// The application object of a program with windows, and its start.
#pragma once

#include "platform/draw/DrawTypes.h"

namespace platform {

/// Makes sure the Qt widget application exists (on the offscreen platform without a
/// display). Every window calls it when it is created. False when another kind of Qt
/// application was made first.
[[nodiscard]] bool EnsureWindowApplication();

/// The start of a program with windows: the application with Qt's own texts in Traditional
/// Chinese and its locale Taiwan's (so Qt's views write numbers and dates in its forms), and
/// message boxes shown as real boxes from now on (through the message-box hook).
[[nodiscard]] bool StartWindowApplication();

/// Whether a desktop shows the windows (false on the offscreen platform).
bool HasDesktop();

/// The primary screen's size in pixels.
Size ScreenSize();

}  // namespace platform
