// A drawing device drawn by Qt's painter: the common base of the raster and the PDF device.
#pragma once

#include <memory>

#include "platform/draw/DrawDevice.h"

namespace platform {

class PainterEngine;

/// How a painter device turns pixels into output. A raster surface sets pixels exactly and
/// applies raster operations to them; a vector surface (PDF) draws shapes whose edges lie
/// on the pixel grid and, having no destination pixels to combine with, draws a raster
/// operation's result on white paper, leaving out what would leave the paper unchanged.
enum class PaintSurface { Raster, Vector };

class PainterDevice : public DrawDevice {
 public:
  ~PainterDevice() override;

  void SetPen(const Pen& pen) override;
  void SetBrush(const Brush& brush) override;
  void SetRop2(Rop2 rop) override;
  void SetClipRect(const Rect& rect) override;
  void ClearClip() override;

  void Line(Point from, Point to) override;
  void Rectangle(const Rect& rect) override;
  void FillRect(const Rect& rect, const Brush& brush) override;
  void Ellipse(const Rect& box) override;
  void PolyPolygon(std::span<const Point> points, std::span<const int> counts) override;

  void SelectFont(const Font* font) override;
  void SetTextColor(Colour colour) override;
  void SetSmoothText(bool on) override;
  void TextOut(Point at, std::string_view big5Text) override;
  Size GetTextExtent(std::string_view big5Text) override;
  void NumberedSymbolOut(Point at, const NumberedSymbol& symbol) override;
  void UnicodeTextOut(Point at, std::u32string_view text) override;
  void DrawBitmap(Point at, const Bitmap& bitmap) override;
  void StretchBitmap(const Rect& dest, const Bitmap& bitmap) override;

 protected:
  explicit PainterDevice(PaintSurface surface);
  PainterEngine& Engine() { return *engine_; }
  /// Paints the text the engine still gathers, before the device's pixels are read.
  void PaintPendingText() const;
  const PainterEngine& Engine() const { return *engine_; }

 private:
  std::unique_ptr<PainterEngine> engine_;
};

}  // namespace platform
