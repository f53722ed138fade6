// Mouse cursor shapes of windows, and the cursor shown over all windows during long work.
#pragma once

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

}  // namespace platform
