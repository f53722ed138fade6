// The page view's page size, zoom and scrolling: the viewport's arithmetic put on the window,
// its scroll bars and rulers, and the layout cache shared by every view of the program.
#include "editor/ui/PrintWindow.h"

#include "editor/ui/HorizonalRuler.h"
#include "editor/ui/RulerCorner.h"
#include "editor/ui/VerticalRuler.h"
#include "platform/StateReset.h"
#include "render/FontTables.h"

namespace {

/// What the last UpdateView that changed anything saw, and how deep layouts are nested: a
/// layout resizes the window, whose size message updates the view, which lays out again.
struct LayoutCache {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  float scaleX = 0.0f;
  float scaleY = 0.0f;
  int visibleRight = 0;
  int visibleBottom = 0;
  int nesting = 0;
  bool operator==(const LayoutCache&) const = default;
};

LayoutCache gLayoutCache;

// The constant exists for its initialiser, which registers the reset at program start. The reset
// also zeroes the nesting count, so it must not run inside a layout, whose decrement would then
// leave -1.
[[maybe_unused]] const bool kPrintWindowZoomResetRegistered =
    platform::RegisterStateReset("page view layout cache", [] { gLayoutCache = {}; });

/// Layouts and updates call each other at most this deep.
constexpr int kMaxNesting = 2;

// One and a half system font heights, a half pixel rounded up: a height of 15 gives 46 / 2 = 23,
// and 16 gives 49 / 2 = 24.
int RulerThickness() { return (3 * GetSystemFontHeight() + 1) / 2; }

}  // namespace

void PrintWindow::SyncArea() {
  int dpiX, dpiY;
  GetScreenDPI(dpiX, dpiY);
  viewport.SetScreenDpi(dpiX, dpiY);
  int x, y, width, height;
  GetClientArea(x, y, width, height);
  viewport.SetArea(width, height);
}

// The viewport does the arithmetic, but painting and the rulers convert through the window's own
// translator, so this has to follow a change of zoom or origin. The copy comes first because the
// rulers and the input method rectangle are set from it.
void PrintWindow::PublishTranslator() {
  CopyFrom(viewport.Translator());
  if (horizontalRuler != nullptr) horizontalRuler->SetTranslator(*this);
  if (verticalRuler != nullptr) verticalRuler->SetTranslator(*this);
  PlaceInputMethod();  // the cursor box moved on the screen with the page
}

void PrintWindow::SetBarPositions() {
  int x0, y0, x1, y1;
  viewport.GetVisibleArea(x0, y0, x1, y1);
  if (viewFlags & kHorizontalBar) SetScrollPos(platform::SB_HORZ, x0);
  if (viewFlags & kVerticalBar) SetScrollPos(platform::SB_VERT, y0);
}

void PrintWindow::SetPaper(int code, int width, int height, int orientation) {
  SyncArea();
  if (!viewport.SetPaper(code, width, height, orientation)) return;
  InvalidatePage(0, 0, kWholeView, kWholeView);
  // In whole-page mode the zoom depends on the page size and is worked out again; SetZoomMode also
  // does the steps below.
  if (viewport.GetZoomMode() == PageViewport::kWholePage) {
    SetZoomMode(PageViewport::kWholePage);
    return;
  }
  PublishTranslator();
  SetBarPositions();
  UpdateView();
}

void PrintWindow::GetPageSize(int& width, int& height) const {
  viewport.GetPageSize(width, height);
}

void PrintWindow::GetPageSetup(int& code, int& width, int& height, int& orientation) const {
  viewport.GetPageSetup(code, width, height, orientation);
}

void PrintWindow::InvalidatePage(int x1, int y1, int x2, int y2) {
  if (!IsWindow()) return;
  ViewRect pixels;
  if (!viewport.InvalidPixels(x1, y1, x2, y2, pixels)) return;
  int x, y, width, height;
  GetClientArea(x, y, width, height);
  // The viewport counts pixels from the client area's corner, the window from its own: with the
  // area at 24,24 a left edge of 10 becomes 34.
  InvalidateRect({pixels.left + x, pixels.top + y, pixels.right + x, pixels.bottom + y}, true);
}

