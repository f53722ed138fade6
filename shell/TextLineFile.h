// A text file of requests read line by line: a file that cannot be opened is no error, and
// the rest of an over-long line is dropped, never read as a line of its own (its tail could
// otherwise pass for another request).
#pragma once

#include <string>

#include "base/File.h"

class TextLineFile {
 public:
  /// Opens the file for reading; false, posting nothing, when it cannot be opened.
  [[nodiscard]] bool Open(const char* path);
  /// The next line without its end, cut to at most maxBytes bytes on a character boundary.
  /// False at the end of the file.
  [[nodiscard]] bool NextLine(int maxBytes, std::string& line);
  /// Whether the line that NextLine gave last was cut.
  bool LastLineCut() const { return lastCut; }
  void Close();

 private:
  File file;
  bool lastCut = false;
};
