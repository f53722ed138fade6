// The page view's zoom, scrolling and page rectangles.
#include "editor/PageViewport.h"

#include <algorithm>
#include <cstdint>

#include "render/PaperTable.h"

namespace {

/// Tenths of a millimetre per inch.
constexpr float kUnitsPerInch = 254.0f;

int ClampPageSize(int value) {
  return std::clamp(value, PageViewport::kMinPageSize, PageViewport::kMaxPageSize);
}

}  // namespace

PageViewport::PageViewport() : translator(0, 0, 1.0f, 1.0f) {}

// The right and bottom edges are stored values, as fresh as the last ComputeExtent or ScrollTo.
void PageViewport::GetVisibleArea(int& x0, int& y0, int& x1, int& y1) const {
  translator.GetOrigin(x0, y0);
  x1 = visibleRight;
  y1 = visibleBottom;
}

void PageViewport::GetPageSize(int& width, int& height) const {
  width = pageWidth;
  height = pageHeight;
}

// SetPaper stores the sides swapped for turn 1, so they are swapped back here: a 2100 by 2970
// paper held as 2970 by 2100 is reported as 2100 by 2970.
void PageViewport::GetPageSetup(int& code, int& width, int& height, int& turn) const {
  code = paperCode;
  turn = orientation;
  width = orientation != 0 ? pageHeight : pageWidth;
  height = orientation != 0 ? pageWidth : pageHeight;
}

// Only records the size; the visible edges and a whole-page scale follow at the next UpdateExtent.
void PageViewport::SetArea(int width, int height) {
  areaWidth = std::max(0, width);
  areaHeight = std::max(0, height);
}

void PageViewport::SetScreenDpi(int x, int y) {
  // At least 1, because the resolution is a divisor in ApplyZoom and a zero scale would break
  // ComputeExtent.
  dpiX = std::max(1, x);
  dpiY = std::max(1, y);
}

void PageViewport::ActualScale(float& sx, float& sy) const {
  sx = static_cast<float>(dpiX) / kUnitsPerInch;
  sy = static_cast<float>(dpiY) / kUnitsPerInch;
}

// Truncated like the integer arithmetic of the window code: a fraction of a unit past the
// last whole one is not shown.
void PageViewport::ComputeExtent() {
  float sx, sy;
  translator.GetScale(sx, sy);
  int x0, y0;
  translator.GetOrigin(x0, y0);
  // The last visible pixel is areaWidth - 1. With 801 pixels, a scale of 0.5 and origin 100, the
  // right edge is 100 + 800 / 0.5 = 1700.
  visibleRight = x0 + static_cast<int>(static_cast<float>(areaWidth - 1) / sx);
  visibleBottom = y0 + static_cast<int>(static_cast<float>(areaHeight - 1) / sy);
}

void PageViewport::ApplyZoom(int mode) {
  float sx, sy;
  ActualScale(sx, sy);
  zoomMode = mode;
  int x0, y0;
  translator.GetOrigin(x0, y0);
  if (mode == kWholePage) {
    if (areaWidth > kSmallestFitArea && areaHeight > kSmallestFitArea) {
      // The area is turned into page units and compared with the page. At 96 dpi, 800 by 600
      // pixels are about 2117 by 1588 units; for a 2100 by 2970 page the factors are 1.01 and
      // 0.53, and the smaller one lets both sides fit.
      const float fx = static_cast<float>(areaWidth) * kUnitsPerInch / static_cast<float>(dpiX) /
                       static_cast<float>(pageWidth);
      const float fy = static_cast<float>(areaHeight) * kUnitsPerInch / static_cast<float>(dpiY) /
                       static_cast<float>(pageHeight);
      const float f = std::min(fx, fy);
      sx *= f;
      sy *= f;
    }
    x0 = y0 = 0;
  }
  translator.SetScale(sx, sy);
  translator.SetOrigin(x0, y0);
  ComputeExtent();
}

