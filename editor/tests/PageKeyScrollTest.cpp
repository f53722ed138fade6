// PgUp and PgDn on a page taller than the view: scroll by 7/8 of the visible height while
// more than 20 units of the page are hidden, else turn, and then show the end the reader
// comes in at.
#include "editor/PageKeyScroll.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kPageHeight = 2970;

ViewRect Showing(int top, int height = 800) { return {0, top, 2099, top + height}; }

TEST(PageKeyScroll, ScrollOrTurn) {
  struct Case {
    const char* name;
    ViewRect visible;
    std::optional<int> up, down;
  };
  const Case cases[] = {
      {"at the top", Showing(0), std::nullopt, 700},
      {"within the slack of the top", Showing(20), std::nullopt, 720},
      {"just beyond it", Showing(21), 21 - 700, 721},
      {"in the middle", Showing(1000), 300, 1700},
      {"within the slack of the bottom", Showing(kPageHeight - 820), kPageHeight - 1520,
       std::nullopt},
      {"at the bottom", Showing(kPageHeight - 800), kPageHeight - 1500, std::nullopt},
      {"the whole page shown", {0, 0, 2099, 3000}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PageUpScrollTop(c.visible), c.up);
    EXPECT_EQ(PageDownScrollTop(c.visible, kPageHeight), c.down);
  }
}

TEST(PageKeyScroll, AfterATurnTheNearEndShows) {
  // Back from the top of page 2: page 1's bottom; forward from the bottom: the next top.
  EXPECT_EQ(BottomShownTop(Showing(0), kPageHeight), kPageHeight - 800);
  EXPECT_EQ(BottomShownTop(Showing(kPageHeight - 810), kPageHeight), std::nullopt);
  EXPECT_EQ(TopShownTop(Showing(kPageHeight - 800)), 0);
  EXPECT_EQ(TopShownTop(Showing(10)), std::nullopt);
}

}  // namespace
