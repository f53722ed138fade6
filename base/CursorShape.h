// The mouse cursor shape shown during long operations. The window toolkit plugs in the
// routine that really sets it; until then (and in programs without windows) nothing happens.
#pragma once

/// Shapes for SetCursorShape; any other value is taken as the arrow.
enum CursorShape : int { CURSOR_ARROW = 0, CURSOR_WAIT = 1, CURSOR_UP_ARROW = 2 };

/// The routine that sets the cursor: the shape already folded to one of the three above.
using CursorShapeHook = void (*)(int shape);

/// Installs the routine (null: do nothing); returns the previous one.
CursorShapeHook SetCursorShapeHook(CursorShapeHook hook);

/// Shows the shape at once: 1 the wait cursor, 2 the up-arrow, any other value the arrow.
void SetCursorShape(int kind);
