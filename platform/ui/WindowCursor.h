// Mouse cursor shapes of windows, and the cursor shown over all windows during long work.
#pragma once

#include "platform/draw/DrawTypes.h"

namespace platform {

enum class WindowCursor {
  Arrow,
  Wait,
  Cross,
  IBeam,
  UpArrow,
  SizeAll,
  SizeWE,    ///< left-right
  SizeNS,    ///< up-down
  SizeNWSE,  ///< top-left to bottom-right
  SizeNESW,  ///< top-right to bottom-left
  No,
  Hand,
};

/// Shows `shape` over every window of the program at once (the wait cursor of a long
/// operation); Arrow returns every window to its own cursor.
void SetApplicationCursor(WindowCursor shape);

/// Moves the mouse pointer to a point of the screen, as far as the desktop lets a program:
/// some (Wayland) refuse, and the pointer stays where it was. Offscreen the point is kept as
/// the pointer's position.
void SetPointerPosition(Point screen);

}  // namespace platform
