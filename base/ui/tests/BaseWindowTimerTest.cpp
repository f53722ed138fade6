// The interval timers of the base window on its one 500 ms window timer, driven by a frozen
// clock: periods, renewal, killing inside a callback, midnight, and refused timers.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/Error.h"
#include "base/ui/BaseWindow.h"
#include "platform/Clock.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowApplication.h"
#include "testsupport/NothrowFailure.h"

namespace {

class TimerWindow : public BaseWindow {
 public:
  TimerWindow() : BaseWindow(nullptr, "Timers") {}
  void TimerExpired(int id) override {
    fired.push_back(id);
    if (onTimer) onTimer(id);
  }

  std::vector<int> fired;
  std::function<void(int)> onTimer;
};

class BaseWindowTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::EnsureWindowApplication());
    platform::SetTestClock(platform::DateTime{2024, 3, 1, 9, 0, 0, 0, 0});
    ClearError();
  }
  void TearDown() override { platform::ResetTestClock(); }

  // Moves the clock on by whole ticks of the window timer and lets the timers run.
  static void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      platform::AdvanceTestClock(BaseWindow::kWindowTimerMilliseconds);
      platform::PumpMessages();
    }
  }

  static bool TimerRunning(const BaseWindow& window) {
    return (window.GetFlags() & BaseWindow::kTimerRunning) != 0;
  }
};

TEST_F(BaseWindowTimerTest, TimersSetBeforeTheWindowRunFromItsCreationOncePerPeriod) {
  TimerWindow window;
  ASSERT_TRUE(window.SetTimer(10, 1));    // shorter than a tick: once per tick
  ASSERT_TRUE(window.SetTimer(100, -7));  // two ticks
  EXPECT_FALSE(TimerRunning(window));
  ASSERT_TRUE(window.Create());
  EXPECT_TRUE(TimerRunning(window));
  Ticks(1);
  EXPECT_EQ(window.fired, (std::vector<int>{1}));
  Ticks(1);
  EXPECT_EQ(window.fired, (std::vector<int>{1, 1, -7}));
  Ticks(2);
  EXPECT_EQ(window.fired, (std::vector<int>{1, 1, -7, 1, 1, -7}));
}

TEST_F(BaseWindowTimerTest, SettingAnIdAgainKeepsOneTimerWithTheNewInterval) {
  TimerWindow window;
  ASSERT_TRUE(window.Create());
  ASSERT_TRUE(window.SetTimer(50, 3));
  ASSERT_TRUE(window.SetTimer(150, 3));
  EXPECT_EQ(window.GetTimerCount(), 1);
  Ticks(2);
  EXPECT_TRUE(window.fired.empty());
  Ticks(1);
  EXPECT_EQ(window.fired, (std::vector<int>{3}));
}

TEST_F(BaseWindowTimerTest, ATimerKilledInItsOwnCallbackStopsAndTheOthersStillRun) {
  TimerWindow window;
  window.onTimer = [&](int id) {
    if (id == 1) window.KillTimer(1);
  };
  ASSERT_TRUE(window.Create());
  ASSERT_TRUE(window.SetTimer(50, 1));
  ASSERT_TRUE(window.SetTimer(50, 2));
  ASSERT_TRUE(window.SetTimer(50, 3));
  Ticks(2);
  EXPECT_EQ(window.fired, (std::vector<int>{1, 2, 3, 2, 3}));
}

TEST_F(BaseWindowTimerTest, KillingTheLastTimerStopsTheWindowTimerAndSettingOneStartsIt) {
  TimerWindow window;
  ASSERT_TRUE(window.Create());
  ASSERT_TRUE(window.SetTimer(50, 5));
  window.KillTimer(99);  // none: nothing happens
  EXPECT_TRUE(TimerRunning(window));
  window.onTimer = [&](int id) { window.KillTimer(id); };
  Ticks(1);
  EXPECT_EQ(window.GetTimerCount(), 0);
  EXPECT_FALSE(TimerRunning(window));
  window.onTimer = nullptr;
  ASSERT_TRUE(window.SetTimer(50, 6));
  EXPECT_TRUE(TimerRunning(window));
  Ticks(1);
  EXPECT_EQ(window.fired, (std::vector<int>{5, 6}));
}

TEST_F(BaseWindowTimerTest, AWindowMadeAgainRestartsItsTimers) {
  TimerWindow window;
  ASSERT_TRUE(window.Create());
  ASSERT_TRUE(window.SetTimer(50, 4));
  window.Destroy();
  Ticks(1);
  EXPECT_TRUE(window.fired.empty());
  ASSERT_TRUE(window.Create());
  Ticks(1);
  EXPECT_EQ(window.fired, (std::vector<int>{4}));
}

TEST_F(BaseWindowTimerTest, APeriodThatSpansMidnightEndsAtTheFirstTickAfterIt) {
  platform::SetTestClock(platform::DateTime{2024, 3, 1, 23, 59, 59, 0, 0});
  TimerWindow window;
  ASSERT_TRUE(window.Create());
  ASSERT_TRUE(window.SetTimer(1000, 8));  // ten seconds
  Ticks(1);                  // 23:59:59.50
  EXPECT_TRUE(window.fired.empty());
  Ticks(1);  // 00:00:00.00, a second after the start
  EXPECT_EQ(window.fired, (std::vector<int>{8}));
  Ticks(19);  // the next period counts from midnight
  EXPECT_EQ(window.fired.size(), 1u);
  Ticks(1);
  EXPECT_EQ(window.fired.size(), 2u);
}

TEST_F(BaseWindowTimerTest, ATimerThatCannotBeHadPostsErrorOneAndLeavesTheOthers) {
  TimerWindow window;
  ASSERT_TRUE(window.Create());
  ASSERT_TRUE(window.SetTimer(50, 1));
  for (int allowed : {0, 1}) {  // the timer itself, then its place in the list
    SCOPED_TRACE(allowed);
    ClearError();
    {
      NothrowFailure failure(allowed);
      EXPECT_FALSE(window.SetTimer(50, 2));
    }
    EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_NO_MEMORY));
    EXPECT_EQ(window.GetTimerCount(), 1);
  }
  Ticks(1);
  EXPECT_EQ(window.fired, (std::vector<int>{1}));
}

TEST_F(BaseWindowTimerTest, DeletingTheWindowStopsItsTimers) {
  auto* window = new TimerWindow;
  ASSERT_TRUE(window->Create());
  ASSERT_TRUE(window->SetTimer(50, 1));
  delete window;
  Ticks(1);  // must not reach the deleted window
}

}  // namespace
