// One tick of the MDI client's timer.
#include "shell/ClientTimer.h"

#include "shell/ClientTimerHost.h"

void ClientTimer::Tick(ClientTimerHost& host) {
  // The stamp counts every tick; a failed stamp is tried again at the next.
  if (++activityTicks >= kStampTicks && host.StampUserActivity()) activityTicks = 0;

  if (quietTicks < kIdleQuietTicks) ++quietTicks;
  if (quietTicks <= 1) return;

  host.UpdatePrintQueueStatus();
  host.EnableIdleWork(quietTicks >= kIdleQuietTicks);

  if (closing) {
    if (++closeCountdown >= kCloseTicks) {
      closeCountdown = 0;
      host.ForceExit();
    }
    return;
  }
  if (++lockPollTicks < kLockPollTicks) return;
  lockPollTicks = 0;
  if (host.IsServerLockPresent()) {
    closing = true;
    closeCountdown = 0;
    host.ShowClosingNotice();
  }
}
