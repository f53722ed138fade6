// Page-record bytes written by hand for the recorder and reader tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/Memory.h"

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

/// A little-endian int32.
inline Bytes Long(std::int32_t value) {
  return Words({static_cast<int>(value & 0xFFFF), static_cast<int>(value >> 16 & 0xFFFF)});
}

/// The stream holds exactly the bytes, positioned at the start.
inline bool Fill(Memory& memory, const Bytes& bytes) {
  return memory.Open("c") && memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())) &&
         memory.Seek(0, 0) == 0;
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
