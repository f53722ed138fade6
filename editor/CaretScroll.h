// Where the page view scrolls to bring the caret into sight: only when the caret's box is not
// wholly visible, and then so that the caret's top-left corner lands in the middle of what
// is shown.
#pragma once

#include "editor/PageViewport.h"

/// The caret's box in page units.
struct CaretBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Whether the view must scroll for the caret; then `x` and `y` are the new origin (not yet
/// clamped to the page: ScrollTo does that). `visible` is the origin and the last page unit
/// shown either way. With `ignoreHorizontal` (background edit, whose text fills the width)
/// only the vertical place counts and the horizontal origin stays.
bool CaretScrollOrigin(const ViewRect& visible, const CaretBox& caret, bool ignoreHorizontal,
                       int& x, int& y);
