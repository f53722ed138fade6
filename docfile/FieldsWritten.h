// What a text export of the fields wrote of them, so that its caller can name the fields it
// left out or wrote in part.
#pragma once

#include <string>
#include <vector>

struct FieldsWritten {
  /// The fields whose whole text the file holds.
  std::vector<std::string> whole;
  /// The fields of several lines of which the file holds the first line alone.
  std::vector<std::string> firstLine;
};