// A whole-page scale depends on the area and must be fitted again. In other modes only the edges
// are recomputed, since ApplyZoom would throw away a scale set by ZoomToRect.
void PageViewport::UpdateExtent() {
  if (zoomMode == kWholePage) {
    ApplyZoom(kWholePage);
  } else {
    ComputeExtent();
  }
}

bool PageViewport::ScrollTo(int x, int y) {
  int x0, y0;
  translator.GetOrigin(x0, y0);
  // The visible edges move by the same distance as the origin, so the visible size stays constant
  // through the corrections below.
  int right = visibleRight + x - x0;
  int bottom = visibleBottom + y - y0;
  if (right > pageWidth) {
    x -= right - pageWidth;
    right = pageWidth;
  }
  if (bottom > pageHeight) {
    y -= bottom - pageHeight;
    bottom = pageHeight;
  }
  // Checked after the far edge, so a page narrower than the view ends at 0. On a page 2100 wide
  // showing 0 to 1000, a scroll to 1500 is pulled back to 1100.
  if (x < 0) {
    right -= x;
    x = 0;
  }
  if (y < 0) {
    bottom -= y;
    y = 0;
  }
  visibleRight = right;
  visibleBottom = bottom;
  if (x == x0 && y == y0) return false;
  translator.SetOrigin(x, y);
  return true;
}

bool PageViewport::ZoomToRect(int x1, int y1, int x2, int y2) {
  int x0, y0;
  translator.GetOrigin(x0, y0);
  if (x1 == x0 && y1 == y0 && x2 == visibleRight && y2 == visibleBottom) return false;
  // The minimum also covers an empty or reversed box, which would otherwise give a zero or
  // negative divisor below.
  const int width = std::max(kMinZoomBox, x2 - x1);
  const int height = std::max(kMinZoomBox, y2 - y1);
  // The scale chosen here is usually not the actual size; the mode just marks the view as not
  // fitted to the page, so scroll bars are possible and UpdateExtent keeps the scale.
  zoomMode = kActualSize;
  float sx, sy;
  if (areaWidth > kSmallestFitArea && areaHeight > kSmallestFitArea) {
    ActualScale(sx, sy);
    const float f = std::min(static_cast<float>(areaWidth) / (static_cast<float>(width) * sx),
                             static_cast<float>(areaHeight) / (static_cast<float>(height) * sy));
    sx *= f;
    sy *= f;
  } else {
    // A minimised window gives no scale; every conversion would divide by nothing.
    translator.GetScale(sx, sy);
  }
  const int right = static_cast<int>(static_cast<float>(areaWidth - 1) / sx) + x1;
  const int bottom = static_cast<int>(static_cast<float>(areaHeight - 1) / sy) + y1;
  // The axis that did not limit the factor shows more than the box, so the origin moves back to
  // avoid running past the page. The limit to 0 comes last and wins on a small page.
  if (right > pageWidth) x1 -= right - pageWidth;
  if (bottom > pageHeight) y1 -= bottom - pageHeight;
  translator.SetScale(sx, sy);
  translator.SetOrigin(std::max(0, x1), std::max(0, y1));
  ComputeExtent();
  return true;
}

bool PageViewport::SetPaper(int code, int width, int height, int turn) {
  std::int32_t tableWidth = 0;
  std::int32_t tableHeight = 0;
  // Codes come from form files: one the table does not hold means the given size.
  if (code != -1 && GetPaperSize(code, tableWidth, tableHeight)) {
    width = tableWidth;
    height = tableHeight;
  } else {
    code = -1;
  }
  paperCode = code;
  width = ClampPageSize(width);
  height = ClampPageSize(height);
  if (turn == 1) std::swap(width, height);
  orientation = turn;
  // The code and orientation are already stored, so false means only that the page size is
  // unchanged.
  if (width == pageWidth && height == pageHeight) return false;
  pageWidth = width;
  pageHeight = height;
  if (zoomMode == kWholePage) {
    ApplyZoom(kWholePage);
  } else {
    int x0, y0;
    translator.GetOrigin(x0, y0);
    // Scrolling to the present origin moves nothing by itself but pulls the view back inside a
    // page that has shrunk.
    ScrollTo(x0, y0);
    ComputeExtent();
  }
  return true;
}

