// The message pump of long operations: they run on the message-loop thread and call it
// between their steps, so that windows repaint and a Cancel button can be clicked.
#pragma once

/// Dispatches every message waiting now and the window timers that are due, then returns.
/// Menu keys of the windows work meanwhile: the window layer handles them as it dispatches.
void PumpMessages();
