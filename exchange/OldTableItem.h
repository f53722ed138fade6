// One table item of an old table-form data file: a table record (its four border rulings, its
// rounded corners) or a cell (its four bounding rulings, its fill).
#pragma once

#include <array>
#include <cstdint>

struct OldTableItem {
  static constexpr int kSize = 6;
  static constexpr int kLeft = 0;
  static constexpr int kTop = 1;
  static constexpr int kRight = 2;
  static constexpr int kBottom = 3;

  std::uint8_t flags = 0;
  /// Left, top, right and bottom ruling as 10-bit ruling indexes.
  std::array<int, 4> links = {};

  bool IsCell() const { return (flags & 0x80) != 0; }
  /// Table record: bit 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
  int CornerFlags() const { return flags & 0x0F; }
  int RadiusClass() const { return flags >> 4 & 0x07; }
  /// Cell: the fill pattern + 1, 0 for none.
  int FillValue() const { return flags & 0x1F; }
  int FillMode() const { return flags >> 5 & 0x03; }
};
