// The life of windows: children made with their parent and owned by it, closing through
// CanClose and WM_CLOSE, captions in Big5, and the cursor shown during long work.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include "platform/ui/TFloatingFrame.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

using test::OuterWidget;
using test::RecordingWindow;

class WindowLifeTest : public test::UiTest {};

// Counts the windows of its kind alive, to see who deletes whom.
class CountedWindow : public TWindow {
 public:
  CountedWindow(TWindow* parent, int id) : TWindow(parent) {
    Attr = TWindowAttr{WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, id};
    ++alive;
  }
  ~CountedWindow() override { --alive; }
  static int alive;
};
int CountedWindow::alive = 0;

TEST_F(WindowLifeTest, ChildrenAreMadeWithTheirParentAndGoWithIt) {
  {
    RecordingWindow parent({});
    auto* first = new CountedWindow(&parent, 7);
    auto* second = new CountedWindow(&parent, 8);
    EXPECT_FALSE(first->Create());  // a child needs its parent's window
    ASSERT_TRUE(parent.Create());
    EXPECT_TRUE(first->IsWindow());
    EXPECT_TRUE(second->IsWindow());
    EXPECT_EQ(parent.ChildWithId(8), second);
    EXPECT_EQ(parent.ChildWithId(9), nullptr);
    parent.Destroy();
    EXPECT_FALSE(first->IsWindow());  // the objects stay without their windows
    EXPECT_EQ(CountedWindow::alive, 2);
    delete first;
    EXPECT_EQ(parent.GetChildren().size(), 1u);
  }
  EXPECT_EQ(CountedWindow::alive, 0);
}

// The system's drawn windows hold TWindow as a virtual base, so classes below them need not
// construct it.
class VirtualBaseWindow : public virtual TWindow {
 public:
  explicit VirtualBaseWindow(TWindow* parent) { Init(parent, "Drawn"); }
};

class BelowVirtualBase : public VirtualBaseWindow {
 public:
  explicit BelowVirtualBase(TWindow* parent) : VirtualBaseWindow(parent) {}
};

TEST_F(WindowLifeTest, AWindowWithAVirtualBaseTakesItsParentAndTitleFromInit) {
  RecordingWindow parent({});
  auto* child = new BelowVirtualBase(&parent);
  EXPECT_EQ(child->GetParent(), &parent);
  EXPECT_EQ(parent.ChildWithId(0), child);
  EXPECT_EQ(child->GetWindowText(), "Drawn");
}

// Answers CanClose as told, and may handle WM_CLOSE itself.
class ClosingWindow : public RecordingWindow {
 public:
  ClosingWindow() : RecordingWindow({}) {}
  bool CanClose() override { return allowed; }
  bool allowed = true;
};

TEST_F(WindowLifeTest, TheCloseBoxAsksCanCloseAndAWmCloseHandlerDecides) {
  const auto closeBox = [](TWindow& window) {
    QCloseEvent close;
    QCoreApplication::sendEvent(OuterWidget(window), &close);
  };
  ClosingWindow window;
  ASSERT_TRUE(window.Create());
  window.allowed = false;
  closeBox(window);
  EXPECT_TRUE(window.IsWindow());
  window.allowed = true;
  closeBox(window);
  EXPECT_FALSE(window.IsWindow());

  ASSERT_TRUE(window.Create());
  bool passOn = false;
  window.Responses.AddMessage(WM_CLOSE, [&](const TMessage&) {
    if (passOn) window.DefaultProcessing();
  });
  closeBox(window);
  EXPECT_TRUE(window.IsWindow());  // the handler kept it
  passOn = true;
  closeBox(window);
  EXPECT_FALSE(window.IsWindow());
}

TEST_F(WindowLifeTest, CaptionsAreBig5AndShowAsUnicode) {
  RecordingWindow window({});
  window.SetCaption("\xA4\xA4\xA4\xE5");  // U+4E2D U+6587
  ASSERT_TRUE(window.Create());
  EXPECT_EQ(OuterWidget(window)->windowTitle(), QString(QChar(0x4E2D)) + QChar(0x6587));
  window.SetWindowText("A\xA4\xA4");
  EXPECT_EQ(window.GetWindowText(), "A\xA4\xA4");
  char cut[3];
  EXPECT_EQ(window.GetWindowText(cut, sizeof cut), 1);  // not between the two bytes
  EXPECT_EQ(window.GetWindowTextLength(), 3);
}

TEST_F(WindowLifeTest, AFloatingFrameWrapsItsClientAtItsPlace) {
  auto* client = new TWindow(nullptr, "Palette");
  client->Attr.W = 150;
  client->Attr.H = 60;
  TFloatingFrame frame(nullptr, "Palette", client, 30, 40);
  ASSERT_TRUE(frame.Create());
  QWidget* outer = OuterWidget(frame);
  EXPECT_EQ(outer->windowType(), Qt::Tool);
  EXPECT_EQ(outer->frameGeometry().topLeft(), QPoint(30, 40));
  EXPECT_EQ(client->GetClientRect(), (Rect{0, 0, 150, 60}));
  EXPECT_EQ(frame.GetCommandTarget(), client);
}

TEST_F(WindowLifeTest, TheLongWorkCursorIsSetOnceAndGoesWithTheArrow) {
  SetApplicationCursor(WindowCursor::Wait);
  SetApplicationCursor(WindowCursor::UpArrow);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::UpArrowCursor);
  SetApplicationCursor(WindowCursor::Arrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  SetApplicationCursor(WindowCursor::Arrow);  // no cursor of others is taken away
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowLifeTest, ThePointerMovesWhereTheDesktopLetsIt) {
  SetPointerPosition({321, 123});
  if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
    EXPECT_EQ(QCursor::pos(), QPoint(321, 123));
  }
}

TEST_F(WindowLifeTest, AMinimumTrackingSizeHoldsAgainstTheLayout) {
  RecordingWindow window({});
  window.SetMinimumTrackingSize(90, 70);  // before Create: nothing to hold
  ASSERT_TRUE(window.Create());
  EXPECT_EQ(OuterWidget(window)->minimumSize(), QSize(0, 0));
  window.SetMinimumTrackingSize(90, 70);
  EXPECT_EQ(OuterWidget(window)->minimumSize(), QSize(90, 70));
  window.MoveWindow(10, 10, 40, 30);
  EXPECT_GE(OuterWidget(window)->width(), 90);
}

}  // namespace
}  // namespace platform
