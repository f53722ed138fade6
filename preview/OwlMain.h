// The start of qelview: the machine's checks, the command line or the request file, the
// shared tables, the requested window and the message loop.
#pragma once

namespace qelview {

/// Runs the program; the process's exit code: 0 after a run that did what was asked, 1 when
/// a request failed or an error was pending after the start's loads, -1 when the program
/// cannot start. `showState` is how the frame first shows. Messages go through the hooks in
/// place: the program's main makes a request with nobody at the screen write them to
/// standard error.
int OwlMain(int argc, const char* const* argv, int showState = 1);

/// The machine's checks (a Chinese TrueType face) and the drawing, printer and exchange
/// set-up; false, shown, when the program cannot run.
bool InitViewerEnvironment();

}  // namespace qelview
