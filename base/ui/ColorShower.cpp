// The colour swatch, drawn through the drawing interface.
#include "base/ui/ColorShower.h"

#include "render/GDI.h"

ColorShower::ColorShower(platform::TWindow* parent, int resourceId, std::uint32_t color)
    : platform::TControl(parent, resourceId), color(color) {}

void ColorShower::SetColor(std::uint32_t newColor) {
  color = newColor;
  if (IsWindow()) Invalidate();
}

void ColorShower::Paint(platform::DrawDevice& dc, bool, const platform::Rect&) {
  const platform::Rect client = GetClientRect();
  GDI gdi(&dc, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
  gdi.SetClipRect(client.left, client.top, client.right - 1, client.bottom - 1);
  gdi.SetColor(color);
  gdi.FillRectangle(client.left + 1, client.top + 1, client.right - 2, client.bottom - 2);
  gdi.SetColor(0);
  gdi.FrameRect(client.left, client.top, client.right - 1, client.bottom - 1);
}
