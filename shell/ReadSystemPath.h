// The system (server) directory as the installation recorded it in the settings.
#pragma once

#include <string>

/// [ZVQEL] "SystemPath <version>", else [ZVQEL] "SystemPath", else `fallback`.
std::string ReadSystemPath(const char* fallback);
