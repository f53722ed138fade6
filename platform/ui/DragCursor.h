// The cursors of a text drag: an arrow with a small page under it for a move, and the same
// with a plus sign for a copy. Known by their resource numbers, drawn here.
#pragma once

namespace platform {

class TWindow;

constexpr int kMoveDragCursor = 20200;
constexpr int kCopyDragCursor = 20201;

/// Shows the drag cursor of resource `resourceId` over the window's client area; any other
/// number gives the arrow back.
void SetDragCursor(TWindow& window, int resourceId);
/// The drag cursor the window shows now (a resource number), or 0 for any other cursor.
int GetDragCursor(const TWindow& window);

}  // namespace platform
