// Looking for waiting keys: the input stays queued, nothing reaches the windows while looking,
// and everything kept arrives afterwards in the order it came.
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "platform/ui/MessageLoop.h"
#include "testsupport/ui/UiTestSupport.h"

namespace platform {
namespace {

using test::RecordingWindow;

class KeyWaitingTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(window_.Create());
    PumpMessages();
    window_.messages.clear();
  }

  QWindow* Platform() { return test::OuterWidget(window_)->windowHandle(); }

  // Queued the way the window system delivers it: to the platform window.
  void PostKey(int key, const char* text) {
    QCoreApplication::postEvent(Platform(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier,
                                                          QString::fromLatin1(text)));
  }

  void PostClick(QEvent::Type type) {
    const QPointF at(5, 5);
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        Platform(), new QMouseEvent(type, at, at, Qt::LeftButton, buttons, Qt::NoModifier));
  }

  // The kinds of the messages received, in order, with the character of each WM_CHAR.
  std::vector<unsigned> Received() const {
    std::vector<unsigned> kinds;
    for (const TMessage& msg : window_.messages) {
      kinds.push_back(msg.Message == WM_CHAR ? static_cast<unsigned>(msg.WParam) : msg.Message);
    }
    return kinds;
  }

  RecordingWindow window_{{WM_CHAR, WM_LBUTTONDOWN, WM_LBUTTONUP}};
};

TEST_F(KeyWaitingTest, AWaitingKeyIsSeenAndStaysUntilEventsAreProcessed) {
  EXPECT_FALSE(KeyMessageWaiting());
  PostKey(Qt::Key_A, "a");
  PostKey(Qt::Key_B, "b");
  EXPECT_TRUE(KeyMessageWaiting());
  EXPECT_TRUE(KeyMessageWaiting()) << "looking must not take the key";
  EXPECT_TRUE(window_.messages.empty());
  PumpMessages();
  EXPECT_EQ(Received(), (std::vector<unsigned>{'a', 'b'}));
  EXPECT_FALSE(KeyMessageWaiting());
}

TEST_F(KeyWaitingTest, ClicksKeepTheirPlaceBeforeAndAfterKeys) {
  PostClick(QEvent::MouseButtonPress);
  PostClick(QEvent::MouseButtonRelease);
  EXPECT_FALSE(KeyMessageWaiting()) << "a click is no key";
  PostKey(Qt::Key_X, "x");
  PostClick(QEvent::MouseButtonPress);
  EXPECT_TRUE(KeyMessageWaiting());
  EXPECT_TRUE(window_.messages.empty());
  PumpMessages();
  EXPECT_EQ(Received(), (std::vector<unsigned>{WM_LBUTTONDOWN, WM_LBUTTONUP, 'x', WM_LBUTTONDOWN}));
}

TEST_F(KeyWaitingTest, AHandlerSeesTheKeysBehindItsOwnAndPumpingKeepsTheOrder) {
  std::vector<bool> seen;
  window_.Responses.AddMessage(WM_CHAR, [&](const TMessage& msg) {
    window_.messages.push_back(msg);
    seen.push_back(KeyMessageWaiting());
    if (msg.WParam == 'a') PumpMessages();
  });
  PostKey(Qt::Key_A, "a");
  PostKey(Qt::Key_B, "b");
  PostKey(Qt::Key_C, "c");
  ASSERT_TRUE(KeyMessageWaiting());
  PumpMessages();
  EXPECT_EQ(Received(), (std::vector<unsigned>{'a', 'b', 'c'}));
  // 'a' saw b and c waiting, 'b' (handed over inside a's pumping) saw c, 'c' saw nothing.
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

TEST_F(KeyWaitingTest, PaintingWaitsUntilTheLookIsOver) {
  int paints = 0;
  class Counting : public RecordingWindow {
   public:
    explicit Counting(int& count) : RecordingWindow({}), count_(count) {}
    void Paint(DrawDevice&, bool, const Rect&) override { ++count_; }

   private:
    int& count_;
  } window(paints);
  ASSERT_TRUE(window.Create());
  PumpMessages();
  paints = 0;
  window.Invalidate();
  EXPECT_FALSE(KeyMessageWaiting());
  EXPECT_EQ(paints, 0);
  PumpMessages();
  EXPECT_EQ(paints, 1);
}

// A handler that runs while looking (here a queued call) and waits in a loop of its own for a
// key must get the input kept so far, or it would wait for ever.
TEST_F(KeyWaitingTest, ALoopStartedWhileLookingReceivesTheKeptInput) {
  QEventLoop loop;
  window_.Responses.AddMessage(WM_CHAR, [&](const TMessage& msg) {
    window_.messages.push_back(msg);
    loop.quit();
  });
  PostKey(Qt::Key_Q, "q");
  bool ran = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [&] {
        ran = true;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);  // a guard: only reached on failure
        loop.exec();
      },
      Qt::QueuedConnection);
  EXPECT_FALSE(KeyMessageWaiting()) << "the loop took the key";
  EXPECT_TRUE(ran);
  EXPECT_EQ(Received(), (std::vector<unsigned>{'q'}));
}

TEST_F(KeyWaitingTest, InputForAWindowDestroyedMeanwhileIsDropped) {
  RecordingWindow other({WM_CHAR});
  ASSERT_TRUE(other.Create());
  PumpMessages();
  QCoreApplication::postEvent(
      test::OuterWidget(other)->windowHandle(),
      new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z")));
  PostKey(Qt::Key_Y, "y");
  ASSERT_TRUE(KeyMessageWaiting());
  other.Destroy();
  PumpMessages();
  EXPECT_TRUE(other.messages.empty());
  EXPECT_EQ(Received(), (std::vector<unsigned>{'y'}));
}

}  // namespace
}  // namespace platform
