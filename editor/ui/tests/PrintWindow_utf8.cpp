// The page view driven as on screen: its layout of rulers and scroll bars in both zoom modes,
// scrolling through the bars, which ruler repaints, the blinking cursor box across focus
// changes, the cross-hair and ruler marks following the mouse without a trace, repaints
// limited to their page window, and pictures of the view at two zooms.
#include <vector>

#include "editor/ui/HorizonalRuler.h"
#include "editor/ui/VerticalRuler.h"
#include "editor/ui/tests/PageViewFixture.h"
#include "editor/ui/tests/ViewGolden.h"

namespace editor_test {
namespace {

using platform::SB_HORZ;
using platform::SB_VERT;

// Page coordinates in these tests are tenths of a millimetre on a 2100 x 2970 page; mouse and
// pixel positions are device pixels. After a change of zoom or size, Settle() has to run before
// anything is measured, because bars and client area are compared in their final state.
class PrintWindowTest : public PageViewTest {
 protected:
  // The last two results are the page coordinates shown in the area's last column and row, not one
  // past them.
  void Visible(int& x0, int& y0, int& x1, int& y1) { view->GetVisibleArea(x0, y0, x1, y1); }
};

TEST_F(PrintWindowTest, AViewStartsWithTheWholePageBetweenItsRulers) {
  EXPECT_EQ(view->GetZoomMode(), PageViewport::kWholePage);
  EXPECT_TRUE(view->IsRulerShown());
  ASSERT_NE(view->GetHorizontalRuler(), nullptr);
  ASSERT_NE(view->GetVerticalRuler(), nullptr);
  EXPECT_TRUE(view->HasCornerBox());
  EXPECT_EQ(view->GetViewFlags() & (PrintWindow::kHorizontalBar | PrintWindow::kVerticalBar), 0u);
  EXPECT_EQ(view->GetStyle() & (platform::WS_HSCROLL | platform::WS_VSCROLL), 0u);
  int x, y, w, h;
  view->GetClientArea(x, y, w, h);
  EXPECT_EQ(x, kRuler);
  EXPECT_EQ(y, kRuler);
  EXPECT_EQ(w, kWidth - kRuler);
  EXPECT_EQ(h, kHeight - kRuler);
  // The page's height fills the area: its bottom edge is the area's last row or just beyond.
  int x0, y0, x1, y1;
  Visible(x0, y0, x1, y1);
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(y0, 0);
  EXPECT_NEAR(y1, 2970, 12);
  EXPECT_EQ(AreaPixel(5, 5), 0xFFFFFFu) << "paper";
  // The page's height sets the scale in this mode, so an upright page leaves a strip of the area
  // uncovered, and a pixel near the right edge must show the desk.
  EXPECT_EQ(AreaPixel(w - 2, 5), 0x808080u) << "desk right of the page";
  EXPECT_EQ(platform::test::OuterWidget(*view)->minimumSize(), QSize(12 * 16, 12 * 16));
}

TEST_F(PrintWindowTest, AnUpdateThatChangesNothingPaintsNothing) {
  const int paints = view->GetPaintCount();
  view->UpdateView();
  Settle();
  EXPECT_EQ(view->GetPaintCount(), paints);
  view->MoveWindow(0, 0, kWidth - 40, kHeight);
  Settle();
  // Exactly one more: a second paint caused by laying out the rulers again would show up here.
  EXPECT_EQ(view->GetPaintCount(), paints + 1) << "a new size repaints";
}

TEST_F(PrintWindowTest, BarsComeAndGoWithTheZoomAndGiveThePageLeftToScroll) {
  const platform::Rect whole = view->GetClientRect();
  view->SetZoomMode(PageViewport::kActualSize);
  Settle();
  EXPECT_EQ(view->GetViewFlags() & (PrintWindow::kHorizontalBar | PrintWindow::kVerticalBar),
            unsigned{PrintWindow::kHorizontalBar | PrintWindow::kVerticalBar});
  const platform::Rect narrowed = view->GetClientRect();
  EXPECT_LT(narrowed.right, whole.right) << "the vertical bar takes its room";
  EXPECT_LT(narrowed.bottom, whole.bottom);
  int x0, y0, x1, y1;
  Visible(x0, y0, x1, y1);
  int low, high;
  view->GetScrollRange(SB_HORZ, low, high);
  EXPECT_EQ(low, 0);
  // The range is what remains of the page beyond the visible extent, so the highest position
  // brings the page's edge into the last column. With 1055 units visible, it is 2100 - 1055 =
  // 1045.
  EXPECT_EQ(high, 2100 - (x1 - x0));
  view->GetScrollRange(SB_VERT, low, high);
  EXPECT_EQ(high, 2970 - (y1 - y0));
  // The extent follows the narrowed area: the last column is the page coordinate shown there.
  int ax, ay, w, h;
  view->GetClientArea(ax, ay, w, h);
  // The scale is 96 pixels to 254 units, cut to a whole unit: an area 400 pixels wide gives 399 *
  // 254 / 96 = 1055.7, so 1055. This holds only while the page is scrolled to 0 across.
  EXPECT_EQ(x1, static_cast<int>((w - 1) / (96 / 254.0f)));

  view->SetZoomMode(PageViewport::kWholePage);
  Settle();
  EXPECT_EQ(view->GetViewFlags() & (PrintWindow::kHorizontalBar | PrintWindow::kVerticalBar), 0u);
  EXPECT_EQ(view->GetClientRect(), whole);
}

TEST_F(PrintWindowTest, TheBarsScrollByLinesPagesAndToTheEnds) {
  view->SetZoomMode(PageViewport::kActualSize);
  Settle();
  int ax, ay, w, h;
  view->GetClientArea(ax, ay, w, h);
  // Both steps come from pixels at the current zoom, so they are computed after the zoom has
  // settled. The page step must turn up both as the top visible row and as the bar's position.
  const int pageStep = view->ToLogicalHeight(w / 4);  // a quarter of the width, downwards
  const int lineStep = view->ToLogicalWidth(8);       // half the font height
  int x0, y0, x1, y1;
  ScrollBarAction(SB_VERT, QAbstractSlider::SliderPageStepAdd);
  view->GetVisibleArea(x0, y0, x1, y1);
  EXPECT_EQ(y0, pageStep);
  EXPECT_EQ(view->GetScrollPos(SB_VERT), pageStep);
  ScrollBarAction(SB_HORZ, QAbstractSlider::SliderSingleStepAdd);
  view->GetVisibleArea(x0, y0, x1, y1);
  EXPECT_EQ(x0, lineStep);
  ScrollBarAction(SB_VERT, QAbstractSlider::SliderToMaximum);
  view->GetVisibleArea(x0, y0, x1, y1);
  EXPECT_EQ(y1, 2970) << "the last row shows the page's bottom edge";
  ScrollBarAction(SB_HORZ, QAbstractSlider::SliderToMinimum);
  view->GetVisibleArea(x0, y0, x1, y1);
  EXPECT_EQ(x0, 0);
  // Scrolling past the page stops at its edges.
  view->ScrollTo(50000, -400);
  view->GetVisibleArea(x0, y0, x1, y1);
  EXPECT_EQ(x1, 2100);
  EXPECT_EQ(y0, 0);
}

TEST_F(PrintWindowTest, ScrollingRepaintsOneRulerAndZoomingBoth) {
  view->SetZoomMode(PageViewport::kActualSize);
  Settle();
  RulerWindow* across = view->GetHorizontalRuler();
  RulerWindow* down = view->GetVerticalRuler();
  const int acrossPaints = across->GetPaintCount();
  const int downPaints = down->GetPaintCount();
  // Only the vertical position changes here, and the next call keeps it at 300 while changing the
  // horizontal one, so each step isolates one ruler.
  view->ScrollTo(0, 300);
  Settle();
  EXPECT_EQ(across->GetPaintCount(), acrossPaints);
  EXPECT_EQ(down->GetPaintCount(), downPaints + 1);
  view->ScrollTo(300, 300);
  Settle();
  EXPECT_EQ(across->GetPaintCount(), acrossPaints + 1);
  EXPECT_EQ(down->GetPaintCount(), downPaints + 1);
  // The requested square has sides of 10 units, far below the floor, so the view stops at 300
  // units for its shorter side, here the height. A new scale concerns both rulers, and each
  // repaints once.
  view->ZoomToRect(500, 500, 510, 510);
  Settle();
  EXPECT_EQ(across->GetPaintCount(), acrossPaints + 2);
  EXPECT_EQ(down->GetPaintCount(), downPaints + 2);
  int ax, ay, w, h;
  view->GetClientArea(ax, ay, w, h);
  EXPECT_EQ(view->ToLogicalHeight(h), 300) << "the zoom floor: 3 cm fill the shorter side";
}

TEST_F(PrintWindowTest, RulersOffTakeTheCornerBoxWithThem) {
  // The rulers and the corner box leave the child list altogether and the getters return null, so
  // a ruler pointer has to be fetched again after a switch. The page area then starts at 0,0
  // instead of kRuler.
  view->ShowRulers(false);
  Settle();
  EXPECT_EQ(view->GetHorizontalRuler(), nullptr);
  EXPECT_EQ(view->GetVerticalRuler(), nullptr);
  EXPECT_FALSE(view->HasCornerBox());
  EXPECT_TRUE(view->GetChildren().empty());
  int x, y, w, h;
  view->GetClientArea(x, y, w, h);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  view->ShowRulers(true);
  Settle();
  EXPECT_TRUE(view->HasCornerBox());
}

TEST_F(PrintWindowTest, TheCursorBoxBlinksAndReturnsWithTheFocus) {
  const std::vector<platform::Colour> page = Pixels(*view);
  view->MoveCursorBox(300, 300);
  view->SizeCursorBox(400, 300);
  view->SetCursorBoxShape(1);
  EXPECT_EQ(Pixels(*view), page) << "not shown yet";
  view->ShowCursorBox();
  const std::vector<platform::Colour> boxed = Pixels(*view);
  EXPECT_NE(boxed, page);
  // ShowCursorBox() draws the box at once, so the first tick is the one that removes it. The
  // sequence ends with the box drawn, which the repaint check below relies on.
  for (const bool drawn : {false, true, false, true}) {
    Tick();
    EXPECT_EQ((view->GetViewFlags() & PrintWindow::kCursorBoxDrawn) != 0, drawn);
    EXPECT_EQ(Pixels(*view), drawn ? boxed : page);
  }
  // A repaint puts the page back and the box on it again.
  view->InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
  Settle();
  EXPECT_EQ(Pixels(*view), boxed);

  // Losing the focus swaps the on flag for the away flag, erases the box and stops the timer. The
  // away flag is what lets the returning focus bring the box back, at once and in its visible
  // phase.
  Focus(QEvent::FocusOut);
  EXPECT_EQ(view->GetViewFlags() & (PrintWindow::kCursorBoxOn | PrintWindow::kCursorBoxAway),
            unsigned{PrintWindow::kCursorBoxAway});
  EXPECT_EQ(Pixels(*view), page);
  EXPECT_EQ(view->GetTimerCount(), 0);
  Tick();
  EXPECT_EQ(Pixels(*view), page) << "no blinking without the focus";
  Focus(QEvent::FocusIn);
  EXPECT_EQ(view->GetViewFlags() & (PrintWindow::kCursorBoxOn | PrintWindow::kCursorBoxAway),
            unsigned{PrintWindow::kCursorBoxOn});
  EXPECT_EQ(Pixels(*view), boxed);
  Tick();
  EXPECT_EQ(Pixels(*view), page);
  // Hiding has to respect the current phase: a hide that simply toggled the box would put it on
  // the page here.
  view->HideCursorBox();  // in the invisible phase: nothing is left either
  EXPECT_EQ(Pixels(*view), page);
  Tick();
  EXPECT_EQ(Pixels(*view), page);
}

TEST_F(PrintWindowTest, CrossHairAndRulerMarksFollowTheMouseWithoutATrace) {
  RulerWindow* across = view->GetHorizontalRuler();
  const std::vector<platform::Colour> page = Pixels(*view);
  const std::vector<platform::Colour> ruler = Pixels(*across);
  view->ShowCrossHair(true);
  EXPECT_NE(Pixels(*view), page);
  MoveMouse(100, 80);
  EXPECT_EQ(across->GetMark(), 100);
  EXPECT_EQ(view->GetVerticalRuler()->GetMark(), 80);
  const std::vector<platform::Colour> marked = Pixels(*across);
  const std::vector<platform::Colour> crossed = Pixels(*view);
  MoveMouse(100, 80);  // the same place again draws nothing
  EXPECT_EQ(Pixels(*across), marked);
  EXPECT_EQ(Pixels(*view), crossed);
  MoveMouse(150, 120);
  // The cross-hair is on during this repaint and must be drawn once over the fresh page. Hiding it
  // has to give the bare page, which fails if the repaint drew it twice or lost its position.
  view->InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
  Settle();
  const std::vector<platform::Colour> repainted = Pixels(*view);
  view->ShowCrossHair(false);
  EXPECT_EQ(Pixels(*view), page);
  view->ShowCrossHair(true);
  EXPECT_EQ(Pixels(*view), repainted);
  view->ShowCrossHair(false);
  MoveMouse(0, 0);  // the mark back where it started
  EXPECT_EQ(Pixels(*across), ruler);
}

TEST_F(PrintWindowTest, ARepaintDrawsOnlyItsPageWindow) {
  view->SetZoomMode(PageViewport::kActualSize);
  Settle();
  const std::vector<platform::Colour> before = Pixels(*view);
  const int draws = view->draws;
  view->boxColour = 0x00C000;
  // A corner of the box: the rest of the box keeps its old colour.
  view->InvalidatePage(200, 200, 300, 300);
  Settle();
  EXPECT_EQ(view->draws, draws + 1);
  // The rectangle is widened because page units rarely fall on whole pixels: unscrolled, 200 units
  // lie at 75.6 pixels and 300 at 113.4. Its right and bottom are exclusive, hence the larger
  // margin there.
  const platform::Rect changed{view->ToDeviceX(200) - 1, view->ToDeviceY(200) - 1,
                               view->ToDeviceX(300) + 2, view->ToDeviceY(300) + 2};
  int ax, ay, w, h;
  view->GetClientArea(ax, ay, w, h);
  const std::vector<platform::Colour> after = Pixels(*view);
  const int stride = view->GetClientRect().right;
  int inside = 0;
  for (int y = 0; y < view->GetClientRect().bottom; ++y) {
    for (int x = 0; x < stride; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * stride + x;
      // Device coordinates count from the page area, but the picture covers the whole client area
      // with its rulers, so the area's origin is added.
      const bool within = x >= ax + changed.left && x < ax + changed.right &&
                          y >= ay + changed.top && y < ay + changed.bottom;
      if (!within) {
        ASSERT_EQ(after[i], before[i]) << x << "," << y;
      } else if (after[i] == 0x00C000u) {
        ++inside;
      }
    }
  }
  // Without this the test would also pass if nothing had been repainted.
  EXPECT_GT(inside, 0);
}

TEST_F(PrintWindowTest, PicturesOfTheWholePageAndActualSize) {
  view->ShowGrid(true);
  view->ShowCrossHair(true);
  MoveMouse(120, 90);
  Settle();
  ExpectGoldenView(*view, "page_whole.png");
  view->SetZoomMode(PageViewport::kActualSize);
  view->ScrollTo(100, 150);
  Settle();
  ExpectGoldenView(*view, "page_actual.png");
}

}  // namespace
}  // namespace editor_test
