// One picture record of an old table-form data file: the place of a picture or graph file and
// its file name, taken from beside the data file.
#pragma once

#include <cstdint>
#include <string>

struct OldPictureRecord {
  static constexpr int kSize = 22;
  static constexpr int kNameBytes = 13;

  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  /// The stored name up to its zero byte.
  std::string name;
};
