// The backing store of a drawn window: an image of its client area that painting draws into
// through the drawing device, and that the screen shows.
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

  DeviceCaps Caps() const override;

  /// The pixel as a colour 0x00BBGGRR; kInvalidColour outside the image.
  Colour GetPixel(int x, int y) const;

  /// Gives the store a new size: the pixels inside both sizes stay, new ones take
  /// `background`.
  void Resize(int width, int height, Colour background);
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
