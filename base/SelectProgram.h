// Letting the user pick a program file. The file dialog belongs to the window layer, so a
// program with windows installs the pick as a hook at its start; without one (programs
// without windows, tests that install none) every pick is cancelled.
#pragma once

namespace platform {
class TWindow;
}

/// Shows the file dialog with one file type (its description and pattern, as "程式(*)"),
/// starting from `directory` and `name` (PathSize buffers each); true on OK with both
/// written.
using SelectProgramHook = bool (*)(platform::TWindow* parent, char* name, char* directory,
                                   const char* type);

/// Installs the hook (null removes it); returns the previous one.
SelectProgramHook SetSelectProgramHook(SelectProgramHook hook);

/// The installed hook's answer; false (cancelled) when none is installed.
[[nodiscard]] bool SelectProgram(platform::TWindow* parent, char* name, char* directory,
                                 const char* type);
