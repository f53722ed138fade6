// The code of a double-byte character written as a literal (Big5 in the binary), lead byte
// in the high half, as text words store it.
#pragma once

#include <cstdint>

constexpr std::uint16_t Big5Code(const char (&character)[3]) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(character[0]) << 8 |
                                    static_cast<unsigned char>(character[1]));
}
