// The Qt Gui application object that the drawing devices and the windows need.
#pragma once

namespace platform {

/// Makes sure a Qt Gui application exists, creating one the first time when none does.
/// Without DISPLAY and WAYLAND_DISPLAY (and no QT_QPA_PLATFORM given) it runs on Qt's
/// offscreen platform. False when a non-Gui Qt application is already running.
bool EnsureGuiApplication();

}  // namespace platform
