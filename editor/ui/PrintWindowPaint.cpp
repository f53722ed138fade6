// The page view's painting: the paper, the derived view's content limited to the repainted
// page window, the grid, and the inverted feedback (cursor box, cross-hair, a drag tracker)
// drawn again over the fresh page.
#include "editor/ui/PrintWindow.h"

#include <algorithm>

#include "editor/ui/Puller.h"
#include "platform/ui/TClientDC.h"
#include "render/GDI.h"

namespace {

constexpr int kCopyPen = 13;
constexpr int kInvert = 6;      // R2_NOT
constexpr int kMaskPen = 9;     // R2_MASKPEN
constexpr int kGridStep = 100;  // a centimetre
constexpr BaseGDI::Colour kGridColour = 0xC0C0C0;
/// Beyond every page area: the cross-hair runs across the whole view.
constexpr int kFarPixel = 20000;

}  // namespace

void PrintWindow::SetupScreenGdi(GDI& gdi, platform::DrawDevice* dc) {
  // The page's text shows as it prints, from the faces' outlines and smoothed: small text
  // at the whole-page zoom would otherwise take the faces' coarse embedded bitmaps.
  if (dc != nullptr) dc->SetSmoothText(true);
  gdi.SetDC(dc);
  gdi.CopyFrom(*this);
  int x, y, width, height;
  GetClientArea(x, y, width, height);
  gdi.BaseGDI::SetOrigin(x, y);
  gdi.SetClipRect(0, 0, width - 1, height - 1);
  gdi.SetShowHairlines((viewFlags & kThinLines) != 0);
  gdi.SetMonoLines((viewFlags & kMonoLines) != 0);
  gdi.SetMonoText((viewFlags & kMonoText) != 0);
}

void PrintWindow::Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) {
  ++paintCount;
  GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, kWholeView, kWholeView);
  SetupScreenGdi(gdi, &dc);
  int x, y, width, height;
  GetClientArea(x, y, width, height);
  const ViewRect window =
      viewport.PaintPageWindow({rect.left - x, rect.top - y, rect.right - x, rect.bottom - y});
  gdi.SetPageWindow(window.left, window.top, window.right, window.bottom);
  // The page area's clip would replace the repainted rectangle's: keep to both, so that a
  // repaint changes no pixel outside what was invalid.
  gdi.SetClipRect(std::max(0, rect.left - x), std::max(0, rect.top - y),
                  std::min(width, rect.right - x) - 1, std::min(height, rect.bottom - y) - 1);

  int pageWidth, pageHeight;
  viewport.GetPageSize(pageWidth, pageHeight);
  const int pw = gdi.ToDeviceX(pageWidth);
  const int ph = gdi.ToDeviceY(pageHeight);
  gdi.SetROP2(kCopyPen);
  // A window is cleared to white, the paper's colour: where the rectangle was cleared, the
  // paper is there already, and filling it again is one more pass over most of the window.
  if (!erase) {
    gdi.SetColor(kPaperColour);
    gdi.FillRectangle(0, 0, pw, ph);
  }
  gdi.SetColor(kDeskColour);
  if (pw < width + 2) gdi.FillRectangle(pw + 1, 0, width + 2, ph);
  if (ph < height + 2) gdi.FillRectangle(0, ph + 1, width + 2, height + 2);

  Draw(gdi);

  gdi.SetROP2(kCopyPen);
  gdi.SetPenStyle(BaseGDI::kSolidPen);
  gdi.SetColor(0);
  if (pw > 0) gdi.Line(pw, 0, pw, ph);
  if (ph > 0) gdi.Line(0, ph, pw, ph);
  if (viewFlags & kGridShown) {
    gdi.SetPenStyle(BaseGDI::kDashedPen);
    gdi.SetColor(kGridColour);
    gdi.SetROP2(kMaskPen);
    for (int px = 0; px < pageWidth; px += kGridStep) {
      gdi.Line(gdi.ToDeviceX(px), 0, gdi.ToDeviceX(px), ph);
    }
    for (int py = 0; py < pageHeight; py += kGridStep) {
      gdi.Line(0, gdi.ToDeviceY(py), pw, gdi.ToDeviceY(py));
    }
  }
  if (viewFlags & kCursorBoxDrawn) DrawCursorBox(gdi);
  if (viewFlags & kCrossHairShown) {
    gdi.SetROP2(kInvert);
    gdi.SetPenStyle(BaseGDI::kDottedPen);
    gdi.Line(crossX, 0, crossX, kFarPixel);
    gdi.Line(0, crossY, kFarPixel, crossY);
  }
  if (activePuller != nullptr) activePuller->Draw(gdi, false);
}

