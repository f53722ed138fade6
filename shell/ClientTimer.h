// The counting of the MDI client's 100 ms timer: the online stamp every ten minutes, and on
// quiet ticks (two or more since the last key or mouse input in an editor) the print queue
// step, the idle work from the thirtieth quiet tick, the look for the server lock every five
// minutes of quiet ticks and, once the lock was seen, the forced close five minutes later.
#pragma once

#include <cstdint>

class ClientTimerHost;

class ClientTimer {
 public:
  /// Ticks between online stamps.
  static constexpr std::int32_t kStampTicks = 6000;
  /// Quiet ticks after which the idle handler steps the print queue; the count stops there.
  static constexpr std::int32_t kIdleQuietTicks = 30;
  /// Quiet ticks between looks for the lock file, and from the notice to the forced close.
  static constexpr std::int32_t kLockPollTicks = 3000;
  static constexpr std::int32_t kCloseTicks = 3000;

  /// One timer tick: what is due is done through `host`. Safe to call again from inside a
  /// host call (the notice box keeps the timer running): the state is updated first.
  void Tick(ClientTimerHost& host);

  /// A key or mouse input in an editor: the quiet time starts again.
  void NoteUserInput() { quietTicks = 0; }

  /// The lock file was seen and the close is counting down.
  bool IsClosing() const { return closing; }
  std::int32_t QuietTicks() const { return quietTicks; }

 private:
  std::int32_t activityTicks = 0;
  std::int32_t quietTicks = 0;
  bool closing = false;
  std::int32_t lockPollTicks = 0;
  std::int32_t closeCountdown = 0;
};
