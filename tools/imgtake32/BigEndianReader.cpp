// Bounded big-endian reads.
#include "tools/imgtake32/BigEndianReader.h"

const std::uint8_t* BigEndianReader::Bytes(std::size_t count) {
  if (failed || count > data.size() - position) {
    failed = true;
    return nullptr;
  }
  const auto* at = reinterpret_cast<const std::uint8_t*>(data.data()) + position;
  position += count;
  return at;
}

std::uint32_t BigEndianReader::Take(std::size_t count) {
  const std::uint8_t* at = Bytes(count);
  std::uint32_t value = 0;
  for (std::size_t i = 0; at != nullptr && i < count; ++i) value = value << 8 | at[i];
  return value;
}
