// The backing store of a drawn window: an image of its client area that painting draws into
// through the drawing device, and that the screen shows. On a screen of a device pixel ratio
// above 1 the image holds that many pixels to each of the window's: drawing keeps to the
// window's pixels (a one-pixel line covers one window pixel), while text and the edges of
// shapes are drawn at the screen's full resolution.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/draw/PainterDevice.h"

namespace platform {

class BackingStore final : public PainterDevice {
 public:
  /// An empty store (no pixels) until Resize.
  BackingStore();
  ~BackingStore() override;

  /// The size in the window's pixels.
  DeviceCaps Caps() const override;
  /// Screen pixels to a window pixel across (1 unless the screen's ratio is higher).
  double PixelRatio() const;

  /// The window pixel as a colour 0x00BBGGRR (its top-left screen pixel); kInvalidColour
  /// outside the image.
  Colour GetPixel(int x, int y) const;

  /// Gives the store a new size in window pixels, held at `pixelRatio` screen pixels to
  /// each: the pixels inside both sizes stay, new ones take `background`.
  void Resize(int width, int height, Colour background, double pixelRatio = 1);
  /// As Resize, for a window that erases and paints the whole store before it is shown:
  /// no pixel is kept or filled, which on a window of megabytes costs more than its paint.
  void ResizeForRepaint(int width, int height, Colour background, double pixelRatio = 1);
  /// Fills a rectangle with a colour, whatever the drawing state (erasing before paint).
  void Fill(const Rect& rect, Colour colour);
  /// Returns the drawing state to a fresh device context's: copy-pen, no clip, a black
  /// one-pixel pen, a white brush, black text in the stock font, in exact pixels.
  void ResetState();

  /// The area drawn since the last call, in window pixels, then forgotten: what a drawing
  /// outside painting must show. A little wider than the shapes drawn; text counts as its
  /// clip, or the whole store without one. Empty when nothing was drawn.
  Rect TakeDrawnArea();

  // The drawing calls, each widening the area drawn.
  void SetPen(const Pen& pen) override;
  void SetClipRect(const Rect& rect) override;
  void ClearClip() override;
  void Line(Point from, Point to) override;
  void Rectangle(const Rect& rect) override;
  void FillRect(const Rect& rect, const Brush& brush) override;
  void Ellipse(const Rect& box) override;
  void PolyPolygon(std::span<const Point> points, std::span<const int> counts) override;
  void TextOut(Point at, std::string_view big5Text) override;
  void NumberedSymbolOut(Point at, const NumberedSymbol& symbol) override;
  void UnicodeTextOut(Point at, std::u32string_view text) override;
  void DrawBitmap(Point at, const Bitmap& bitmap) override;
  void StretchBitmap(const Rect& dest, const Bitmap& bitmap) override;

  /// The Qt image; defined inside platform/ui only (BackingStoreImpl_p.h).
  struct Impl;

 private:
  friend Impl& ImplOf(const BackingStore& store);
  /// Widens the area drawn by `rect` and the pen's reach around it.
  void Drew(const Rect& rect);
  /// Widens it by the clip, or the whole store (text, whose extent the store does not know).
  void DrewAnywhere();
  /// Gives the store a new image of the size, its pixels as they come, the painter ended;
  /// the image it had waits in Impl::previous. False when the size and the ratio stay.
  bool Reshape(int width, int height, double pixelRatio);
  /// The painter on the image, when there is one.
  void BeginPainting();

  std::unique_ptr<Impl> impl_;
  Rect drawn_{};
  Rect clip_{};
  bool clipped_ = false;
  int penReach_ = 2;
};

}  // namespace platform
