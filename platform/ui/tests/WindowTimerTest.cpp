// Window timers: due by the program's clock, driven by PumpMessages under a test clock,
// killable inside their own WM_TIMER, gone with their window.
#include <QEventLoop>
#include <QTimer>

#include "platform/Clock.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

using test::RecordingWindow;

class WindowTimerTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SetTestClock(DateTime{2024, 3, 1, 9, 0, 0, 0, 0});
  }
  void TearDown() override { ResetTestClock(); }

  static std::vector<unsigned> TimerIds(const RecordingWindow& window) {
    std::vector<unsigned> ids;
    for (const TMessage& msg : window.messages) ids.push_back(static_cast<unsigned>(msg.WParam));
    return ids;
  }

  // Moves the clock on and lets the timers run.
  static void Advance(std::uint32_t milliseconds) {
    AdvanceTestClock(milliseconds);
    PumpMessages();
  }
};

TEST_F(WindowTimerTest, TimersFireWhenDueAndEveryPeriodFromTheCheck) {
  RecordingWindow window({WM_TIMER});
  ASSERT_TRUE(window.Create());
  ASSERT_TRUE(window.SetTimer(1, 500));
  ASSERT_TRUE(window.SetTimer(7, 200));

  Advance(199);
  EXPECT_TRUE(window.messages.empty());
  Advance(1);
  EXPECT_EQ(TimerIds(window), (std::vector<unsigned>{7}));
  Advance(300);  // 500 ms: both due, in the order they were set
  EXPECT_EQ(TimerIds(window), (std::vector<unsigned>{7, 1, 7}));
  Advance(5000);  // a late check fires each timer once, not once per missed period
  EXPECT_EQ(TimerIds(window), (std::vector<unsigned>{7, 1, 7, 1, 7}));
}

TEST_F(WindowTimerTest, SettingAgainRestartsTheOneTimer) {
  RecordingWindow window({WM_TIMER});
  ASSERT_TRUE(window.Create());
  ASSERT_TRUE(window.SetTimer(3, 100));
  Advance(80);
  ASSERT_TRUE(window.SetTimer(3, 100));
  Advance(80);
  EXPECT_TRUE(window.messages.empty());
  Advance(20);
  EXPECT_EQ(TimerIds(window), (std::vector<unsigned>{3}));
}

TEST_F(WindowTimerTest, ATimerKilledInItsOwnHandlerStopsAndTheOthersRun) {
  RecordingWindow window({});
  std::vector<unsigned> fired;
  window.Responses.AddMessage(WM_TIMER, [&](const TMessage& msg) {
    const auto id = static_cast<unsigned>(msg.WParam);
    fired.push_back(id);
    if (id == 1) {
      EXPECT_TRUE(window.KillTimer(1));
    }
  });
  ASSERT_TRUE(window.Create());
  ASSERT_TRUE(window.SetTimer(1, 100));
  ASSERT_TRUE(window.SetTimer(2, 100));
  Advance(100);
  Advance(100);
  EXPECT_EQ(fired, (std::vector<unsigned>{1, 2, 2}));
  EXPECT_FALSE(window.KillTimer(1));
}

TEST_F(WindowTimerTest, NoTimerWithoutAWindowOrAfterIt) {
  RecordingWindow window({WM_TIMER});
  EXPECT_FALSE(window.SetTimer(1, 100));  // not created yet
  ASSERT_TRUE(window.Create());
  ASSERT_TRUE(window.SetTimer(1, 100));
  window.Destroy();
  Advance(100);
  EXPECT_TRUE(window.messages.empty());
  {
    RecordingWindow gone({WM_TIMER});
    ASSERT_TRUE(gone.Create());
    ASSERT_TRUE(gone.SetTimer(1, 100));
  }
  Advance(100);  // the deleted window's timer must not reach it
}

TEST_F(WindowTimerTest, RealTimeTimersFireInTheEventLoop) {
  ResetTestClock();
  RecordingWindow window({});
  QEventLoop loop;
  int fired = 0;
  window.Responses.AddMessage(WM_TIMER, [&](const TMessage&) {
    if (++fired == 2) loop.quit();
  });
  ASSERT_TRUE(window.Create());
  ASSERT_TRUE(window.SetTimer(1, 1));
  QTimer::singleShot(2000, &loop, &QEventLoop::quit);  // a guard: only reached on failure
  loop.exec();
  EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace platform
