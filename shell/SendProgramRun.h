// The outside upload program "olsend": found in the system directory, else in the program
// directory of [ZVQEL] LOCAL_PATH, and started with its data file beside it and a list file.
#pragma once

#include <string>

/// The program's path; empty when neither directory holds it.
std::string FindSendProgram(const char* systemPath);

/// Starts the program with the arguments "<its directory>/<dataName>" and the list path,
/// each one word. False, with the error pending, when it cannot be started.
[[nodiscard]] bool StartUploadProgram(const std::string& program, const char* dataName,
                                      const std::string& listPath);
