// The start zoom: actual size, unchanged, or the page divided by the factor at the origin.
#include "editor/ScaleViewZoom.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleViewZoom, RateGivesTheZoom) {
  struct Case {
    int rate;
    ScaleViewZoom::Kind kind;
    ViewRect rect;
  };
  const Case cases[] = {
      {0, ScaleViewZoom::kActualSize, {}},
      {-30, ScaleViewZoom::kActualSize, {}},
      {100, ScaleViewZoom::kUnchanged, {}},
      {200, ScaleViewZoom::kToRect, {40, 60, 40 + 1050, 60 + 1485}},
      {300, ScaleViewZoom::kToRect, {40, 60, 40 + 700, 60 + 990}},
      // 2100 / 0.7 = 3000 exactly; 2970 / 0.7 = 4242.86 rounds toward zero.
      {70, ScaleViewZoom::kToRect, {40, 60, 40 + 3000, 60 + 4242}},
      {33, ScaleViewZoom::kToRect, {40, 60, 40 + 6363, 60 + 9000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    const ScaleViewZoom zoom = ScaleViewRectFor(c.rate, 40, 60, 2100, 2970);
    EXPECT_EQ(zoom.kind, c.kind);
    if (c.kind == ScaleViewZoom::kToRect) {
      EXPECT_EQ(zoom.rect, c.rect);
    }
  }
}

}  // namespace
