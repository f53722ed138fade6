// The message loop of a program with windows: the main loop with its idle work, and the
// pumping by which long operations keep the windows alive.
#pragma once

namespace platform {

/// Processes every event waiting now (input, painting, deferred work) and the window timers
/// that are due, then returns. Long operations call it between their steps.
void PumpMessages();

/// Whether a key press or release, or text from the input method, waits to be handled; it is
/// not taken. Looking lets the window system's input in and keeps it, with any painting, for
/// the next processing of events. False in a program that has no windows.
bool KeyMessageWaiting();

/// Runs until QuitMessageLoop; returns its code. Whenever the queue runs empty, the
/// top-level windows get IdleAction calls while they ask for more.
[[nodiscard]] int RunMessageLoop();
void QuitMessageLoop(int exitCode);

/// One round of idle work: IdleAction of every top-level window with the count of rounds
/// since the last input; true when one of them asks for more.
bool RunIdleActions(long idleCount);

}  // namespace platform
