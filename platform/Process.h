// Starting other programs: always an argument vector, never a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Splits a command line into words as Windows programs do: blanks separate, double quotes
/// group, backslashes before a quote escape it.
std::vector<std::string> SplitCommandLine(std::string_view big5CommandLine);

/// Starts a program (args[0], found on PATH when it has no '/'); its process id, or -1.
/// Arguments are Big5 and reach the program as UTF-8.
long StartProcess(const std::vector<std::string>& big5Args);

/// Waits for a started program; its exit code, or -1 when it did not exit normally.
int WaitProcess(long pid);

/// True while a started program runs (never blocks; reaps it once it has ended).
bool IsProcessRunning(long pid);

/// Starts and waits; the exit code, or -1 when it could not be started.
int RunProcess(const std::vector<std::string>& big5Args);

}  // namespace platform
