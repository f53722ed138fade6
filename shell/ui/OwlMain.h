// The start of zvqel32: the run's record, the logo, the server's lock and update, the
// command line's switch, the sign-in or the outside caller's request, the shared tables,
// the first window and the message loop.
#pragma once

class RequestAhead;

/// Runs the program; the process's exit code. `showState` is how the frame first shows.
/// `ahead`, when given, prepared the run and read a request before the window system was up
/// (main does); without it the run is prepared here.
int OwlMain(int argc, const char* const* argv, int showState = 1, RequestAhead* ahead = nullptr);

/// The machine's checks (a Chinese TrueType face), the logo for a start without arguments,
/// and the drawing, printer and mail set-up. False, shown, when the program cannot start.
bool ShowLogoAndInitSystem(int argc, const char* programDirectory);
