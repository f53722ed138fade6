// Internal to platform/draw (includes Qt; the system's code never includes it): the drawing
// state and primitives of a painter device, done with QPainter and Windows' pixel rules.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSize>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/draw/DrawTypes.h"
#include "platform/draw/FontPainter_p.h"
#include "platform/draw/GlyphLine_p.h"
#include "platform/draw/PainterDevice.h"

class QPaintDevice;

namespace platform {

class BitmapReader;
class Font;

class PainterEngine {
 public:
  explicit PainterEngine(PaintSurface surface);
  ~PainterEngine();
  PainterEngine(const PainterEngine&) = delete;
  PainterEngine& operator=(const PainterEngine&) = delete;

  /// Starts painting on `device` and starts drawing; false when Qt cannot paint on it.
  [[nodiscard]] bool Begin(QPaintDevice* device);
  /// Ends painting (a PDF writer finishes its file here).
  void End();
  /// While off, primitives draw nothing (between the pages of a document).
  void SetDrawing(bool on);
  /// Whether exact text on a raster surface waits, as on a vector one, to be painted with the
  /// rest of its line. Only for a device that paints the text waiting (Flush) before anything
  /// reads its pixels.
  void GatherRasterText(bool on) { gatherRasterText_ = on; }
  /// Paints the text gathered so far.
  void Flush() { PaintGlyphLine(); }
  /// Sets the clip on the painter again (a new page starts without it).
  void ReapplyClip();

  void SetPen(const Pen& pen);
  void SetBrush(const Brush& brush) { brush_ = brush; }
  void SetRop2(Rop2 rop);
  void SetClipRect(const Rect& rect);
  void ClearClip();

  void Line(Point from, Point to);
  void Rectangle(const Rect& rect);
  void FillRect(const Rect& rect, const Brush& brush);
  void Ellipse(const Rect& box);
  void PolyPolygon(std::span<const Point> points, std::span<const int> counts);

  void SelectFont(const Font* font) { font_ = font; }
  void SetTextColor(Colour colour) { textColour_ = colour; }
  void SetSmoothText(bool on) { smoothText_ = on; }
  void TextOut(Point at, std::string_view big5Text);
  Size GetTextExtent(std::string_view big5Text) const;
  void NumberedSymbolOut(Point at, const NumberedSymbol& symbol);
  void UnicodeTextOut(Point at, std::u32string_view text);

  void DrawBitmap(Point at, const Bitmap& bitmap);
  void StretchBitmap(const Rect& dest, const Bitmap& bitmap);

 private:
  enum class Mix { Rop, Copy };

  /// What a brush paints: `back` first, then `fore` (either may be no brush). A vector
  /// surface draws a pattern's background and its set bits as two layers; a raster one
  /// draws a pattern as one tile, so that a raster operation meets each pixel once.
  struct Fill {
    QBrush back;
    QBrush fore;
  };

  bool Ready() const;
  /// Paints the text gathered: before anything else is drawn over it, the clip changes, the
  /// page ends or the pixels are read.
  void PaintGlyphLine();
  /// Whether text in `mode` is gathered into lines.
  bool Gathers(GlyphMode mode) const;
  QSize Extent() const;
  /// The device's area within the clip.
  Rect Shown() const;
  GlyphMode Glyphs() const;
  void UseMix(Mix mix);
  std::optional<QColor> Ink(Colour colour, Mix mix) const;
  static Fill SolidFill(const std::optional<QColor>& ink);
  Fill MakeFill(const Brush& brush, Mix mix) const;
  static QBrush VectorPatternBits(const std::array<std::uint8_t, 8>& pattern,
                                  const std::optional<QColor>& ink);
  QPen StrokePen(const QColor& ink) const;
  bool ThinPen() const { return pen_.width <= 1; }

  void ThinLine(Point from, Point to, const QColor& ink);
  void RasterThinLine(Point from, Point to, const QColor& ink);
  void VectorThinLine(Point from, Point to, const QColor& ink);
  void WideLine(Point from, Point to, const QColor& ink);
  void FillBox(const Rect& rect, const Fill& fill);
  void RasterFillBox(const Rect& rect, const Fill& fill);
  void FillShape(const QPainterPath& path, const Fill& fill);
  void FrameRect(const Rect& outer, const Rect& inner, const QColor& ink);
  void RasterEllipse(const Rect& box);
  void VectorEllipse(const Rect& box);
  std::optional<std::pair<int, int>> EllipseRow(const Rect& box, double grow, int y) const;
  void RasterBitmap(const Rect& dest, const BitmapReader& reader);
  void VectorBitmap(const Rect& dest, const BitmapReader& reader);

  PaintSurface surface_;
  QPainter painter_;
  bool drawing_ = false;
  Pen pen_;
  Brush brush_;
  Rop2 rop_ = Rop2::CopyPen;
  std::optional<Rect> clip_;
  const Font* font_ = nullptr;
  Colour textColour_ = 0;
  bool smoothText_ = false;
  bool gatherRasterText_ = false;
  GlyphLine glyphLine_;
};

}  // namespace platform
