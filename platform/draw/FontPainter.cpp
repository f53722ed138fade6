// Text output with Qt glyph runs: faces chosen per character, positions on whole device
// units, the font's stretch, escapement and made-up bold and italic applied by transform.
#include "platform/draw/FontPainter_p.h"

#include <QGlyphRun>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "platform/draw/FontEngine_p.h"
#include "platform/draw/FontSymbol_p.h"

namespace platform {
namespace {

// Made-up italic leans glyphs by 15 degrees; made-up bold draws them again a little across.
const double kItalicSlope = std::tan(15 * M_PI / 180);
constexpr double kBoldShiftPerEm = 1.0 / 32;

// Device space from the cell's space: origin at the cell's top-left corner, x along the text.
QTransform CellToDevice(Point at, const FontEngine& font) {
  QTransform t;
  t.translate(at.x, at.y);
  t.rotate(-font.Spec().escapement / 10.0);
  return t;
}

// Glyph space: origin on the baseline, x in unstretched units, leaning when italic is made up.
QTransform GlyphToDevice(Point at, const FontEngine& font) {
  QTransform t = CellToDevice(at, font);
  t.translate(0, font.Ascent());
  t.scale(font.Stretch(), 1);
  if (font.SyntheticItalic()) t.shear(-kItalicSlope, 0);
  return t;
}

void Prepare(QPainter& painter, GlyphMode mode, const QColor& colour) {
  const bool smooth = mode != GlyphMode::Exact;
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  painter.setRenderHint(QPainter::TextAntialiasing, smooth);
  painter.setPen(QPen(colour));
  painter.setBrush(Qt::NoBrush);
}

// Whether the character's glyph stays inside the symbol's cell. A face found only by the
// fallback search may draw enclosed numbers wider than a full-width cell (some Latin faces
// carry them at their own proportions); such a symbol is composed instead.
bool GlyphFitsCell(const FontEngine& font, char32_t ch) {
  const CharGlyph& glyph = font.Glyph(ch);
  if (glyph.carried) return true;
  const QRectF ink = glyph.face.boundingRect(glyph.index);
  const double width = font.HorizontalEm() / font.Stretch();
  const QRectF cell(0, -font.Ascent(), width, font.CellHeight());
  const double slack = 0.05 * std::max(width, font.CellHeight());
  return cell.adjusted(-slack, -slack, slack, slack).contains(ink);
}

// Runs `paint` with the painter set up for the font's glyph space at `at`, restored after.
template <typename Paint>
void InGlyphSpace(QPainter& painter, GlyphMode mode, Point at, const FontEngine& font,
                  const QColor& colour, Paint paint) {
  painter.save();
  Prepare(painter, mode, colour);
  painter.setTransform(GlyphToDevice(at, font));
  paint();
  painter.restore();
}

const QRawFont& FaceOf(const CharGlyph& glyph, GlyphMode mode) {
  return mode == GlyphMode::Smooth ? glyph.smoothFace : glyph.face;
}

// The run, and again a little across where bold is made up.
void DrawRun(QPainter& painter, const FontEngine& font, const QGlyphRun& run) {
  painter.drawGlyphRun(QPointF(0, 0), run);
  if (!font.SyntheticBold()) return;
  const double boldShift = std::max(1.0, font.HorizontalEm() * kBoldShiftPerEm);
  painter.drawGlyphRun(QPointF(boldShift / font.Stretch(), 0), run);
}

}  // namespace

void PaintText(QPainter& painter, GlyphMode mode, Point at, const FontEngine& font,
               const QColor& colour, std::u32string_view text) {
  if (!painter.isActive() || text.empty()) return;
  InGlyphSpace(painter, mode, at, font, colour, [&] {
    double pen = 0;  // device units along the text
    for (const char32_t ch : text) {
      const CharGlyph& glyph = font.Glyph(ch);
      QGlyphRun run;
      run.setRawFont(FaceOf(glyph, mode));
      run.setGlyphIndexes({glyph.index});
      run.setPositions({QPointF(pen / font.Stretch(), 0)});
      DrawRun(painter, font, run);
      pen += std::lround(glyph.advance);
    }
  });
}

void PaintPlacedText(QPainter& painter, GlyphMode mode, Point at, const FontEngine& font,
                     const QColor& colour, std::u32string_view text,
                     std::span<const double> offsets) {
  if (!painter.isActive() || text.empty() || offsets.size() != text.size()) return;
  InGlyphSpace(painter, mode, at, font, colour, [&] {
    // Runs of the characters that one face draws, in the order of the text; each character's
    // glyph is looked up once, and the lists of every run are allocated once, for the whole text.
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(qsizetype(text.size()));
    positions.reserve(qsizetype(text.size()));
    const CharGlyph* glyph = &font.Glyph(text[0]);
    for (std::size_t first = 0; first < text.size();) {
      const QRawFont& face = FaceOf(*glyph, mode);
      indexes.resize(0);
      positions.resize(0);
      std::size_t next = first;
      while (next < text.size() && FaceOf(*glyph, mode) == face) {
        indexes.append(glyph->index);
        positions.append(QPointF(offsets[next] / font.Stretch(), 0));
        if (++next < text.size()) glyph = &font.Glyph(text[next]);
      }
      QGlyphRun run;
      run.setRawFont(face);
      run.setGlyphIndexes(indexes);
      run.setPositions(positions);
      DrawRun(painter, font, run);
      first = next;
    }
  });
}

void PaintSymbol(QPainter& painter, GlyphMode mode, Point at, const FontEngine& font,
                 const QColor& colour, const NumberedSymbol& symbol) {
  if (!painter.isActive()) return;
  const char32_t ch = SymbolCharacter(symbol);
  if (ch != 0 && !font.FamilyWith(ch).isEmpty() && GlyphFitsCell(font, ch)) {
    PaintText(painter, mode, at, font, colour, std::u32string_view(&ch, 1));
    return;
  }
  const double width = std::lround(font.HorizontalEm());
  const double height = std::lround(font.CellHeight());
  const QPainterPath outline = ComposeSymbol(symbol, font, width, height);
  painter.save();
  Prepare(painter, mode, colour);
  painter.setTransform(CellToDevice(at, font));
  painter.fillPath(outline, QBrush(colour));
  painter.restore();
}

}  // namespace platform
