// The ruler's scale, labels and mouse mark.
#include "editor/ui/RulerWindow.h"

#include <string>

#include "editor/RulerTickPlan.h"
#include "platform/ui/TClientDC.h"
#include "render/BaseGDI.h"
#include "render/FontTables.h"

namespace {

// Draws a ruler whose ticks follow the view's scale and origin, with a mark that follows the
// mouse. SetTranslator takes over the view's mapping and asks for a repaint, Paint draws
// background, ticks and mark, and MoveMark shifts the mark without a repaint. The mark is drawn by
// inverting pixels, so drawing it again at the same place erases it; the stored position must
// therefore match what is on the screen.
constexpr int kInvertRop = 6;  // R2_NOT
constexpr int kNoMark = -1;

}  // namespace

RulerWindow::RulerWindow(platform::TWindow* parent, bool isHorizontal)
    : TWindow(parent, nullptr), CmDotTranslator(-1, -1, 1.0f, 1.0f), horizontal(isHorizontal) {
  Attr.Style = platform::WS_CHILD | platform::WS_VISIBLE;
}

void RulerWindow::SetTranslator(const CmDotTranslator& translator) {
  float oldX, oldY, newX, newY;
  GetScale(oldX, oldY);
  translator.GetScale(newX, newY);
  int oldOriginX, oldOriginY, newOriginX, newOriginY;
  GetOrigin(oldOriginX, oldOriginY);
  translator.GetOrigin(newOriginX, newOriginY);
  // Compared before CopyFrom overwrites the old values. The copy is made even when this axis is
  // unchanged, so the other axis stays current too.
  const bool changed = horizontal ? (oldX != newX || oldOriginX != newOriginX)
                                  : (oldY != newY || oldOriginY != newOriginY);
  CopyFrom(translator);
  if (changed && IsWindow()) Invalidate(true);
}

void RulerWindow::MoveMark(int position) {
  if (position == mark || !IsWindow()) return;
  platform::TClientDC dc(*this);
  BaseGDI gdi(&dc.Device(), 0, 0);
  gdi.SetROP2(kInvertRop);
  DrawMark(gdi, position);
  // The second inversion removes the old mark; at kNoMark there is none to remove.
  if (mark != kNoMark) DrawMark(gdi, mark);
  mark = position;
}

void RulerWindow::DrawMark(BaseGDI& gdi, int position) {
  const platform::Rect client = GetClientRect();
  if (horizontal) {
    gdi.Line(position, client.top + 2, position, client.bottom - 3);
  } else {
    gdi.Line(client.left + 2, position, client.right - 3, position);
  }
}

void RulerWindow::Paint(platform::DrawDevice& dc, bool /*erase*/, const platform::Rect& /*rect*/) {
  ++paintCount;
  const platform::Rect client = GetClientRect();
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  dc.FillRect(client, {platform::BrushStyle::Solid, kBackground, kBackground, {}});
  BaseGDI gdi(&dc, 0, 0);
  gdi.SetColor(0);
  gdi.FrameRect(0, 0, width - 1, height - 1);
  DrawTicks(gdi, width, height);
  // Set after the ticks, which need plain drawing. The mark goes onto the fresh background
  // inverted, so the next MoveMark can erase it.
  gdi.SetROP2(kInvertRop);
  DrawMark(gdi, mark);
}

void RulerWindow::DrawTicks(BaseGDI& gdi, int width, int height) {
  float scaleX, scaleY;
  GetScale(scaleX, scaleY);
  int originX, originY;
  GetOrigin(originX, originY);
  const RulerTickPlan plan =
      horizontal ? PlanRulerTicks(originX, width, scaleX, height, GetSystemFontHeight())
                 : PlanRulerTicks(originY, height, scaleY, width, GetSystemFontHeight());
  gdi.SelectSystemFont();
  for (const RulerTick& tick : plan.ticks) {
    // A hundred position units make one labelled step: position 300 gives "3".
    const std::string label = std::to_string(tick.position / 100);
    if (horizontal) {
      const int x = ToDeviceX(tick.position);
      gdi.Line(x, height - tick.length, x, height - 1);
      if (tick.label) gdi.TextOut(x + 1, 0, label);
    } else {
      const int y = ToDeviceY(tick.position);
      gdi.Line(width - tick.length, y, width - 1, y);
      if (tick.label) gdi.TextOut(1, y, label);
    }
  }
}
