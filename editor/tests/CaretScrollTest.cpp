// Scrolling for the caret: nothing while its box is wholly shown, else its corner into the
// middle of what is shown; background edit looks at the vertical place alone.
#include "editor/CaretScroll.h"

#include <gtest/gtest.h>

namespace {

TEST(CaretScroll, ScrollsOnlyForACaretNotWhollyShown) {
  // Shown: x 1000..1499, y 2000..2399 (widths 499 and 399 halve to 249 and 199).
  const ViewRect shown{1000, 2000, 1499, 2399};
  struct Case {
    const char* what;
    CaretBox caret;
    bool ignoreHorizontal;
    bool scrolls;
    int x, y;
  };
  const Case cases[] = {
      {"inside", {1200, 2100, 5, 40}, false, false, 0, 0},
      {"touching both far edges", {1494, 2359, 5, 40}, false, false, 0, 0},
      {"one unit past the bottom", {1200, 2360, 5, 40}, false, true, 951, 2161},
      {"above the top", {1200, 1990, 5, 40}, false, true, 951, 1791},
      {"left of the view", {900, 2100, 5, 40}, false, true, 651, 1901},
      {"right of the view, background edit ignores it", {1600, 2100, 5, 40}, true, false, 0, 0},
      {"below, background edit keeps the horizontal origin",
       {1600, 3000, 5, 40},
       true,
       true,
       1000,
       2801},
      {"far off the page's start: ScrollTo clamps later", {10, 20, 5, 40}, false, true, -239, -179},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int x = 0, y = 0;
    ASSERT_EQ(CaretScrollOrigin(shown, c.caret, c.ignoreHorizontal, x, y), c.scrolls);
    if (!c.scrolls) continue;
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

}  // namespace
