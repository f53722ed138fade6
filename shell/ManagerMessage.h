// The file managers' message texts: a format of the system's with up to two texts.
#pragma once

#include <string>

/// The format with `a` and `b` for its "%s" (b only where it has two).
std::string ManagerMessage(const char* format, const std::string& a, const std::string& b = {});
