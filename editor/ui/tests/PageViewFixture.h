// A page view in a frame, offscreen, at 96 dots an inch with a 16-pixel system font (rulers
// 24 pixels thick), a frozen clock for the blink, and helpers that read its pixels and send
// it mouse, focus and scroll-bar events as the desktop does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "editor/ui/PrintWindow.h"
#include "editor/ui/Puller.h"
#include "editor/ui/tests/AreaMouseEvent.h"
#include "editor/ui/tests/ViewGolden.h"
#include "platform/Clock.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "render/FontTables.h"
#include "render/GDI.h"

namespace editor_test {

/// Content that shows where the page is: a filled box and a thick line. With a tracker
/// maker, a left-button drag runs a drag tracker as the document view does.
class PageView : public PrintWindow {
 public:
  using TrackerMaker = std::function<Puller*(PrintWindow*, int, int)>;

  explicit PageView(platform::TWindow* parent) : PrintWindow(parent, "Page") {}
  ~PageView() override { delete tracker; }
  void Draw(GDI& gdi) override {
    ++draws;
    gdi.FillRect(200, 200, 800, 500, 0, 1, boxColour, 0);
    gdi.DrawLine(200, 1000, 1800, 1400, 10, 0, 0x0000C0, nullptr, nullptr);
  }
  void MouseInput(unsigned message, int x, int y, unsigned keyState) override {
    PrintWindow::MouseInput(message, x, y, keyState);
    if (message == platform::WM_LBUTTONDOWN && tracker == nullptr && maker) {
      tracker = maker(this, x, y);
      SetActivePuller(tracker);
    } else if (message == platform::WM_MOUSEMOVE && tracker != nullptr) {
      tracker->Move(x, y);
    } else if (message == platform::WM_LBUTTONUP && tracker != nullptr && tracker->AddPoint(x, y)) {
      const int* xs = nullptr;
      const int* ys = nullptr;
      tracker->GetPoints(finishedPoints, xs, ys);
      SetActivePuller(nullptr);
      delete tracker;
      tracker = nullptr;
    }
  }
  int draws = 0;
  unsigned boxColour = 0x000000;
  TrackerMaker maker;
  Puller* tracker = nullptr;
  /// The points the last finished drag gave; -1 before one.
  int finishedPoints = -1;
};

class PageViewTest : public platform::test::UiTest {
 protected:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 280;
  static constexpr int kRuler = 24;

  void SetUp() override {
    UiTest::SetUp();
    FontTables& tables = GetFontTables();
    tables.dpiX = tables.dpiY = 96;
    tables.systemFontHeight = 16;
    platform::SetTestClock(platform::DateTime{2026, 3, 1, 9, 0, 0, 0, 0});
    frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
    frame->Attr.W = kWidth + 40;
    frame->Attr.H = kHeight + 40;
    ASSERT_TRUE(frame->Create());
    view = new PageView(frame.get());
    view->Attr.X = 0;
    view->Attr.Y = 0;
    view->Attr.W = kWidth;
    view->Attr.H = kHeight;
    ASSERT_TRUE(view->Create());
    Settle();
  }
  void TearDown() override {
    frame.reset();
    platform::ResetTestClock();
  }

  /// Lets posted events run and paints what is invalid, the rulers too.
  void Settle() {
    platform::PumpMessages();
    view->UpdateWindow();
    for (platform::TWindow* child : view->GetChildren()) child->UpdateWindow();
  }

  /// Every pixel of a window's backing store.
  static std::vector<platform::Colour> Pixels(const platform::TWindow& window) {
    return StorePixels(window);
  }

  /// A pixel of the page area.
  platform::Colour AreaPixel(int x, int y) const {
    int ax, ay, w, h;
    view->GetClientArea(ax, ay, w, h);
    return view->GetBackingStore()->GetPixel(ax + x, ay + y);
  }

  /// A mouse event at a point of the page area.
  void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons) {
    SendAreaMouse(*view, type, x, y, button, buttons);
  }
  void MoveMouse(int x, int y, bool pressed = false) {
    Mouse(QEvent::MouseMove, x, y, Qt::NoButton, pressed ? Qt::LeftButton : Qt::NoButton);
  }
  void Press(int x, int y) {
    Mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
  }
  void Release(int x, int y) {
    Mouse(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
  }

  void Focus(QEvent::Type type) {
    QFocusEvent event(type, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(platform::test::ClientWidget(*view), &event);
  }

  /// One tick of the window timer.
  static void Tick() {
    platform::AdvanceTestClock(BaseWindow::kWindowTimerMilliseconds);
    platform::PumpMessages();
  }

  /// An action of a scroll bar, as a click on it does.
  void ScrollBarAction(int bar, QAbstractSlider::SliderAction action) {
    platform::TWindow::Impl& impl = platform::ImplOf(*view);
    impl.bars[static_cast<std::size_t>(bar)].widget->triggerAction(action);
  }

  std::unique_ptr<platform::test::RecordingWindow> frame;
  PageView* view = nullptr;
};

}  // namespace editor_test
