// The refusal of a file handed to a reader as less than a whole file of its format (empty,
// cut short, without a part that every such file has): the file, and what is wrong with it.
#pragma once

#include <string>

/// "<path>：\n<what>，不予讀入", as the XML reader names a file it refuses; `what` alone for
/// a stream that is no file (a null or empty path).
std::string DamagedFileText(const char* path, const std::string& what);
