// Painting through the backing store: what Paint draws is what the store (and the screen)
// holds; invalid rectangles, erasing, immediate XOR drawing, the screen painted once an
// event and only where something changed, the window's scroll bars, and a store at a screen's
// pixel ratio above 1. (CTest runs this file once more on a screen of
// ratio 2.)
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <string>

#include "platform/Big5.h"
#include "platform/draw/Font.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/BackingStoreImpl_p.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TClientDC.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);

Brush Solid(Colour colour) { return Brush{BrushStyle::Solid, colour, colour, {}}; }

// Fills its client area red with a blue square at (10, 10), and notes each Paint call.
class SquareWindow : public test::RecordingWindow {
 public:
  SquareWindow() : RecordingWindow({WM_SIZE, WM_VSCROLL, WM_HSCROLL}) {}

  void Paint(DrawDevice& dc, bool erase, const Rect& rect) override {
    paints.push_back({erase, rect});
    dc.FillRect(GetClientRect(), Solid(background));
    dc.FillRect(Rect{10, 10, 20, 20}, Solid(kBlue));
  }

  struct PaintCall {
    bool erase;
    Rect rect;
  };
  std::vector<PaintCall> paints;
  Colour background = kRed;
};

class WindowPaintTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(window_.Create());
    window_.UpdateWindow();
  }

  Colour Pixel(int x, int y) const { return window_.GetBackingStore()->GetPixel(x, y); }

  SquareWindow window_;
};

TEST_F(WindowPaintTest, TheStoreHoldsWhatPaintDrewOverTheWholeClientArea) {
  const Rect client = window_.GetClientRect();
  EXPECT_EQ(client, (Rect{0, 0, 120, 80}));
  ASSERT_EQ(window_.paints.size(), 1u);
  EXPECT_TRUE(window_.paints[0].erase);
  EXPECT_EQ(window_.paints[0].rect, client);
  EXPECT_EQ(Pixel(0, 0), kRed);
  EXPECT_EQ(Pixel(10, 10), kBlue);
  EXPECT_EQ(Pixel(19, 19), kBlue);
  EXPECT_EQ(Pixel(20, 20), kRed);
  EXPECT_EQ(Pixel(119, 79), kRed);
  EXPECT_EQ(Pixel(120, 0), kInvalidColour);
}

TEST_F(WindowPaintTest, AnInvalidRectangleRepaintsOnlyThereAndOnlyWhenAsked) {
  window_.UpdateWindow();
  EXPECT_EQ(window_.paints.size(), 1u);  // nothing invalid: no paint
  window_.background = kBlack;
  window_.InvalidateRect(Rect{0, 0, 5, 5}, false);
  window_.InvalidateRect(Rect{30, 30, 40, 35}, false);
  window_.UpdateWindow();
  ASSERT_EQ(window_.paints.size(), 2u);
  EXPECT_FALSE(window_.paints[1].erase);
  EXPECT_EQ(window_.paints[1].rect, (Rect{0, 0, 40, 35}));  // the bounds of both
  EXPECT_EQ(Pixel(0, 0), kBlack);
  EXPECT_EQ(Pixel(39, 34), kBlack);
  EXPECT_EQ(Pixel(40, 35), kRed);  // outside the clip: the old pixels
}

TEST_F(WindowPaintTest, ImmediateXorDrawingShowsAtOnceAndUndoesItself) {
  const Rect box{50, 20, 60, 30};
  const auto xorBox = [&] {
    TClientDC dc(window_);
    dc.Device().SetRop2(Rop2::XorPen);
    dc.Device().SetPen(Pen{PenStyle::Null, 0, 0});
    dc.Device().SetBrush(Solid(kWhite));
    dc.Device().Rectangle(Rect{box.left, box.top, box.right + 1, box.bottom + 1});
  };
  xorBox();
  EXPECT_EQ(Pixel(50, 20), Rgb(0, 255, 255));  // red XOR white
  EXPECT_EQ(Pixel(49, 20), kRed);
  xorBox();
  EXPECT_EQ(Pixel(50, 20), kRed);
  EXPECT_EQ(window_.paints.size(), 1u);  // no painting involved
  // The XOR state does not leak into the next Paint.
  window_.Invalidate();
  window_.UpdateWindow();
  EXPECT_EQ(Pixel(10, 10), kBlue);
}

