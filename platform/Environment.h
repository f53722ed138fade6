// The process's environment and command line, in Big5.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An environment variable converted to Big5; empty when unset.
std::string GetEnv(std::string_view name);

/// The command-line arguments (argv[1..]) converted from UTF-8 to Big5.
std::vector<std::string> Big5Arguments(int argc, char** argv);

/// Writes Big5 text to standard output or standard error as UTF-8.
void PrintOut(std::string_view big5Text);
void PrintError(std::string_view big5Text);

}  // namespace platform