// The part of a zoom change that leaves out UpdateView, because UpdateView itself calls it in
// whole-page mode and the two would otherwise recurse without end.
void PrintWindow::ApplyZoom(int mode) {
  SyncArea();
  viewport.ApplyZoom(mode);
  PublishTranslator();
  SetBarPositions();
}

void PrintWindow::SetZoomMode(int mode) {
  ApplyZoom(mode);
  UpdateView();
}

void PrintWindow::ZoomToRect(int x1, int y1, int x2, int y2) {
  SyncArea();
  if (!viewport.ZoomToRect(x1, y1, x2, y2)) return;
  PublishTranslator();
  SetBarPositions();
  UpdateView();
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

void PrintWindow::ScrollTo(int x, int y) {
  if (!viewport.ScrollTo(x, y)) return;
  PublishTranslator();
  SetBarPositions();
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

void PrintWindow::GetVisibleArea(int& x0, int& y0, int& x1, int& y1) const {
  viewport.GetVisibleArea(x0, y0, x1, y1);
}

// Brings zoom, bars and rulers in line with the window's size and repaints only if the result
// differs from the cached one. A change the cache has no field for, such as the grid, needs its
// own InvalidatePage.
void PrintWindow::UpdateView() {
  if (!IsWindow()) return;
  float scaleX, scaleY;
  viewport.Translator().GetScale(scaleX, scaleY);
  SyncArea();
  if (viewport.GetZoomMode() == PageViewport::kWholePage) {
    ApplyZoom(PageViewport::kWholePage);
  } else {
    viewport.UpdateExtent();
    PublishTranslator();
  }
  // The test precedes the increment: layouts start at nesting 0, 1 and 2, and an update inside the
  // third returns here with the viewport synchronised but no repaint asked for.
  if (gLayoutCache.nesting > kMaxNesting) return;
  ++gLayoutCache.nesting;
  LayoutScrollBarsAndRulers();
  --gLayoutCache.nesting;

  // Copied after the layout, since nested updates may have rewritten the cache. The copy carries
  // the nesting count over, which the assignment below would otherwise reset under an outer
  // layout.
  LayoutCache seen = gLayoutCache;
  GetClientArea(seen.x, seen.y, seen.width, seen.height);
  seen.scaleX = scaleX;
  seen.scaleY = scaleY;
  int x0, y0;
  GetVisibleArea(x0, y0, seen.visibleRight, seen.visibleBottom);
  if (seen == gLayoutCache) return;
  gLayoutCache = seen;
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

// The order matters: bars change the client area the rulers are placed in, and the corner box
// depends on which rulers exist. UpdateView then runs on the resulting area and re-enters this
// method until the nesting limit stops it; the scroll ranges are set after that, from the settled
// viewport.
void PrintWindow::LayoutScrollBarsAndRulers() {
  if (!IsWindow()) return;
  int x0, y0, x1, y1;
  viewport.GetVisibleArea(x0, y0, x1, y1);
  ScrollTo(x0, y0);
  LayoutBar(PageViewport::kHorizontal);
  LayoutBar(PageViewport::kVertical);
  LayoutRulers();
  LayoutCornerBox();
  UpdateView();
  for (const auto axis : {PageViewport::kHorizontal, PageViewport::kVertical}) {
    const unsigned flag = axis == PageViewport::kHorizontal ? kHorizontalBar : kVerticalBar;
    if ((viewFlags & flag) == 0) continue;
    const ScrollRange range = viewport.Range(axis);
    const int bar = axis == PageViewport::kHorizontal ? platform::SB_HORZ : platform::SB_VERT;
    SetScrollRange(bar, range.min, range.max);
    SetScrollPos(bar, range.pos);
  }
}

// Adding or removing a bar changes the client area: a resize by one pixel and back lets the
// window lay itself out again at once, so the size message updates the view.
void PrintWindow::LayoutBar(int axis) {
  const bool horizontal = axis == PageViewport::kHorizontal;
  const unsigned flag = horizontal ? kHorizontalBar : kVerticalBar;
  const unsigned style = horizontal ? platform::WS_HSCROLL : platform::WS_VSCROLL;
  const bool needed = viewport.NeedsBar(static_cast<PageViewport::Axis>(axis));
  const bool present = (viewFlags & flag) != 0;
  if (needed == present) return;
  const platform::Rect rect = GetWindowRect();
  SetStyle(needed ? GetStyle() | style : GetStyle() & ~style);
  // Set before the moves: they update the view, which comes back to this method, and the early
  // return above must then find the bar already changed.
  SetViewFlag(flag, needed);
  // Adding a horizontal bar to an 800 by 600 window moves it to 799 by 600 and back; removing one
  // goes through 801.
  const int nudge = needed ? -1 : 1;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  MoveWindow(rect.left, rect.top, width + (horizontal ? nudge : 0),
             height + (horizontal ? 0 : nudge));
  MoveWindow(rect.left, rect.top, width, height);
}

void PrintWindow::LayoutRulers() {
  if ((viewFlags & kRulersShown) == 0) {
    delete horizontalRuler;
    delete verticalRuler;
    horizontalRuler = nullptr;
    verticalRuler = nullptr;
    return;
  }
  // A ruler that cannot be made is left out; the view works without it.
  if (horizontalRuler == nullptr) {
    horizontalRuler = new HorizonalRuler(this);
    if (!horizontalRuler->Create()) {
      delete horizontalRuler;
      horizontalRuler = nullptr;
    }
  }
  if (verticalRuler == nullptr) {
    verticalRuler = new VerticalRuler(this);
    if (!verticalRuler->Create()) {
      delete verticalRuler;
      verticalRuler = nullptr;
    }
  }
  const int r = RulerThickness();
  const platform::Rect client = GetClientRect();
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  if (horizontalRuler != nullptr) {
    horizontalRuler->SetTranslator(*this);
    // The corner is left free only when the other ruler exists: with r at 24 and a client width of
    // 800, the ruler starts at 24 and is 776 wide, or takes all 800 alone.
    const int left = verticalRuler != nullptr ? r : 0;
    horizontalRuler->MoveWindow(client.left + left, client.top, width - left, r);
  }
  if (verticalRuler != nullptr) {
    verticalRuler->SetTranslator(*this);
    const int top = horizontalRuler != nullptr ? r : 0;
    verticalRuler->MoveWindow(client.left, client.top + top, r, height - top);
  }
}

// Must run after LayoutRulers: the corner is left uncovered only when both rulers were made, so
// the box goes as soon as one is missing.
void PrintWindow::LayoutCornerBox() {
  if (horizontalRuler == nullptr || verticalRuler == nullptr) {
    delete cornerBox;
    cornerBox = nullptr;
    return;
  }
  if (cornerBox == nullptr) {
    cornerBox = new RulerCorner(this);
    if (!cornerBox->Create()) {
      delete cornerBox;
      cornerBox = nullptr;
      return;
    }
  }
  const platform::Rect client = GetClientRect();
  const int r = RulerThickness();
  cornerBox->MoveWindow(client.left, client.top, r, r);
}

void PrintWindow::EvScroll(int axis, unsigned wParam) {
  const bool horizontal = axis == PageViewport::kHorizontal;
  if ((viewFlags & (horizontal ? kHorizontalBar : kVerticalBar)) == 0) return;
  const auto which = static_cast<PageViewport::Axis>(axis);
  const int code = static_cast<int>(wParam & 0xFFFF);
  // The low word holds the scroll code, the high word the thumb position: 0x01F40005 gives code 5
  // and thumb 500. Sixteen bits limit the thumb to 65535.
  const int thumb = static_cast<int>(wParam >> 16 & 0xFFFF);
  const int pos = viewport.ScrollTarget(which, code, thumb, GetSystemFontHeight());
  // Set here as well because ScrollTo sets the bars only when the viewport accepts the move.
  SetScrollPos(horizontal ? platform::SB_HORZ : platform::SB_VERT, pos);
  int x0, y0, x1, y1;
  viewport.GetVisibleArea(x0, y0, x1, y1);
  ScrollTo(horizontal ? pos : x0, horizontal ? y0 : pos);
}

void PrintWindow::ShowRulers(bool on) {
  if (IsRulerShown() == on) return;
  SetViewFlag(kRulersShown, on);
  LayoutScrollBarsAndRulers();
}

void PrintWindow::ShowGrid(bool on) {
  if (IsGridShown() == on) return;
  SetViewFlag(kGridShown, on);
  InvalidatePage(0, 0, kWholeView, kWholeView);
}
