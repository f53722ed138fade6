// The text a printed form carries as its file name, when the print dialog asks for one.
#pragma once

#include <string>

struct PrintedFileNameChoice {
  bool externName = false;  ///< print the file's own name rather than the form's title
  bool withPath = true;     ///< with its directory
};

/// With externName: the file path (whole when withPath or untitled, else its file name);
/// without: the title, joined to the path's directory when withPath and the form has a path.
std::string PrintedFileName(const std::string& filePath, const std::string& displayName,
                            PrintedFileNameChoice choice);