// The areas of the screen each paint of a widget covers.
class ScreenPaints : public QObject {
 public:
  explicit ScreenPaints(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) areas.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
  std::vector<QRegion> areas;
};

TEST_F(WindowPaintTest, TheScreenPaintsOnceAnEventAndOnlyWhatChanged) {
  PumpMessages();
  ScreenPaints screen(test::ClientWidget(window_));
  const auto drawBox = [&] {
    TClientDC dc(window_);
    dc.Device().SetRop2(Rop2::XorPen);
    dc.Device().SetPen(Pen{PenStyle::Null, 0, 0});
    dc.Device().SetBrush(Solid(kWhite));
    dc.Device().Rectangle(Rect{50, 20, 61, 31});
  };
  // Drawing outside painting shows with the next paint, around what it drew alone.
  drawBox();
  EXPECT_TRUE(screen.areas.empty());
  PumpMessages();
  ASSERT_EQ(screen.areas.size(), 1u);
  EXPECT_TRUE(screen.areas[0].contains(QRect(50, 20, 10, 10)));
  EXPECT_FALSE(screen.areas[0].contains(QPoint(10, 10)));
  EXPECT_FALSE(screen.areas[0].contains(QPoint(100, 60)));
  // A key's work: a box drawn, a rectangle invalid, the window updated; one paint shows
  // both, at once, and nothing paints again afterwards.
  screen.areas.clear();
  drawBox();
  window_.InvalidateRect(Rect{0, 0, 5, 5}, false);
  window_.UpdateWindow();
  ASSERT_EQ(screen.areas.size(), 1u);
  EXPECT_TRUE(screen.areas[0].contains(QRect(50, 20, 10, 10)));
  EXPECT_TRUE(screen.areas[0].contains(QRect(0, 0, 5, 5)));
  EXPECT_FALSE(screen.areas[0].contains(QPoint(100, 60)));
  PumpMessages();
  EXPECT_EQ(screen.areas.size(), 1u);
  EXPECT_EQ(Pixel(50, 20), kRed);  // the box drawn twice is gone
}

TEST_F(WindowPaintTest, ResizingTellsTheWindowAndRepaintsAll) {
  // MoveWindow takes the window's rectangle with its frame, as GetWindowRect gives it.
  const Rect before = window_.GetWindowRect();
  const int frameWidth = before.right - before.left - 120;
  const int frameHeight = before.bottom - before.top - 80;
  window_.MoveWindow(10, 10, 150 + frameWidth, 90 + frameHeight);
  PumpMessages();
  window_.UpdateWindow();
  EXPECT_EQ(window_.GetWindowRect(), (Rect{10, 10, 160 + frameWidth, 100 + frameHeight}));
  ASSERT_FALSE(window_.messages.empty());
  const TMessage& size = window_.messages.back();
  EXPECT_EQ(size.Message, WM_SIZE);
  EXPECT_EQ(size.LParam, MakeLParam(150, 90));
  EXPECT_EQ(window_.paints.back().rect, (Rect{0, 0, 150, 90}));
  EXPECT_EQ(Pixel(149, 89), kRed);
}

