// What the MDI client's 100 ms timer acts on: the user database, the print queue, the idle
// work switch and the server lock. The client window implements it; tests record it.
#pragma once

class ClientTimerHost {
 public:
  virtual ~ClientTimerHost() = default;

  /// Marks the signed-in user online; false when that failed (it is tried again next tick).
  virtual bool StampUserActivity() = 0;
  /// Steps the background print queue once and shows its state.
  virtual void UpdatePrintQueueStatus() = 0;
  /// Lets the idle handler step the print queue continuously, or stops it.
  virtual void EnableIdleWork(bool enable) = 0;
  /// Whether the administrator's lock file lies in the server directory.
  virtual bool IsServerLockPresent() = 0;
  /// Tells the user that the program closes in five minutes. The box may run its own loop,
  /// in which the timer goes on ticking.
  virtual void ShowClosingNotice() = 0;
  /// Closes the program as the exit command does (the views may still ask to save).
  virtual void ForceExit() = 0;
};
