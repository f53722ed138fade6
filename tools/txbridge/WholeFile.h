// Reading a whole file at once: the text to convert, the converter's result, its notes.
#pragma once

#include <string>

/// The file's bytes; false when it cannot be opened or read to its end.
bool ReadWholeFile(const std::string& path, std::string& bytes);
