/*
 * Rebuilds a text block as one byte array, low byte first and the count in front, so that
 * accessors can use the offsets of the stored form.
 */
#include "exchange/OldTextBlock.h"

OldTextBlock::OldTextBlock(int n, std::vector<std::uint8_t> rest) : count(n) {
  bytes.reserve(rest.size() + 2);
  bytes.push_back(static_cast<std::uint8_t>(n & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(n >> 8 & 0xFF));
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  // A short block reads as zeros rather than outside its bytes.
  bytes.resize(static_cast<std::size_t>(kHead + kPerChar * n), 0);
}

std::int8_t OldTextBlock::Margin(int index) const {
  // Index 0 reads byte 19, 1 byte 18, 2 byte 21 and 3 byte 20; a stored 0xFF becomes -1.
  const int offset = index < 2 ? 18 : 20;
  const int byte = index % 2 == 0 ? bytes[static_cast<std::size_t>(offset + 1)]
                                  : bytes[static_cast<std::size_t>(offset)];
  return static_cast<std::int8_t>(byte);
}

std::uint16_t OldTextBlock::UShortAt(int offset) const {
  const auto at = static_cast<std::size_t>(offset);
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
