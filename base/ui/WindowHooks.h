// The start of a program with windows: the parts of the base library and of the platform
// that work alone in programs without windows are joined to the window layer here.
#pragma once

/// Starts the window application (message boxes shown as real boxes from now on), points
/// the cursor shape of long operations at the window layer's cursor and the password prompt
/// of the access checks at the password dialog, lets long drawings pump messages while they
/// poll their cancel flag, puts the desktop clipboard beside the clipboard store, lets the
/// system pick program files in the file selector, and has the dialogs' OK refuse by name a
/// typed text that has no Big5 form. False when the window application cannot start.
[[nodiscard]] bool InstallWindowHooks();
