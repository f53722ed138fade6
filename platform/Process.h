// Starting other programs: always an argument vector, never a shell.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Splits a command line into words as CommandLineToArgvW does: blanks and tabs separate,
/// double quotes group (a doubled quote inside quotes is a literal quote and ends them),
/// 2n backslashes before a quote give n and the quote acts, 2n+1 give n and a literal quote,
/// other backslashes are literal. Double-byte characters are taken whole, so a second byte
/// 0x5C is never an escape. Stops at a zero byte. Every word follows the same rules (the
/// first word gets no special treatment).
std::vector<std::string> SplitCommandLine(std::string_view big5CommandLine);

/// Starts a program without waiting; its process id, or -1 when it cannot be started.
/// args[0] is looked up on PATH when it is a bare name; a path ('/' or '\' separators, or a
/// drive prefix) is resolved as every Big5 path is (NativePath). Arguments are Big5 and reach
/// the program as UTF-8, unchanged by any shell. With `big5WorkDir` the program starts in that
/// directory (ours is never changed); it fails when the directory does not exist.
[[nodiscard]] long StartProcess(const std::vector<std::string>& big5Args,
                                std::string_view big5WorkDir = {});

/// StartProcess with the program's standard input read from a file, and with its standard
/// error written to an existing file when `big5ErrorPath` is given (both opened by the child;
/// a symbolic link is refused). -1 also when a file cannot be opened: the child then never
/// runs the program.
[[nodiscard]] long StartProcessWithInput(const std::vector<std::string>& big5Args,
                                         std::string_view big5InputPath,
                                         std::string_view big5ErrorPath = {},
                                         std::string_view big5WorkDir = {});

/// StartProcess for a program that talks to no one: its standard input read from a file
/// (the empty device when none is given), its standard output and error appended to an existing log
/// file, and in a session of its own, without a controlling terminal. -1 as StartProcessWithInput.
/// The id is that of a keeper of ours that runs as long as the program and ends as it does; it
/// takes in whatever the program starts, wherever that goes (a session of its own, a double
/// fork), so that StopProcess can end all of it.
[[nodiscard]] long StartProcessWithLog(const std::vector<std::string>& big5Args,
                                       std::string_view big5InputPath,
                                       std::string_view big5LogPath);

/// StartProcessWithLog with the program's standard input given as text, which it reads from
/// an anonymous memory file: no file anywhere holds the text (a script with a password, say),
/// and nothing of it stays once the program has ended. -1 as StartProcessWithLog.
[[nodiscard]] long StartProcessReadingText(const std::vector<std::string>& big5Args,
                                           std::string_view inputText,
                                           std::string_view big5LogPath);

/// What a program run by RunProcessCapturingOutput gave.
struct CapturedRun {
  bool started = false;  ///< the program ran
  int exitCode = -1;     ///< as WaitProcess gives it
};

/// Runs a program as StartProcessReadingText starts it and waits for it. Its standard output
/// and error go to `take` piece by piece, as written, and never to a file (what it prints may
/// hold its input's secrets): the caller keeps what it needs. Once the program has ended,
/// what a program it left running still writes is not waited for.
[[nodiscard]] CapturedRun RunProcessCapturingOutput(
    const std::vector<std::string>& big5Args, std::string_view inputText,
    const std::function<void(std::string_view)>& take);

/// Waits for a started program; its exit code, or -1 when it did not exit normally (a
/// signal) or is not a program we started and have not yet waited for.
[[nodiscard]] int WaitProcess(long pid);

/// Lets go of a started program that nobody will wait for: it is reaped as soon as it ends,
/// so that it never stays behind as a defunct child of ours. After this the id is no longer
/// ours to wait for, ask about or stop.
void ReleaseProcess(long pid);

/// True while a started program runs. Never blocks; once the program has ended it is reaped
/// and its exit code kept for WaitProcess.
bool IsProcessRunning(long pid);

/// Ends a started program that still runs, and with it the programs it started: asked to stop
/// (SIGTERM), then killed when they have not within a second, whatever the program itself
/// did. Of a program that StartProcessWithLog started, every process it started is ended,
/// however it left the program's group or session, and each is reaped; of another, those
/// still below it. The program is reaped; its exit code is gone.
void StopProcess(long pid);

/// Starts and waits; the exit code, or -1 when it could not be started.
[[nodiscard]] int RunProcess(const std::vector<std::string>& big5Args);

/// True when the program can be started: a path naming an executable file, or a bare name
/// found as an executable file in a directory of PATH.
bool ProgramExists(std::string_view big5Program);
/// The "open" verb: the desktop's program for the file (xdg-open), not waited for (but reaped
/// when it ends). False when it could not be started.
bool OpenWithDesktop(std::string_view big5Path);
/// The "print" verb: the file handed to the print system (lp) and waited for. True only
/// when the job was accepted (lp ended with 0).
bool PrintWithDesktop(std::string_view big5Path);

}  // namespace platform
