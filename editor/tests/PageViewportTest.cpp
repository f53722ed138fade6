// The page view's arithmetic as tables: zoom factors, the visible extent, clamped scrolling,
// the zoom floor, paper sizes, the scroll bars' presence, ranges and steps, and the page
// rectangles of painting and invalidation. At 254 dpi actual size is one pixel per 0.1 mm, so
// the expected figures are worked out by hand.
#include "editor/PageViewport.h"

#include <gtest/gtest.h>

namespace {

// Corners of the visible part of the page, in page units of 0.1 mm. Both corners are inclusive, so
// 500 pixels at scale 1 run from 0 to 499.
struct Extent {
  int x0, y0, x1, y1;
  bool operator==(const Extent&) const = default;
};

// GoogleTest finds this overload through the namespace of Extent, so the two have to stay
// together. Without it a failed comparison would print the raw bytes of the struct.
void PrintTo(const Extent& e, std::ostream* os) {
  *os << "(" << e.x0 << "," << e.y0 << ")-(" << e.x1 << "," << e.y1 << ")";
}

Extent Visible(const PageViewport& view) {
  Extent e{};
  view.GetVisibleArea(e.x0, e.y0, e.x1, e.y1);
  return e;
}

// Horizontal scale only, in pixels per page unit. That is enough while both axes have the same
// dpi; the view with uneven dpi is checked through its scroll steps instead.
float ScaleX(const PageViewport& view) {
  float sx, sy;
  view.Translator().GetScale(sx, sy);
  return sx;
}

/// An A4 page in an area of 500 x 400 pixels at 254 dpi, at actual size.
PageViewport ActualSizeView(int width = 500, int height = 400) {
  // No paper is set here, so tests built on this view rely on the default page of 2100 x 2970
  // units. The zoom is applied last because the scale depends on the dpi and area given before it.
  PageViewport view;
  view.SetScreenDpi(254, 254);
  view.SetArea(width, height);
  view.ApplyZoom(PageViewport::kActualSize);
  return view;
}

// The far edge is the origin plus (pixels - 1) / scale, cut to a whole unit: 499 / 0.5 = 998 at
// 127 dpi, and 499 * 2970 / 400 = 3705.075, so 3705, for the page fitted to the height. The
// whole-page scale is the smaller of width / 2100 and height / 2970, but an area just 10 pixels
// wide or high is not fitted.
TEST(PageViewport, ZoomModesGiveTheScaleAndExtent) {
  struct Case {
    const char* name;
    int dpi, width, height, mode;
    float scale;
    Extent extent;
  };
  const Case cases[] = {
      {"actual size is dpi / 254", 254, 500, 400, 0, 1.0f, {0, 0, 499, 399}},
      {"half as many dots", 127, 500, 400, 0, 0.5f, {0, 0, 998, 798}},
      // 400 / 2970 is the tighter fit: the whole height shows, the width has room left.
      {"whole page fits the height", 254, 500, 400, 1, 400.0f / 2970, {0, 0, 3705, 2962}},
      {"whole page fits the width", 254, 210, 1000, 1, 0.1f, {0, 0, 2090, 9990}},
      {"a minimised area keeps the actual scale", 254, 10, 500, 1, 1.0f, {0, 0, 9, 499}},
      {"either way", 254, 500, 10, 1, 1.0f, {0, 0, 499, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageViewport view;
    view.SetScreenDpi(c.dpi, c.dpi);
    view.SetArea(c.width, c.height);
    view.ApplyZoom(c.mode);
    EXPECT_FLOAT_EQ(ScaleX(view), c.scale);
    EXPECT_EQ(Visible(view), c.extent);
    EXPECT_EQ(view.GetZoomMode(), c.mode);
  }
}

TEST(PageViewport, WholePageModeMovesTheOriginHomeAndRefitsOnResize) {
  PageViewport view = ActualSizeView();
  // ScrollTo returns whether the origin moved. Asserting it guarantees that the zoom below has an
  // origin to bring home.
  ASSERT_TRUE(view.ScrollTo(300, 700));
  view.ApplyZoom(PageViewport::kWholePage);
  EXPECT_EQ(Visible(view), (Extent{0, 0, 3705, 2962}));
  view.SetArea(210, 1000);
  // The extent is read only after UpdateExtent has followed SetArea. In whole-page mode this also
  // refits: 210 / 2100 = 0.1 is now the tighter ratio, so the far corner is 209 / 0.1 = 2090 and
  // 999 / 0.1 = 9990.
  view.UpdateExtent();
  EXPECT_EQ(Visible(view), (Extent{0, 0, 2090, 9990}));
  // At actual size a resize keeps the scale and origin and moves the far edges only.
  view.ApplyZoom(PageViewport::kActualSize);
  view.SetArea(100, 50);
  view.UpdateExtent();
  EXPECT_EQ(Visible(view), (Extent{0, 0, 99, 49}));
}

// The largest origin is the page size less the span shown: 2100 - 499 = 1601 across and 2970 - 399
// = 2571 down. For the 300 x 200 page that would be negative, so the origin stays at 0.
TEST(PageViewport, ScrollingIsClampedToThePage) {
  struct Case {
    const char* name;
    int pageWidth, pageHeight;
    int x, y;
    Extent extent;
    // Tells whether the origin changed, not whether the request was met: 5000 is clamped and still
    // counts as a move, while -50 ends at the 0 it started from.
    bool moved;
  };
  const Case cases[] = {
      {"inside the page", 2100, 2970, 100, 200, {100, 200, 599, 599}, true},
      {"past the right and bottom edges", 2100, 2970, 5000, 5000, {1601, 2571, 2100, 2970}, true},
      {"before the left and top edges", 2100, 2970, -50, -10, {0, 0, 499, 399}, false},
      {"a page smaller than the area stays home", 300, 200, 100, 100, {0, 0, 499, 399}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageViewport view = ActualSizeView();
    view.SetPaper(-1, c.pageWidth, c.pageHeight, 0);
    EXPECT_EQ(view.ScrollTo(c.x, c.y), c.moved);
    EXPECT_EQ(Visible(view), c.extent);
  }
}

TEST(PageViewport, ZoomToRectShowsAtLeastThreeCentimetres) {
  struct Case {
    const char* name;
    int width, height;
    int x1, y1, x2, y2;
    float scale;
    Extent extent;
  };
  // Each side of the box is raised to at least 300 units, then the smaller pixel ratio wins: for
  // 1000 x 300 units, 500 / 1000 beats 400 / 300. At the corner 374 x 299 units are shown, so the
  // origin moves back to 2100 - 374 = 1726 and 2970 - 299 = 2671. With no pixels the far edge
  // falls one unit before the origin.
  const Case cases[] = {
      // A 1 mm box becomes 3 cm: 400 pixels show 300 units, the scale is 4 / 3.
      {"a millimetre square", 500, 400, 1000, 1000, 1010, 1010, 4.0f / 3, {1000, 1000, 1374, 1299}},
      {"a box wider than tall", 500, 400, 0, 0, 1000, 300, 0.5f, {0, 0, 998, 798}},
      // The area would run past the page's bottom right: the box moves back onto the page.
      {"at the page corner", 500, 400, 1900, 2800, 2100, 2970, 4.0f / 3, {1726, 2671, 2100, 2970}},
      // A minimised window: the scale stays, nothing is divided by zero.
      {"no area", 0, 0, 500, 500, 900, 900, 1.0f, {500, 500, 499, 499}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageViewport view = ActualSizeView(c.width, c.height);
    // Starting in whole-page mode proves that ZoomToRect leaves it. The mode then reads
    // kActualSize even at a scale of 4 / 3, so the mode alone does not tell the scale.
    view.ApplyZoom(PageViewport::kWholePage);
    EXPECT_TRUE(view.ZoomToRect(c.x1, c.y1, c.x2, c.y2));
    EXPECT_EQ(view.GetZoomMode(), PageViewport::kActualSize);
    EXPECT_FLOAT_EQ(ScaleX(view), c.scale);
    EXPECT_EQ(Visible(view), c.extent);
  }
}

TEST(PageViewport, ZoomToTheShownRectangleDoesNothing) {
  PageViewport view = ActualSizeView();
  ASSERT_TRUE(view.ScrollTo(100, 100));
  // Unlike whole-page mode, actual size keeps the origin, so the scroll to 100, 100 survives.
  view.ApplyZoom(PageViewport::kActualSize);
  EXPECT_FALSE(view.ZoomToRect(100, 100, 599, 499));
  EXPECT_FLOAT_EQ(ScaleX(view), 1.0f);
}

TEST(PageViewport, PaperSizesAreClampedTurnedAndTakenFromTheTable) {
  struct Case {
    const char* name;
    int code, width, height, orientation;
    int pageWidth, pageHeight;
    int storedCode;
  };
  // Custom sides are clamped to 100..20000 before the orientation swaps them, so 50 x 30000
  // becomes 100 x 20000 and then 20000 x 100 in landscape.
  const Case cases[] = {
      {"too small and too large", -1, 50, 30000, 0, 100, 20000, -1},
      {"landscape swaps after clamping", -1, 50, 30000, 1, 20000, 100, -1},
      {"a table code ignores the size given", 0, 50, 50, 0, 2100, 2970, 0},
      {"a table code in landscape", 0, 50, 50, 1, 2970, 2100, 0},
      {"a code beyond the table is a custom size", 42, 1500, 1000, 0, 1500, 1000, -1},
      {"a negative code too", -7, 1500, 1000, 0, 1500, 1000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageViewport view = ActualSizeView();
    view.SetPaper(c.code, c.width, c.height, c.orientation);
    int width, height;
    view.GetPageSize(width, height);
    EXPECT_EQ(width, c.pageWidth);
    EXPECT_EQ(height, c.pageHeight);
    int code, portraitWidth, portraitHeight, orientation;
    view.GetPageSetup(code, portraitWidth, portraitHeight, orientation);
    EXPECT_EQ(code, c.storedCode);
    EXPECT_EQ(orientation, c.orientation);
    // GetPageSetup gives the sides before turning and GetPageSize the page as turned, so in
    // landscape the stored height has to equal the page's width.
    EXPECT_EQ(c.orientation ? portraitHeight : portraitWidth, c.pageWidth);
  }
}

TEST(PageViewport, ANewPaperReclampsOrRefits) {
  PageViewport view = ActualSizeView();
  ASSERT_TRUE(view.ScrollTo(1500, 2500));
  EXPECT_FALSE(view.SetPaper(0, 0, 0, 0)) << "A4 again changes nothing";
  // The origin 1500, 2500 lies beyond the smaller page and is pulled back to 1000 - 499 = 501 and
  // 1000 - 399 = 601.
  EXPECT_TRUE(view.SetPaper(-1, 1000, 1000, 0));
  EXPECT_EQ(Visible(view), (Extent{501, 601, 1000, 1000}));
  view.ApplyZoom(PageViewport::kWholePage);
  EXPECT_TRUE(view.SetPaper(-1, 4000, 1000, 0));
  EXPECT_EQ(Visible(view), (Extent{0, 0, 3992, 3192}));  // 500 / 4000 is the fit
}

TEST(PageViewport, BarsRangesAndSteps) {
  PageViewport view = ActualSizeView();
  EXPECT_TRUE(view.NeedsBar(PageViewport::kHorizontal));
  EXPECT_TRUE(view.NeedsBar(PageViewport::kVertical));
  // The range's end is the largest origin ScrollTo can reach, 2100 - 499 = 1601, so a full scroll
  // puts the position exactly on it.
  EXPECT_EQ(view.Range(PageViewport::kHorizontal), (ScrollRange{0, 1601, 0}));
  EXPECT_EQ(view.Range(PageViewport::kVertical), (ScrollRange{0, 2571, 0}));
  ASSERT_TRUE(view.ScrollTo(5000, 5000));
  EXPECT_EQ(view.Range(PageViewport::kHorizontal), (ScrollRange{0, 1601, 1601}));

  PageViewport whole = ActualSizeView();
  whole.ApplyZoom(PageViewport::kWholePage);
  EXPECT_FALSE(whole.NeedsBar(PageViewport::kHorizontal));
  EXPECT_FALSE(whole.NeedsBar(PageViewport::kVertical));

  PageViewport wide = ActualSizeView(3000, 400);
  EXPECT_FALSE(wide.NeedsBar(PageViewport::kHorizontal));
  EXPECT_TRUE(wide.NeedsBar(PageViewport::kVertical));

  // One pixel per unit across, two units per pixel down: the vertical page step is a quarter
  // of the area's width (100 pixels), not of its height, in vertical units.
  PageViewport uneven;
  uneven.SetScreenDpi(254, 127);
  uneven.SetArea(400, 300);
  uneven.ApplyZoom(PageViewport::kActualSize);
  EXPECT_EQ(uneven.PageStep(PageViewport::kHorizontal), 100);
  EXPECT_EQ(uneven.PageStep(PageViewport::kVertical), 200);
  // The 16 is in pixels. The step is half of it turned into units by the axis's own scale: 8
  // pixels are 8 units across but 16 down.
  EXPECT_EQ(uneven.LineStep(PageViewport::kHorizontal, 16), 8);
  EXPECT_EQ(uneven.LineStep(PageViewport::kVertical, 16), 16);
  EXPECT_EQ(uneven.LineStep(PageViewport::kVertical, 1), 1) << "never below one unit";
}

TEST(PageViewport, ScrollCodesMoveWithinTheRange) {
  struct Case {
    int code, thumb, pos;
  };
  // Vertical bar from origin 1000 of range 0..2571; line step 8, page step 125.
  const Case cases[] = {
      {PageViewport::kLineUp, 0, 992},
      {PageViewport::kLineDown, 0, 1008},
      {PageViewport::kPageUp, 0, 875},
      {PageViewport::kPageDown, 0, 1125},
      {PageViewport::kThumbPosition, 40, 40},
      {PageViewport::kThumbTrack, 9000, 2571},
      {PageViewport::kTop, 0, 0},
      {PageViewport::kBottom, 0, 2571},
      {PageViewport::kEndScroll, 5, 1000},
  };
  // One view serves all the cases because ScrollTarget only works out a position; the origin stays
  // at 1000 until ScrollTo is called.
  PageViewport view = ActualSizeView();
  ASSERT_TRUE(view.ScrollTo(0, 1000));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(view.ScrollTarget(PageViewport::kVertical, c.code, c.thumb, 16), c.pos);
  }
  ASSERT_TRUE(view.ScrollTo(0, 0));
  EXPECT_EQ(view.ScrollTarget(PageViewport::kVertical, PageViewport::kLineUp, 0, 16), 0);
}

TEST(PageViewport, PaintAndInvalidationRectangles) {
  PageViewport view = ActualSizeView();
  view.SetScreenDpi(127, 127);
  view.ApplyZoom(PageViewport::kActualSize);  // two units a pixel
  ASSERT_TRUE(view.ScrollTo(100, 200));
  // Pixel 10 lies at 100 + 2 * 10 = 120 and pixel 30 at 160. Three units are added on each side,
  // giving 117 and 163.
  EXPECT_EQ(view.PaintPageWindow({10, 20, 30, 40}), (ViewRect{117, 237, 163, 283}));

  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    bool visible;
    ViewRect pixels;
  };
  // The box is sorted, cut to the visible 100..1098 by 200..998, turned into pixels and widened by
  // one at the near edges and two at the far ones. For 200..300 across: (200 - 100) / 2 - 1 = 49
  // and (300 - 100) / 2 + 2 = 102.
  const Case cases[] = {
      {"inside", 200, 300, 300, 400, true, {49, 49, 102, 102}},
      {"corners in any order", 300, 400, 200, 300, true, {49, 49, 102, 102}},
      {"cut at the origin", 0, 0, 300, 400, true, {-1, -1, 102, 102}},
      {"cut at the far edges", 1000, 900, 20000, 20000, true, {449, 349, 501, 401}},
      {"left of the view", 0, 0, 99, 20000, false, {}},
      {"below the view", 0, 1000, 20000, 20000, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewRect pixels{};
    EXPECT_EQ(view.InvalidPixels(c.x1, c.y1, c.x2, c.y2, pixels), c.visible);
    if (c.visible) {
      EXPECT_EQ(pixels, c.pixels);
    }
  }
}

}  // namespace
