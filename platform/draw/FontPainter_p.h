// Internal to platform/draw (includes Qt): text and numbered symbols drawn with a painter
// as Windows' TextOut draws them: the top-left corner of the first cell at the given point,
// turned about it by the font's escapement, in the text colour whatever the raster operation.
#pragma once

#include <QColor>
#include <QPainter>

#include <span>
#include <string_view>

#include "platform/draw/DrawTypes.h"
#include "platform/draw/FontTypes.h"

namespace platform {

class FontEngine;

/// How glyphs meet the device: on a raster surface exact (not smoothed, so that pixels are
/// exact) or smooth (outlines, antialiased, as printed); on a vector surface as outlines.
enum class GlyphMode { Exact, Smooth, Vector };

/// Each character advances by its advance rounded to whole device units. A character the
/// face lacks is drawn by an installed face that has it; a user-defined character the face
/// lacks shows the face's missing-glyph box, as on Windows.
void PaintText(QPainter& painter, GlyphMode mode, Point at, const FontEngine& font,
               const QColor& colour, std::u32string_view text);

/// The characters of `text`, each with the top-left corner of its cell `offsets[i]` device
/// units along the text from `at`, as PaintText draws each alone there, in one glyph run a
/// face (what a vector device writes as one text object).
void PaintPlacedText(QPainter& painter, GlyphMode mode, Point at, const FontEngine& font,
                     const QColor& colour, std::u32string_view text,
                     std::span<const double> offsets);

/// The symbol in the cell of a full-width character of the font (one em across): the
/// Unicode character that shows it when an installed face has that character, else the
/// composed outline.
void PaintSymbol(QPainter& painter, GlyphMode mode, Point at, const FontEngine& font,
                 const QColor& colour, const NumberedSymbol& symbol);

}  // namespace platform
