// The gathered line: offsets taken from the first character's cell, painted by the font
// painter's placed-text road.
#include "platform/draw/GlyphLine_p.h"

#include <cmath>

#include "platform/draw/FontEngine_p.h"
#include "platform/draw/FontPainter_p.h"

namespace platform {

bool GlyphLine::Add(Point at, const std::shared_ptr<const FontEngine>& font, const QColor& colour,
                    GlyphMode mode, std::u32string_view text) {
  // Escapement in tenths of a degree: a whole turn stands upright too.
  if (font->Spec().escapement % 3600 != 0) return false;
  if (Empty()) {
    font_ = font;
    colour_ = colour;
    mode_ = mode;
    at_ = at;
  } else if (font != font_ || colour != colour_ || mode != mode_ || at.y != at_.y) {
    return false;
  }
  double pen = at.x - at_.x;
  for (const char32_t ch : text) {
    text_ += ch;
    offsets_.push_back(pen);
    pen += std::lround(font->Glyph(ch).advance);
  }
  return true;
}

void GlyphLine::Paint(QPainter& painter) {
  if (Empty()) return;
  PaintPlacedText(painter, mode_, at_, *font_, colour_, text_, offsets_);
  text_.clear();
  offsets_.clear();
  font_.reset();
}

}  // namespace platform
