// One graphic record of an old table-form data file: a piece of a figure, kept as its 15
// stored bytes.
#pragma once

#include <array>
#include <cstdint>

struct OldGraphicRecord {
  static constexpr int kSize = 15;

  std::array<std::uint8_t, kSize> bytes = {};

  int Kind() const { return bytes[0] & 0x0F; }
  bool IsFilled() const { return (bytes[0] & 0x40) != 0; }
  /// Bit 7 without bit 6: the record goes on with the figure of the record before it.
  bool Continues() const { return (bytes[0] & 0xC0) == 0x80; }
  std::int16_t ShortAt(int offset) const {
    return static_cast<std::int16_t>(bytes[static_cast<std::size_t>(offset)] |
                                     bytes[static_cast<std::size_t>(offset) + 1] << 8);
  }
};
