// Value types of fonts: the description of a font to make (as Windows' CreateFont takes
// one), the facts about an installed face, and the numbered symbols drawn without a glyph.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Character sets, numbered as Windows numbers them.
constexpr std::uint8_t kAnsiCharSet = 0;
constexpr std::uint8_t kChineseBig5CharSet = 136;

/// Pitch (low two bits) and family (high four bits) of a pitch-and-family byte.
constexpr std::uint8_t kDefaultPitch = 0;
constexpr std::uint8_t kFixedPitch = 1;
constexpr std::uint8_t kVariablePitch = 2;
constexpr std::uint8_t kFamilyDontCare = 0x00;
constexpr std::uint8_t kFamilyRoman = 0x10;
constexpr std::uint8_t kFamilySwiss = 0x20;
constexpr std::uint8_t kFamilyModern = 0x30;
constexpr std::uint8_t kFamilyScript = 0x40;
constexpr std::uint8_t kFamilyDecorative = 0x50;

/// A font to make, in device units.
struct FontSpec {
  /// Above 0 the height of the character cell; below 0 minus the em height. 0 is taken as
  /// a cell of 16 units.
  int height = 0;
  /// The average character width; 0 keeps the face's own proportions. Other widths stretch
  /// or compress the glyphs horizontally.
  int width = 0;
  /// Direction of the text in tenths of a degree, counterclockwise on the device.
  int escapement = 0;
  /// 600 (semibold) and above draw bold; below, regular.
  int weight = 400;
  bool italic = false;
  std::uint8_t charSet = kAnsiCharSet;
  std::uint8_t pitchAndFamily = kDefaultPitch | kFamilyDontCare;
  /// Big5 face name: a Windows face name of the alias table or an installed family.
  std::string face;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

/// An installed face as the font tables list it. Sizes are in units of an em of 256, rounded,
/// so that the faces compare with each other.
struct FontFaceInfo {
  std::string name;  ///< Big5, at most 23 bytes
  std::uint8_t charSet = kAnsiCharSet;
  std::uint8_t pitchAndFamily = kDefaultPitch;
  int averageWidth = 0;
  int emSize = 256;
  int cellHeight = 0;  ///< ascent + descent
};

/// The frames of numbered symbols that documents store as user-defined codes.
enum class SymbolFrame { Circled, NegativeCircled, Squared, Parenthesised, FullStop };
/// How the number is written: Arabic digits or Chinese numerals.
enum class SymbolNumerals { Digits, Chinese };

/// A number from 1 to 100 in a frame.
struct NumberedSymbol {
  SymbolFrame frame = SymbolFrame::Circled;
  SymbolNumerals numerals = SymbolNumerals::Digits;
  int number = 1;
  friend bool operator==(const NumberedSymbol&, const NumberedSymbol&) = default;
};

/// The screen as the fonts start from it.
struct DesktopMetrics {
  int width = 0;   ///< pixels
  int height = 0;  ///< pixels
  int dpiX = 96;
  int dpiY = 96;
  int systemFontLineHeight = 0;    ///< the stock fixed font: cell height + external leading
  int systemFontAverageWidth = 0;  ///< the stock fixed font's average character width
};

}  // namespace platform
