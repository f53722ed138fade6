// Comparing a picture of a dialog with its golden picture kept in tests/data.
#pragma once

#include <string>

namespace dialogstest {

struct PictureDifference {
  bool read = false;  ///< both files read as PNG pictures of one size
  int pixels = 0;
  int differing = 0;  ///< pixels with a channel more than 24 apart
};

/// Reads both PNG files (with Qt, outside the system's own image readers) and compares them.
PictureDifference ComparePngFiles(const std::string& got, const std::string& want);

}  // namespace dialogstest
