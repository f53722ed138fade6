// The system's dialog resources, registered with the window layer when a program starts.
#pragma once

/// Registers every dialog resource the program carries. False when one of them is wrong;
/// its name and the error go to standard error, and the others are registered still.
bool RegisterDialogResources();
