// A font made from a Windows font description, for the drawing devices' text output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/draw/DrawTypes.h"
#include "platform/draw/FontTypes.h"

namespace platform {

class FontEngine;

/// A face named by the alias table or installed under its own name draws the font; any
/// other face is replaced by an installed one of the same character set and family, as
/// Windows' font mapper does, so making a font never fails. Bold and italic come from the
/// face's own styles, or are made up when it has none. Measures are in device units.
class Font {
 public:
  explicit Font(const FontSpec& spec);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// The font of a device that has none selected: a fixed-pitch face, 16 units high.
  static const Font& StockFixed();

  const FontSpec& Spec() const;
  /// The installed family that draws it (ASCII or UTF-8).
  std::string Family() const;

  /// The advance of a Big5 code (a single byte below 0x100, else lead << 8 | trail) from
  /// the face's design metrics, rounded to whole units. A character the face lacks measures
  /// with the installed face that draws it; a user-defined code the face lacks measures as
  /// the face's missing-glyph box.
  int Advance(std::uint16_t big5Code) const;
  /// True when the face itself has a glyph for the code.
  bool HasGlyph(std::uint16_t big5Code) const;
  /// Sum of the advances by the cell height.
  Size TextExtent(std::string_view big5Text) const;
  int CellHeight() const;
  int Ascent() const;
  int AverageWidth() const;

  const FontEngine& Engine() const { return *engine_; }
  /// The engine, for drawing that is done after the font may be gone.
  const std::shared_ptr<const FontEngine>& SharedEngine() const { return engine_; }

 private:
  std::shared_ptr<const FontEngine> engine_;  ///< shared through FontCache
};

}  // namespace platform
