// The page view's construction, focus, size, minimum size and mouse input.
#include "editor/ui/PrintWindow.h"

#include <algorithm>

#include "editor/ui/HorizonalRuler.h"
#include "editor/ui/VerticalRuler.h"
#include "render/FontTables.h"
#include "render/PrintGDI.h"

namespace {

/// The smallest view is this many system-font lines either way.
constexpr int kMinimumLines = 12;

}  // namespace

// Sets zoom, rulers and message responses; the minimum size and first repaint wait for
// SetupWindow, which needs a real window.
PrintWindow::PrintWindow(platform::TWindow* parent, const char* title)
    : BaseWindow(parent, title), CmDotTranslator(0, 0, 1.0f, 1.0f) {
  using namespace platform;
  Attr.Style = kStyle;
  ApplyZoom(PageViewport::kWholePage);
  ShowRulers(true);
  Responses.AddMessage(WM_SIZE, [this](const TMessage&) { UpdateView(); });
  Responses.AddMessage(WM_HSCROLL, [this](const TMessage& msg) {
    EvScroll(PageViewport::kHorizontal, static_cast<unsigned>(msg.WParam));
  });
  Responses.AddMessage(WM_VSCROLL, [this](const TMessage& msg) {
    EvScroll(PageViewport::kVertical, static_cast<unsigned>(msg.WParam));
  });
  // The base window's focus handling (which drops a half-typed character and runs the
  // platform's own) stays, around the cursor box's.
  auto baseKill = Responses.FindMessage(WM_KILLFOCUS);
  // On losing the focus the box is hidden before the base handling; on gaining it, the box returns
  // after it.
  Responses.AddMessage(WM_KILLFOCUS, [this, baseKill](const TMessage& msg) {
    EvKillFocus();
    if (baseKill) baseKill(msg);
  });
  auto baseSet = Responses.FindMessage(WM_SETFOCUS);
  Responses.AddMessage(WM_SETFOCUS, [this, baseSet](const TMessage& msg) {
    if (baseSet) baseSet(msg);
    EvSetFocus();
  });
}

// Frees the printer of a run that EndPrint has not ended; EndPrint nulls the pointer, so nothing
// is deleted twice.
PrintWindow::~PrintWindow() {
  delete printGdi;
  printGdi = nullptr;
}

// Each blink tick flips the box according to its drawn bit; other timers get the base handling
// alone.
void PrintWindow::TimerExpired(int id) {
  BaseWindow::TimerExpired(id);
  if (id != kBlinkTimer) return;
  if (viewFlags & kCursorBoxDrawn) {
    EraseCursorBox();
  } else {
    RestoreCursorBox();
  }
}

void PrintWindow::SetupWindow() {
  BaseWindow::SetupWindow();
  if (!IsWindow()) return;
  // A system font 16 pixels high gives a least size of 192 either way.
  const int least = kMinimumLines * GetSystemFontHeight();
  SetMinimumTrackingSize(least, least);
  UpdateView();
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

// Rulers that exist as windows push the origin in: a client area 800 wide with a vertical ruler 20
// wide gives x 20 and width 780. Just the differences of the ruler's window rectangle are used, so
// its position does not matter.
void PrintWindow::GetClientArea(int& x, int& y, int& width, int& height) {
  const platform::Rect client = GetClientRect();
  x = client.left;
  y = client.top;
  if (verticalRuler != nullptr && verticalRuler->IsWindow()) {
    const platform::Rect ruler = verticalRuler->GetWindowRect();
    x += ruler.right - ruler.left;
  }
  if (horizontalRuler != nullptr && horizontalRuler->IsWindow()) {
    const platform::Rect ruler = horizontalRuler->GetWindowRect();
    y += ruler.bottom - ruler.top;
  }
  // A window smaller than its rulers yields 0, never a negative size.
  width = std::max(0, client.right - x);
  height = std::max(0, client.bottom - y);
}

// Marks and cross-hair follow every message passed in; the focus is taken on a left or right press
// alone.
void PrintWindow::MouseInput(unsigned message, int x, int y, unsigned /*keyState*/) {
  if (message == platform::WM_LBUTTONDOWN || message == platform::WM_RBUTTONDOWN) SetFocus();
  if (horizontalRuler != nullptr) horizontalRuler->MoveMark(x);
  if (verticalRuler != nullptr) verticalRuler->MoveMark(y);
  MoveCrossHair(x, y);
}

void PrintWindow::Activated() {}

void PrintWindow::SetViewFlag(unsigned flag, bool on) {
  viewFlags = on ? viewFlags | flag : viewFlags & ~flag;
}

// The away bit is set only if the box was on, so a box that was already off does not appear when
// the focus returns.
void PrintWindow::EvKillFocus() {
  if ((viewFlags & kCursorBoxOn) == 0) return;
  viewFlags |= kCursorBoxAway;
  HideCursorBox();
}

void PrintWindow::EvSetFocus() {
  if ((viewFlags & kCursorBoxAway) == 0) return;
  viewFlags &= ~kCursorBoxAway;
  ShowCursorBox();
}
