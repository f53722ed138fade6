// One ruling of an old table-form data file: its kind, its four packed links, its line and its
// value (the y of a horizontal ruling, the x of a vertical one, two link bytes of a diagonal).
#pragma once

#include <array>
#include <cstdint>

struct OldRulingRecord {
  static constexpr int kSize = 6;
  static constexpr std::uint8_t kDiagonal = 0x01;
  static constexpr std::uint8_t kHorizontal = 0x02;
  static constexpr std::uint8_t kVertical = 0x04;
  static constexpr std::uint8_t kBorder = 0x10;
  static constexpr std::uint8_t kSpecialBorder = 0x40;
  static constexpr std::uint8_t kHidden = 0x80;

  std::uint8_t kind = 0;
  /// Links 0-3 as 10-bit ruling indexes; links 2 and 3 mean something only for a diagonal.
  std::array<int, 4> links = {};
  std::uint8_t width = 0;
  std::uint8_t style = 0;
  std::int16_t value = 0;

  bool IsHorizontal() const { return (kind & kHorizontal) != 0; }
  bool IsVertical() const { return !IsHorizontal() && (kind & kVertical) != 0; }
  bool IsDiagonal() const { return !IsHorizontal() && !IsVertical() && (kind & kDiagonal) != 0; }
  bool IsBorder() const { return (kind & kBorder) != 0; }
  /// How many of the links the ruling uses: four for a diagonal, else two.
  int LinkCount() const { return IsDiagonal() ? 4 : 2; }
  int LineType() const { return style & 0x1F; }
};
