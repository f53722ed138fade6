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
  /// Fills a rectangle with a colour, whatever the drawing state (erasing before paint).
  void Fill(const Rect& rect, Colour colour);
  /// Returns the drawing state to a fresh device context's: copy-pen, no clip, a black
  /// one-pixel pen, a white brush, black text in the stock font, in exact pixels.
  void ResetState();

  /// The Qt image; defined inside platform/ui only (BackingStoreImpl_p.h).
  struct Impl;

 private:
  friend Impl& ImplOf(const BackingStore& store);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
