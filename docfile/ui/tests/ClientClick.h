// A click of the mouse sent through the window layer's mouse events at a point of a window's
// client area (kept apart: the window layer's events need the UTF-8 build).
#pragma once

class BaseWindow;

namespace docfile_ui_test {

/// Presses and releases the right (or the left) button at client point x, y of `window`.
void ClickInClient(BaseWindow& window, int x, int y, bool rightButton);

}  // namespace docfile_ui_test