bool PageViewport::NeedsBar(Axis axis) const {
  if (zoomMode == kWholePage) return false;
  int x0, y0;
  translator.GetOrigin(x0, y0);
  // A view moved off 0 keeps its bar even when it reaches the page's end, so the user can scroll
  // back.
  if (axis == kHorizontal) return !(x0 == 0 && visibleRight >= pageWidth);
  return !(y0 == 0 && visibleBottom >= pageHeight);
}

ScrollRange PageViewport::Range(Axis axis) const {
  int x0, y0;
  translator.GetOrigin(x0, y0);
  // The maximum is the largest origin: a page 2100 wide with 300 to 1300 visible gives 1100. It is
  // negative when the page is smaller than the view.
  if (axis == kHorizontal) return {0, pageWidth - (visibleRight - x0), x0};
  return {0, pageHeight - (visibleBottom - y0), y0};
}

int PageViewport::LineStep(Axis axis, int fontHeight) const {
  const int pixels = fontHeight / 2;
  const int step =
      axis == kHorizontal ? translator.ToLogicalWidth(pixels) : translator.ToLogicalHeight(pixels);
  // When zoomed in far, a few pixels may convert to 0 units; at least 1 keeps the arrows working.
  return std::max(1, step);
}

int PageViewport::PageStep(Axis axis) const {
  // The vertical bar too steps by a quarter of the area's width.
  const int pixels = areaWidth / 4;
  const int step =
      axis == kHorizontal ? translator.ToLogicalWidth(pixels) : translator.ToLogicalHeight(pixels);
  return std::max(1, step);
}

int PageViewport::ScrollTarget(Axis axis, int code, int thumb, int fontHeight) const {
  const ScrollRange range = Range(axis);
  int pos = range.pos;
  switch (code) {
    case kLineUp:
      pos -= LineStep(axis, fontHeight);
      break;
    case kLineDown:
      pos += LineStep(axis, fontHeight);
      break;
    case kPageUp:
      pos -= PageStep(axis);
      break;
    case kPageDown:
      pos += PageStep(axis);
      break;
    case kThumbPosition:
    case kThumbTrack:
      pos = thumb;
      break;
    case kTop:
      pos = range.min;
      break;
    case kBottom:
      pos = range.max;
      break;
    default:
      break;
  }
  // std::clamp needs its upper bound not below the lower one, so a negative maximum is raised to
  // the minimum. Unknown codes keep the present position, clamped as well.
  return std::clamp(pos, range.min, std::max(range.min, range.max));
}

ViewRect PageViewport::PaintPageWindow(const ViewRect& paint) const {
  // One pixel and then one page unit are added on each side, so that rounding in the conversion
  // does not drop elements at the edge of the painted area.
  return {translator.ToLogicalX(paint.left - 1) - 1, translator.ToLogicalY(paint.top - 1) - 1,
          translator.ToLogicalX(paint.right + 1) + 1, translator.ToLogicalY(paint.bottom + 1) + 1};
}

bool PageViewport::InvalidPixels(int x1, int y1, int x2, int y2, ViewRect& pixels) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  int x0, y0;
  translator.GetOrigin(x0, y0);
  x1 = std::max(x1, x0);
  y1 = std::max(y1, y0);
  x2 = std::min(x2, visibleRight);
  y2 = std::min(y2, visibleBottom);
  // Equal edges pass, so a line without width or height still yields pixels to repaint. On false,
  // the caller's rectangle is left untouched.
  if (x1 > x2 || y1 > y2) return false;
  pixels = {translator.ToDeviceX(x1) - 1, translator.ToDeviceY(y1) - 1,
            translator.ToDeviceX(x2) + 2, translator.ToDeviceY(y2) + 2};
  return true;
}
