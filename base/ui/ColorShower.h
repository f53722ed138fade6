// A colour swatch in a dialog: the colour inside a black one-pixel frame.
#pragma once

#include <cstdint>

#include "platform/ui/TControl.h"

class ColorShower : public platform::TControl {
 public:
  /// `color`: a Windows colour, 0x00BBGGRR.
  ColorShower(platform::TWindow* parent, int resourceId, std::uint32_t color);

  /// Stores the colour and repaints the swatch when its window exists.
  void SetColor(std::uint32_t color);
  std::uint32_t GetColor() const { return color; }

  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override;

 private:
  std::uint32_t color;
};
