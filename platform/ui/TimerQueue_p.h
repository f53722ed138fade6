// Internal to platform/ui (includes Qt): the timers of all windows, due by the program's
// clock (platform/Clock.h), so that a test clock drives them without waiting.
#pragma once

#include <cstdint>
#include <vector>

class QTimer;

namespace platform {

class TWindow;

class TimerQueue {
 public:
  static TimerQueue& Instance();

  /// Starts or restarts the timer `id` of `window`, due `milliseconds` from now.
  void Set(TWindow* window, unsigned id, unsigned milliseconds);
  /// False when the window had no such timer.
  bool Kill(TWindow* window, unsigned id);
  void KillAll(TWindow* window);
  bool Has(const TWindow* window, unsigned id) const;
  /// Forgets every timer (the state reset of tests).
  void Clear();

  /// Sends WM_TIMER for every timer that is due, in the order the timers were set; each
  /// next period counts from now. A timer killed or set by a handler meanwhile is skipped.
  void RunDue();

 private:
  TimerQueue();
  void Schedule();

  struct Entry {
    TWindow* window;
    unsigned id;
    std::uint32_t interval;
    std::uint32_t due;
    std::uint64_t serial;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextSerial_ = 1;
  QTimer* wakeUp_;
};

}  // namespace platform
