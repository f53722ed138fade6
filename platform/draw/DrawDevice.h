// The drawing device under the system's drawing interface: what that interface asks of a
// Windows device context, in device pixels, with Windows' pixel rules.
#pragma once

#include <span>
#include <string_view>

#include "platform/draw/DrawTypes.h"
#include "platform/draw/FontTypes.h"

namespace platform {

class Font;

class DrawDevice {
 public:
  virtual ~DrawDevice() = default;
  DrawDevice(const DrawDevice&) = delete;
  DrawDevice& operator=(const DrawDevice&) = delete;

  virtual DeviceCaps Caps() const = 0;

  // Drawing state: kept until changed (across the pages of a document too).
  /// Pen of lines and outlines.
  virtual void SetPen(const Pen& pen) = 0;
  /// Brush of the insides of rectangles, ellipses and polygons.
  virtual void SetBrush(const Brush& brush) = 0;
  /// Raster operation of pens and brushes; a code outside 1..16 is refused and the previous
  /// one stays. Copy-pen when the device is made.
  virtual void SetRop2(Rop2 rop) = 0;
  /// Clips everything drawn to `rect` (right and bottom outside); an empty rectangle clips
  /// everything away.
  virtual void SetClipRect(const Rect& rect) = 0;
  virtual void ClearClip() = 0;

  // Primitives.
  /// A line in the current pen. A one-pixel line leaves out its last pixel, as Windows does,
  /// so that a polyline lights each pixel once; a wider line has round ends.
  virtual void Line(Point from, Point to) = 0;
  /// Windows' Rectangle: a one-pixel pen frames the pixels from left to right - 1 and top
  /// to bottom - 1 (a wider pen is centred on them) and the brush fills inside the frame;
  /// with the null pen the brush fills left .. right - 2 by top .. bottom - 2. Corners may
  /// come in any order; each pixel is painted once, so XOR drawn twice leaves no trace.
  virtual void Rectangle(const Rect& rect) = 0;
  /// Windows' FillRect: `brush` fills left .. right - 1 by top .. bottom - 1 with no pen and
  /// no raster operation (the pixels are copied). Nothing when right <= left or
  /// bottom <= top. The current brush is not changed.
  virtual void FillRect(const Rect& rect, const Brush& brush) = 0;
  /// Windows' Ellipse: the ellipse in the box of Rectangle, outlined by the pen and filled
  /// by the brush. A dotted outline is drawn solid on a raster device.
  virtual void Ellipse(const Rect& box) = 0;
  /// Closed polygons filled together by the even-odd rule with the brush and outlined by
  /// the pen. `counts` gives the number of points of each polygon, taken from `points` in
  /// order; a polygon of fewer than two points, or counts beyond the points, are left out.
  virtual void PolyPolygon(std::span<const Point> points, std::span<const int> counts) = 0;
  void Polygon(std::span<const Point> points);

  // Text output, in the selected font and the text colour (black when the device is made),
  // whatever the raster operation: Windows draws text without one.
  /// Selects the font of text output; null selects the stock fixed font (Font::StockFixed),
  /// the device's font when it is made. The font must stay alive while it is selected.
  virtual void SelectFont(const Font* font) = 0;
  virtual void SetTextColor(Colour colour) = 0;
  /// Text drawn from the faces' outlines and smoothed, as a printed page shows it, rather
  /// than in exact pixels (which take a face's embedded bitmaps where it has them); off when
  /// the device is made. Only text changes: lines, shapes and bitmaps keep exact pixels.
  /// Devices that draw outlines anyway (PDF, printers, the page recorder) ignore it.
  virtual void SetSmoothText(bool /*on*/) {}
  /// Left-aligned Big5 text with the top-left corner of its first cell at `at`, turned about
  /// that point by the font's escapement.
  virtual void TextOut(Point at, std::string_view big5Text) = 0;
  /// The advances of the text in the selected font by its cell height.
  virtual Size GetTextExtent(std::string_view big5Text) = 0;
  /// A numbered symbol in the cell of a full-width character of the selected font, with the
  /// cell's top-left corner at `at`: for symbols stored as codes that no face carries.
  virtual void NumberedSymbolOut(Point at, const NumberedSymbol& symbol) = 0;
  /// Text given as Unicode characters, drawn as TextOut draws Big5 text: for characters whose
  /// Big5 codes code page 950 puts at private-use points that the faces draw blank.
  virtual void UnicodeTextOut(Point at, std::u32string_view text) = 0;

  // Bitmap output: the pixels are copied whatever the raster operation, within the clip.
  // A bitmap that cannot be read (no size, another depth, rows too short, no rows) draws
  // nothing.
  /// Windows' SetDIBitsToDevice: `bitmap` unscaled with its top-left corner at `at`.
  virtual void DrawBitmap(Point at, const Bitmap& bitmap) = 0;
  /// Windows' StretchDIBits: `bitmap` stretched over `dest` (right and bottom outside), each
  /// device pixel taking the bitmap pixel under its centre, so that pixels stay exact on a
  /// raster device. Nothing for an empty rectangle.
  virtual void StretchBitmap(const Rect& dest, const Bitmap& bitmap) = 0;

 protected:
  DrawDevice() = default;
};

}  // namespace platform
