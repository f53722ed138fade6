/*
 * Tests the caret's box against the visible rectangle and, when it sticks out, centres the view on
 * it.
 */
#include "editor/CaretScroll.h"

namespace {

bool Inside(int from, int length, int first, int last) {
  return from >= first && from + length <= last;
}

}  // namespace

bool CaretScrollOrigin(const ViewRect& visible, const CaretBox& caret, bool ignoreHorizontal,
                       int& x, int& y) {
  const bool seenAcross =
      ignoreHorizontal || Inside(caret.x, caret.width, visible.left, visible.right);
  if (seenAcross && Inside(caret.y, caret.height, visible.top, visible.bottom)) return false;
  // With 100 to 300 shown and the caret at 400, the new left is 300.
  x = ignoreHorizontal ? visible.left : caret.x - (visible.right - visible.left) / 2;
  y = caret.y - (visible.bottom - visible.top) / 2;
  return true;
}
