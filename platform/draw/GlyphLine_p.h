// Internal to platform/draw (includes Qt): the characters a device is given one call at a
// time, gathered while they continue one line in one font, colour and glyph mode, and
// painted as one glyph run a face. Qt's PDF writer writes a text object for each glyph run
// it is given: a line drawn a character at a time (as the drawing interface draws text) made
// a text object of each character, a third more work and a page stream twice as long as the
// same line drawn whole. On a page image each character alone cost a painter call with its
// state saved and restored, about an eighth of the time of a page of text.
#pragma once

#include <QColor>
#include <QPainter>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/DrawTypes.h"
#include "platform/draw/FontPainter_p.h"

namespace platform {

class FontEngine;

class GlyphLine {
 public:
  /// Gathers the text drawn at `at`, each character advancing by its advance rounded to
  /// whole device units (as PaintText draws it); false, and nothing gathered, when it does
  /// not continue the line: another font, colour or glyph mode, another baseline, or a
  /// turned font. Paint what is gathered first, then add again.
  [[nodiscard]] bool Add(Point at, const std::shared_ptr<const FontEngine>& font,
                         const QColor& colour, GlyphMode mode, std::u32string_view text);
  /// Paints what is gathered in its glyph mode and empties the line.
  void Paint(QPainter& painter);
  bool Empty() const { return text_.empty(); }

 private:
  std::shared_ptr<const FontEngine> font_;
  QColor colour_;
  GlyphMode mode_ = GlyphMode::Vector;
  Point at_;
  std::u32string text_;
  std::vector<double> offsets_;  ///< each character's start from at_.x, device units
};

}  // namespace platform
