// Little-endian integers in byte buffers, for the records that are read whole and then
// taken apart.
#pragma once

#include <cstdint>

inline std::int16_t Int16At(const unsigned char* bytes) {
  return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

inline std::int32_t Int32At(const unsigned char* bytes) {
  return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24);
}
