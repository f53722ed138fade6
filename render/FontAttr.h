// The character format handed to the drawing interface: nine int32 that say how one
// character is drawn.
#pragma once

#include <cstdint>

struct FontAttr {
  // The meaning of each value.
  static constexpr int kStyle = 0;       ///< bits 0-3 glyph fill pattern, 8-14 slant, 15 lean
  static constexpr int kWidth = 1;       ///< cell width
  static constexpr int kHeight = 2;      ///< cell height
  static constexpr int kDirection = 3;   ///< bits 0-8 rotation, and the flags below
  static constexpr int kFontIndex = 4;   ///< Chinese table (full-width) or all fonts (half)
  static constexpr int kColourLow = 5;
  static constexpr int kColourHigh = 6;
  static constexpr int kBackLow = 7;
  static constexpr int kBackHigh = 8;
  static constexpr int kCount = 9;

  // Flags of the direction value.
  static constexpr std::int32_t kRotationMask = 0x01FF;
  static constexpr std::int32_t kBold = 0x0800;
  static constexpr std::int32_t kEnlargeLarge = 0x1000;  ///< cell grows by (w + h) / 32
  static constexpr std::int32_t kEnlargeSmall = 0x2000;  ///< cell grows by (w + h) / 128
  static constexpr std::int32_t kMirrorSlant = 0x4000;
  static constexpr std::int32_t kHalfWidth = 0x8000;

  // Parts of the style value.
  static constexpr std::int32_t kPatternMask = 0x000F;
  static constexpr int kSlantShift = 8;
  static constexpr std::int32_t kSlantMask = 0x7F;
  static constexpr std::int32_t kLeanOtherWay = 0x8000;

  std::int32_t values[kCount] = {};

  std::int32_t& operator[](int index) { return values[index]; }
  std::int32_t operator[](int index) const { return values[index]; }

  int Rotation() const { return values[kDirection] & kRotationMask; }
  int Slant() const { return values[kStyle] >> kSlantShift & kSlantMask; }
  bool IsHalfWidth() const { return (values[kDirection] & kHalfWidth) != 0; }
  bool IsBold() const { return (values[kDirection] & kBold) != 0; }
  /// The colour as a COLORREF from its two 16-bit words.
  std::uint32_t Colour() const {
    return static_cast<std::uint32_t>(values[kColourHigh]) << 16 |
           (static_cast<std::uint32_t>(values[kColourLow]) & 0xFFFF);
  }

  /// Whether the two describe the same character format as the devices compare it: the low
  /// 16 bits of each value (what a font change is judged by).
  bool SameLowWords(const FontAttr& other) const {
    for (int i = 0; i < kCount; ++i) {
      if ((values[i] & 0xFFFF) != (other.values[i] & 0xFFFF)) return false;
    }
    return true;
  }

  friend bool operator==(const FontAttr&, const FontAttr&) = default;
};
