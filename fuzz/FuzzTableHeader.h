// The header sum of a table record written over what the bytes hold, so that random inputs
// get past it to the rulings, diagonals and cells.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/RunningSum.h"

namespace fuzz_table {

/// Style, corners, radius, flags and the four counts.
constexpr std::size_t kHeaderFields = 1 + 1 + 2 + 1 + 4 * 4;

inline std::int32_t Le(const std::uint8_t* p, int n) {
  std::uint32_t value = 0;
  for (int i = n - 1; i >= 0; --i) value = value << 8 | p[i];
  return n == 2 ? static_cast<std::int16_t>(value) : static_cast<std::int32_t>(value);
}

/// The sum of the header fields that start at `header`, written after them; nothing when the
/// bytes end before.
inline void PatchHeaderSum(std::uint8_t* header, std::size_t size) {
  if (size < kHeaderFields + 4) return;
  std::int32_t sum = 0;
  AddToChecksum(sum, header[0]);
  AddToChecksum(sum, header[1]);
  AddToChecksum(sum, static_cast<std::uint32_t>(Le(&header[2], 2)));
  AddToChecksum(sum, header[4]);
  for (std::size_t at = 5; at < kHeaderFields; at += 4)
    AddToChecksum(sum, static_cast<std::uint32_t>(Le(&header[at], 4)));
  for (int i = 0; i < 4; ++i)
    header[kHeaderFields + i] =
        static_cast<std::uint8_t>(static_cast<std::uint32_t>(sum) >> (8 * i));
}

}  // namespace fuzz_table
