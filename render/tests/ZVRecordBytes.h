// Page-record bytes written by hand for the recorder and reader tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zvtest {

using Bytes = std::vector<std::uint8_t>;

/// Little-endian int16 words, as the file holds them.
inline Bytes Words(std::initializer_list<int> words) {
  Bytes bytes;
  for (int w : words) {
    bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(w >> 8 & 0xFF));
  }
  return bytes;
}

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

/// 'Z' 'V', the version, the box, 4 reserved bytes and two empty font tables.
inline Bytes Header(int version, int width, int height, int x, int y) {
  return Bytes{'Z', 'V'} + Words({version, width, height, x, y, 0, 0, 0, 0});
}

}  // namespace zvtest