void PrintWindow::DrawCursorBox(GDI& gdi) {
  const int x1 = gdi.ToDeviceX(cursorX);
  const int y1 = gdi.ToDeviceY(cursorY);
  const int x2 = gdi.ToDeviceX(cursorX + cursorWidth);
  const int y2 = gdi.ToDeviceY(cursorY + cursorHeight);
  gdi.SetROP2(kInvert);
  gdi.SetPenStyle(BaseGDI::kSolidPen);
  if (cursorShape == 0) {
    gdi.FrameRect(x1, y1, x2, y2);
  } else {
    gdi.FillRectangle(x1, y1, x2, y2);
  }
}

void PrintWindow::XorCursorBox() {
  platform::TClientDC dc(*this);
  GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, kWholeView, kWholeView);
  SetupScreenGdi(gdi, &dc.Device());
  DrawCursorBox(gdi);
}

void PrintWindow::EraseCursorBox() {
  if ((viewFlags & kCursorBoxDrawn) == 0) return;
  viewFlags &= ~kCursorBoxDrawn;
  XorCursorBox();
}

void PrintWindow::RestoreCursorBox() {
  if ((viewFlags & kCursorBoxOn) == 0 || (viewFlags & kCursorBoxDrawn) != 0) return;
  viewFlags |= kCursorBoxDrawn;
  XorCursorBox();
}

void PrintWindow::ShowCursorBox() {
  if (viewFlags & kCursorBoxOn) return;
  viewFlags |= kCursorBoxOn | kCursorBoxDrawn;
  XorCursorBox();
  // Without the timer the box stays on without blinking; the error is left pending.
  (void)SetTimer(kBlinkInterval, kBlinkTimer);
}

void PrintWindow::HideCursorBox() {
  if ((viewFlags & kCursorBoxOn) == 0) return;
  EraseCursorBox();
  viewFlags &= ~kCursorBoxOn;
  KillTimer(kBlinkTimer);
}

void PrintWindow::MoveCursorBox(int x, int y) {
  if (x == cursorX && y == cursorY) return;
  EraseCursorBox();
  cursorX = x;
  cursorY = y;
  RestoreCursorBox();
  PlaceInputMethod();
}

void PrintWindow::SizeCursorBox(int width, int height) {
  if (width == cursorWidth && height == cursorHeight) return;
  EraseCursorBox();
  cursorWidth = width;
  cursorHeight = height;
  RestoreCursorBox();
  PlaceInputMethod();
}

void PrintWindow::PlaceInputMethod() {
  int x, y, width, height;
  GetClientArea(x, y, width, height);
  SetInputMethodRect({x + ToDeviceX(cursorX), y + ToDeviceY(cursorY),
                      x + ToDeviceX(cursorX + cursorWidth), y + ToDeviceY(cursorY + cursorHeight)});
}

void PrintWindow::SetCursorBoxShape(int shape) {
  if (shape == cursorShape) return;
  EraseCursorBox();
  cursorShape = shape;
  RestoreCursorBox();
}

void PrintWindow::XorCrossHairLines(bool vertical, bool horizontal, int x, int y) {
  platform::TClientDC dc(*this);
  GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, kWholeView, kWholeView);
  SetupScreenGdi(gdi, &dc.Device());
  gdi.SetROP2(kInvert);
  gdi.SetPenStyle(BaseGDI::kDottedPen);
  if (vertical) gdi.Line(x, 0, x, kFarPixel);
  if (horizontal) gdi.Line(0, y, kFarPixel, y);
}

void PrintWindow::ShowCrossHair(bool on) {
  if (IsCrossHairShown() == on) return;
  SetViewFlag(kCrossHairShown, on);
  XorCrossHairLines(true, true, crossX, crossY);
}

void PrintWindow::MoveCrossHair(int x, int y) {
  if (!IsCrossHairShown()) return;
  if (x != crossX) {
    XorCrossHairLines(true, false, x, 0);
    XorCrossHairLines(true, false, crossX, 0);
  }
  if (y != crossY) {
    XorCrossHairLines(false, true, 0, y);
    XorCrossHairLines(false, true, 0, crossY);
  }
  crossX = x;
  crossY = y;
}
