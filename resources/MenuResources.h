// The system's menus and their keys, registered with the window layer when a program starts.
#pragma once

/// Registers every menu resource the program carries. False when one of them is wrong; its
/// name and the error go to standard error, and the others are registered still.
bool RegisterMenuResources();
