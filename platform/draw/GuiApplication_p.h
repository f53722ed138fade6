// The Qt Gui application object that the drawing devices and the windows need.
#pragma once

namespace platform {

/// Makes the application object when none exists yet. The window layer installs one that
/// makes a widget application, so that whichever of drawing or windows comes first, the
/// application can carry windows. `argc` and `argv` live as long as the program.
using GuiApplicationMaker = void (*)(int& argc, char** argv);

/// Installs the maker that EnsureGuiApplication uses (null: a plain Gui application).
/// Has no effect on an application that exists already.
void SetGuiApplicationMaker(GuiApplicationMaker maker);

/// Makes sure a Qt Gui application exists, creating one the first time when none does.
/// Without DISPLAY and WAYLAND_DISPLAY (and no QT_QPA_PLATFORM given) it runs on Qt's
/// offscreen platform. False when a non-Gui Qt application is already running.
bool EnsureGuiApplication();

/// Whether the application (made when needed) shows on a desktop: false on the offscreen and
/// minimal platforms.
bool GuiOnDesktop();

}  // namespace platform
