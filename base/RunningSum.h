// The running check sum of stored records: each writer adds what it writes to an int32 held by
// its caller and writes the sum last; its reader repeats the sum. The additions wrap like the
// stored value instead of overflowing.
#pragma once

#include <cstdint>

inline void AddToChecksum(std::int32_t& checksum, std::uint32_t value) {
  checksum = static_cast<std::int32_t>(static_cast<std::uint32_t>(checksum) + value);
}