TEST_F(WindowPaintTest, ScrollBarsReportActionsAndMoveOnlyWhereTheWindowSetsThem) {
  window_.SetStyle(window_.GetStyle() | WS_VSCROLL);
  window_.SetScrollRange(SB_VERT, 0, 20);
  EXPECT_EQ(window_.SetScrollPos(SB_VERT, 30), 0);
  EXPECT_EQ(window_.GetScrollPos(SB_VERT), 20);  // kept in the range
  window_.SetScrollPos(SB_VERT, 5);
  QScrollBar* bar = ImplOf(window_).bars[SB_VERT].widget;
  ASSERT_TRUE(bar->isVisibleTo(test::OuterWidget(window_)));

  window_.messages.clear();
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  ASSERT_EQ(window_.messages.size(), 1u);
  EXPECT_EQ(window_.messages[0].Message, WM_VSCROLL);
  EXPECT_EQ(window_.messages[0].WParamLo(), SB_LINEDOWN);
  EXPECT_EQ(bar->value(), 5);  // the window did not move it
  EXPECT_EQ(window_.GetScrollPos(SB_VERT), 5);

  window_.Responses.AddMessage(WM_VSCROLL, [&](const TMessage& msg) {
    if (msg.WParamLo() == SB_PAGEDOWN) window_.SetScrollPos(SB_VERT, 15);
  });
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar->value(), 15);
  EXPECT_EQ(window_.GetScrollPos(SB_VERT), 15);
}

TEST_F(WindowPaintTest, TheScreenShowsTheStorePixelForPixelAtTheScreensRatio) {
  QWidget* canvas = test::ClientWidget(window_);
  const BackingStore* store = window_.GetBackingStore();
  ASSERT_EQ(store->PixelRatio(), canvas->devicePixelRatioF());
  // CTest's second run gives the screen Qt's scale factor 2.
  const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
  EXPECT_EQ(store->PixelRatio(), factor.toDouble());
  const QImage& held = ImplOf(*store).image;
  const QImage shown = canvas->grab().toImage().convertToFormat(held.format());
  ASSERT_EQ(shown.size(), held.size());
  int differ = 0;
  for (int y = 0; y < held.height(); ++y)
    for (int x = 0; x < held.width(); ++x) differ += shown.pixel(x, y) != held.pixel(x, y);
  EXPECT_EQ(differ, 0);
  // The blue square is 10 window pixels across whatever the ratio.
  EXPECT_EQ(Pixel(19, 19), kBlue);
  EXPECT_EQ(Pixel(20, 19), kRed);
}

// A store of ratio 2 holds two screen pixels to each window pixel across and down. Lines and
// fills keep to window pixels and light the same ones as at ratio 1; text is drawn at the
// screen's resolution, so that its edges fall inside window pixels.
TEST_F(WindowPaintTest, AtRatioTwoLinesKeepToWindowPixelsAndTextTakesScreenPixels) {
  BackingStore one;
  BackingStore two;
  one.Resize(60, 40, kWhite);
  two.Resize(60, 40, kWhite, 2);
  EXPECT_EQ(two.Caps().width, 60);
  EXPECT_EQ(two.Caps().height, 40);
  EXPECT_EQ(ImplOf(two).image.size(), QSize(120, 80));
  FontSpec spec;
  spec.face = Utf8ToBig5("\u7D30\u660E\u9AD4");
  spec.charSet = kChineseBig5CharSet;
  spec.height = 16;
  const Font font(spec);
  for (BackingStore* store : {&one, &two}) {
    store->Line({2, 3}, {28, 37});
    store->SetPen(Pen{PenStyle::Dot, 1, kRed});
    store->Line({2, 38}, {58, 38});
    store->FillRect(Rect{20, 2, 27, 9}, Solid(kBlue));
    store->SelectFont(&font);
    store->TextOut({32, 4}, "\xA4\xA4");
  }
  const QImage& image = ImplOf(two).image;
  int lit = 0;
  int splitTextPixels = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      const QRgb corner = image.pixel(2 * x, 2 * y);
      const bool whole = image.pixel(2 * x + 1, 2 * y) == corner &&
                         image.pixel(2 * x, 2 * y + 1) == corner &&
                         image.pixel(2 * x + 1, 2 * y + 1) == corner;
      if (x >= 32 && y < 24) {
        splitTextPixels += !whole;
        continue;
      }
      EXPECT_TRUE(whole) << x << "," << y;
      EXPECT_EQ(two.GetPixel(x, y), one.GetPixel(x, y)) << x << "," << y;
      lit += one.GetPixel(x, y) != kWhite;
    }
  }
  EXPECT_GT(lit, 100);  // the lines and the square
  EXPECT_GT(splitTextPixels, 10);
}

}  // namespace
}  // namespace platform
