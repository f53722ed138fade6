// A drawing device that draws nothing and writes each call as a line of text, for tests of
// drawing code.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/DrawDevice.h"

namespace platform {

/// Every call, queries included, adds one line, for instance "pen dot 1 0x0000FF",
/// "brush pattern 0x000000 0xFFFFFF 80 00 00 00 08 00 00 00", "rop2 xorpen",
/// "clip 0 0 10 10", "line 0 0 10 5", "polypolygon 0 0 4 0 4 4 | 8 8 9 9 9 8" or
/// "text 3 4 \"A\\xA4\\xA4\"". Colours are 0x00BBGGRR in hexadecimal; text bytes other than
/// printable ASCII are written as \xNN.
class RecordingDevice final : public DrawDevice {
 public:
  explicit RecordingDevice(const DeviceCaps& caps = {});

  DeviceCaps Caps() const override { return caps_; }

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

  /// "font stock", or "font" with height, width, escapement, weight, italic (0 or 1),
  /// character set, pitch and family in hexadecimal, and the face.
  void SelectFont(const Font* font) override;
  void SetTextColor(Colour colour) override;
  void TextOut(Point at, std::string_view big5Text) override;
  /// Measures every text as empty (0 x 0).
  Size GetTextExtent(std::string_view big5Text) override;
  /// "symbol 3 4 circled digits 12".
  void NumberedSymbolOut(Point at, const NumberedSymbol& symbol) override;
  /// "unicode 3 4 U+3041 U+30A1": the point and each character.
  void UnicodeTextOut(Point at, std::u32string_view text) override;
  /// "bitmap 1 2 32x16 8bpp": the point, the bitmap's size and depth.
  void DrawBitmap(Point at, const Bitmap& bitmap) override;
  /// "stretchbitmap 0 0 64 32 32x16 8bpp": the rectangle, the bitmap's size and depth.
  void StretchBitmap(const Rect& dest, const Bitmap& bitmap) override;

  const std::vector<std::string>& Lines() const { return lines_; }
  /// All lines, each ended by '\n'.
  std::string Text() const;
  void Clear() { lines_.clear(); }

 private:
  void Add(std::string line) { lines_.push_back(std::move(line)); }

  DeviceCaps caps_;
  std::vector<std::string> lines_;
};

}  // namespace platform
