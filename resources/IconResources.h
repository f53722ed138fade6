// The system's icons, registered with the window layer when a program starts.
#pragma once

/// Registers every icon the program carries, each under the number its file is named by
/// (icons/20501.xpm is icon 20501), and the tool bar buttons' pictures under their command
/// ids. False when one of them is wrong; its name and the error
/// go to standard error, and the others are registered still.
bool RegisterIconResources();
