// The text-file directory setting that the source dialogs read when they open and write
// back unchanged at OK.
#pragma once

#include <string>

/// [ZVQEL] PrintOptionTextFilePath (at most 255 bytes); empty when absent.
std::string ReadSourceTextFilePath();
/// Stores the directory (cut to 255 bytes on a character boundary).
void WriteSourceTextFilePath(const std::string& directory);
