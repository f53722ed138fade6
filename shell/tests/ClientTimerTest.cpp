// The MDI client's 100 ms timer as sequences of ticks and inputs.
#include <gtest/gtest.h>

#include <string>

#include "shell/ClientTimer.h"
#include "shell/ClientTimerHost.h"

namespace {

// Counts what the timer asked for; the stamp and the lock answer as told.
class RecordingHost : public ClientTimerHost {
 public:
  bool StampUserActivity() override {
    ++stamps;
    return stampWorks;
  }
  void UpdatePrintQueueStatus() override { ++queueSteps; }
  void EnableIdleWork(bool enable) override {
    idleWork = enable;
    if (enable && idleSince < 0) idleSince = ticks;
  }
  bool IsServerLockPresent() override {
    ++lockLooks;
    if (lockLooks == 1) firstLookAt = ticks;
    return lockPresent;
  }
  void ShowClosingNotice() override {
    ++notices;
    noticeAt = ticks;
  }
  void ForceExit() override {
    ++exits;
    if (exits == 1) exitAt = ticks;
  }

  bool stampWorks = true;
  bool lockPresent = false;
  int ticks = 0;  // ticks run so far, counted by the driver
  int stamps = 0, queueSteps = 0, lockLooks = 0, notices = 0, exits = 0;
  int idleSince = -1, firstLookAt = -1, noticeAt = -1, exitAt = -1;
  bool idleWork = false;
};

// Runs a script: 'k' a key or mouse input, then a number of ticks ("k2" = input, two ticks;
// "50" = fifty ticks without input); parts separated by blanks, each repeated as "*n".
void Play(ClientTimer& timer, RecordingHost& host, const std::string& script) {
  std::size_t at = 0;
  while (at < script.size()) {
    const std::size_t end = std::min(script.find(' ', at), script.size());
    std::string part = script.substr(at, end - at);
    at = end + 1;
    int repeat = 1;
    if (const std::size_t star = part.find('*'); star != std::string::npos) {
      repeat = std::stoi(part.substr(star + 1));
      part.resize(star);
    }
    const bool input = !part.empty() && part[0] == 'k';
    const int ticks = part.size() > (input ? 1u : 0u) ? std::stoi(part.substr(input ? 1 : 0)) : 0;
    for (int r = 0; r < repeat; ++r) {
      if (input) timer.NoteUserInput();
      for (int t = 0; t < ticks; ++t) {
        ++host.ticks;
        timer.Tick(host);
      }
    }
  }
}

TEST(ClientTimer, QuietTicksStepThePrintQueueAndThenHandItToTheIdleWork) {
  struct Case {
    const char* script;
    int queueSteps;
    int idleSince;  // the tick at which idle work was first switched on, -1 never
    bool idleAtEnd;
  };
  const Case cases[] = {
      {"k1*200", 0, -1, false},    // typing at every tick: the queue is not stepped at all
      {"k2*100", 100, -1, false},  // an input every 200 ms: one step at each second tick
      {"k1", 0, -1, false},
      {"k2", 1, -1, false},  // 200 ms after the last key: the first step
      {"k29", 28, -1, false},
      {"k30", 29, 30, true},      // three seconds after it: the idle handler takes over
      {"k40 k3", 41, 30, false},  // a key stops the idle work at the next quiet tick
      {"100", 99, 30, true},      // from the start of the run, as after an input
  };
  for (const Case& c : cases) {
    ClientTimer timer;
    RecordingHost host;
    Play(timer, host, c.script);
    EXPECT_EQ(host.queueSteps, c.queueSteps) << c.script;
    EXPECT_EQ(host.idleSince, c.idleSince) << c.script;
    EXPECT_EQ(host.idleWork, c.idleAtEnd) << c.script;
    EXPECT_EQ(host.lockLooks, 0) << c.script;
  }
}

TEST(ClientTimer, TheOnlineStampEveryTenMinutesWhateverTheInputIsRetriedUntilItWorks) {
  ClientTimer timer;
  RecordingHost host;
  Play(timer, host, "k1*5999");
  EXPECT_EQ(host.stamps, 0);
  Play(timer, host, "k1");
  EXPECT_EQ(host.stamps, 1);  // the 6000th tick, typing or not
  Play(timer, host, "5999");
  EXPECT_EQ(host.stamps, 1);

  host.stampWorks = false;  // the user database is locked: every following tick tries again
  Play(timer, host, "4");
  EXPECT_EQ(host.stamps, 5);
  host.stampWorks = true;
  Play(timer, host, "1");
  EXPECT_EQ(host.stamps, 6);
  Play(timer, host, "5999");
  EXPECT_EQ(host.stamps, 6);  // counted again from the stamp that worked
  Play(timer, host, "1");
  EXPECT_EQ(host.stamps, 7);
}

TEST(ClientTimer, TheLockIsLookedForEveryFiveMinutesOfQuietTicksAndClosesFiveMinutesLater) {
  struct Case {
    const char* script;  // run with the lock file present
    int firstLookAt;
    int noticeAt;
    int exitAt;
  };
  const Case cases[] = {
      // Quiet tick 2 is the first to count: 3000 quiet ticks end at tick 3001.
      {"3000", -1, -1, -1},
      {"3001", 3001, 3001, -1},
      {"6001", 3001, 3001, 6001},
      // Input at every second tick keeps each second tick quiet: the look waits twice as long.
      {"k2*3000", 6000, 6000, -1},
      // The countdown waits for quiet ticks too.
      {"3001 k1*5000 3000", 3001, 3001, 11001},
  };
  for (const Case& c : cases) {
    ClientTimer timer;
    RecordingHost host;
    host.lockPresent = true;
    Play(timer, host, c.script);
    EXPECT_EQ(host.firstLookAt, c.firstLookAt) << c.script;
    EXPECT_EQ(host.noticeAt, c.noticeAt) << c.script;
    EXPECT_EQ(host.exitAt, c.exitAt) << c.script;
    EXPECT_EQ(timer.IsClosing(), c.noticeAt > 0) << c.script;
  }
}

TEST(ClientTimer, AfterTheNoticeTheCloseComesEvenWhenTheLockIsGone) {
  ClientTimer timer;
  RecordingHost host;
  Play(timer, host, "3001");
  EXPECT_EQ(host.lockLooks, 1);
  EXPECT_EQ(host.notices, 0);  // no lock: the poll starts over
  host.lockPresent = true;
  Play(timer, host, "3000");
  EXPECT_EQ(host.noticeAt, 6001);
  host.lockPresent = false;
  Play(timer, host, "3000");
  EXPECT_EQ(host.exitAt, 9001);
  EXPECT_EQ(host.lockLooks, 2);  // no more looks once closing
  // The exit may be refused (a view asks to save): it comes again five minutes later.
  Play(timer, host, "3000");
  EXPECT_EQ(host.exits, 2);
  EXPECT_EQ(host.notices, 1);
}

// The notice box runs its own loop, in which the timer keeps ticking.
class BoxLoopHost : public RecordingHost {
 public:
  explicit BoxLoopHost(ClientTimer& owner) : timer(owner) {}
  void ShowClosingNotice() override {
    RecordingHost::ShowClosingNotice();
    for (int t = 0; t < ticksInBox; ++t) {
      ++ticks;
      timer.Tick(*this);
    }
  }
  ClientTimer& timer;
  int ticksInBox = 3000;
};

TEST(ClientTimer, TheCountdownRunsWhileTheNoticeIsShown) {
  ClientTimer timer;
  BoxLoopHost host(timer);
  host.lockPresent = true;
  Play(timer, host, "3001");
  EXPECT_EQ(host.notices, 1);
  EXPECT_EQ(host.exitAt, 6001);  // closed while the box was still up
}

}  // namespace
