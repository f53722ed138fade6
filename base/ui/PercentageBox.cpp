// The percentage bar, drawn through the drawing interface.
#include "base/ui/PercentageBox.h"

#include <algorithm>
#include <string>

#include "render/GDI.h"

namespace {

constexpr GDI::Colour kBlack = 0x000000;
constexpr GDI::Colour kBlue = 0xFF0000;
constexpr GDI::Colour kRed = 0x0000FF;

}  // namespace

PercentageBox::PercentageBox(platform::TWindow* parent, int resourceId)
    : platform::TStatic(parent, resourceId) {}

void PercentageBox::SetPercent(int value) {
  value = std::clamp(value, 0, 100);
  if (value == percent) return;
  percent = value;
  if (!IsWindow()) return;
  Invalidate();
  UpdateWindow();
}

void PercentageBox::Paint(platform::DrawDevice& dc, bool, const platform::Rect&) {
  const platform::Rect client = GetClientRect();
  const int width = client.right;
  const int height = client.bottom;
  GDI gdi(&dc, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
  gdi.SetColor(kBlack);
  gdi.FrameRect(0, 0, width - 1, height - 1);
  const int inner = width - 2;
  const int bar = inner * percent / 100;
  if (bar > 0) {
    gdi.SetColor(kBlue);
    gdi.FillRectangle(1, 1, bar, height - 2);
  }
  if (bar < inner) {
    gdi.SetColor(GDI::kWhite);
    gdi.FillRectangle(bar + 1, 1, width - 2, height - 2);
  }
  const std::string text = std::to_string(percent) + "%";
  int textWidth = 0;
  int textHeight = 0;
  gdi.GetTextExtent(text, textWidth, textHeight);
  gdi.SetColor(kRed);
  gdi.TextOut((width - textWidth) / 2, (height - textHeight) / 2, text);
}
