// The corner between the rulers: nothing but the rulers' grey.
#include "editor/ui/RulerCorner.h"

#include "editor/ui/RulerWindow.h"

RulerCorner::RulerCorner(platform::TWindow* parent) : TWindow(parent, nullptr) {
  Attr.Style = platform::WS_CHILD | platform::WS_VISIBLE;
}

void RulerCorner::Paint(platform::DrawDevice& dc, bool /*erase*/, const platform::Rect& rect) {
  dc.FillRect(
      rect, {platform::BrushStyle::Solid, RulerWindow::kBackground, RulerWindow::kBackground, {}});
}
