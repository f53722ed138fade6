// The running check sum of the graphics records: int32 additions that wrap like the stored
// value instead of overflowing.
#pragma once

#include <cstdint>

inline void AddToSum(std::int32_t& sum, std::int32_t value) {
  sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) +
                                  static_cast<std::uint32_t>(value));
}
