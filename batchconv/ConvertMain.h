// The converter's program entry without the process around it: start-up, the command line,
// and the run of its request.
#pragma once

#include <string>
#include <vector>

/// Runs the program for `args` (Big5, without the program's name); `programPath` is the
/// program's own path. The command line is "/F <parameter file> [<key>=<value> ...]" ("/f" as
/// well). Returns the exit code: 0 when the conversion wrote its output, 1 when it failed, -1
/// for a bad command line (told with the usage) or request, or a failed start-up. Asked for
/// the usage (AsksForUsage), it prints it on standard output and returns 0.
int ConvertMain(const std::string& programPath, std::vector<std::string> args);
