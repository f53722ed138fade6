// The light grey square where the page view's two rulers meet.
#pragma once

#include "platform/ui/TWindow.h"

class RulerCorner : public platform::TWindow {
 public:
  explicit RulerCorner(platform::TWindow* parent);
  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override;
};
