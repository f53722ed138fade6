// The message loop of a program with windows: the main loop with its idle work, and the
// pumping by which long operations keep the windows alive.
#pragma once

namespace platform {

/// Processes every event waiting now (input, painting, deferred work) and the window timers
/// that are due, then returns. Long operations call it between their steps.
void PumpMessages();

/// Runs until QuitMessageLoop; returns its code. Whenever the queue runs empty, the
/// top-level windows get IdleAction calls while they ask for more.
int RunMessageLoop();
void QuitMessageLoop(int exitCode);

/// One round of idle work: IdleAction of every top-level window with the count of rounds
/// since the last input; true when one of them asks for more.
bool RunIdleActions(long idleCount);

}  // namespace platform
