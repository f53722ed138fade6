// The arithmetic of a page view: which part of the page (0.1 mm units) the page area shows at
// which zoom, clamped scrolling, the scroll bars' ranges and steps, and the page rectangles
// that painting and invalidation work on. The window keeps one and hands it its area.
#pragma once

#include "base/CmDotTranslator.h"
#include "base/ViewRect.h"

/// One scroll bar's range and position, in page units.
struct ScrollRange {
  int min = 0;
  int max = 0;
  int pos = 0;
  friend bool operator==(const ScrollRange&, const ScrollRange&) = default;
};

class PageViewport {
 public:
  enum ZoomMode : int { kActualSize = 0, kWholePage = 1 };
  enum Axis : int { kHorizontal = 0, kVertical = 1 };
  static constexpr int kMinPageSize = 100;
  static constexpr int kMaxPageSize = 20000;
  /// A page area this small (pixels, either way) is a minimised window: no scale is taken
  /// from it.
  static constexpr int kSmallestFitArea = 10;
  /// The smallest box a zoom to a rectangle shows: 3 cm either way.
  static constexpr int kMinZoomBox = 300;
  /// Scroll codes, numbered as the window messages number them.
  enum ScrollCode : int {
    kLineUp = 0,
    kLineDown = 1,
    kPageUp = 2,
    kPageDown = 3,
    kThumbPosition = 4,
    kThumbTrack = 5,
    kTop = 6,
    kBottom = 7,
    kEndScroll = 8,
  };

  /// Scale 1, origin (0, 0), an A4 portrait page, actual size, no area, 96 dpi.
  PageViewport();

  const CmDotTranslator& Translator() const { return translator; }
  int GetZoomMode() const { return zoomMode; }
  /// The origin and the page coordinates of the last pixel column and row of the area.
  void GetVisibleArea(int& x0, int& y0, int& x1, int& y1) const;
  void GetPageSize(int& width, int& height) const;
  /// Width and height as in portrait (swapped back in landscape).
  void GetPageSetup(int& paperCode, int& width, int& height, int& orientation) const;

  /// The page area's size in pixels; the extent follows at the next operation.
  void SetArea(int width, int height);
  int AreaWidth() const { return areaWidth; }
  int AreaHeight() const { return areaHeight; }
  void SetScreenDpi(int x, int y);

  /// Actual size (the screen's dots per 0.1 mm) or the whole page fitted into the area.
  void ApplyZoom(int mode);
  /// After a change of area: the extent again at actual size, the page refitted as a whole.
  void UpdateExtent();
  /// Moves the origin, clamped so that the visible extent stays on the page as far as it
  /// can; the page's left and top edges win. True when the origin changed.
  bool ScrollTo(int x, int y);
  /// Shows the page rectangle in the area (at least kMinZoomBox either way), at actual-size
  /// proportions. False when the rectangle is already what is shown.
  bool ZoomToRect(int x1, int y1, int x2, int y2);
  /// A paper of the built-in table (its size wins over the given one) or, for -1 and any
  /// code outside the table, the given size; clamped, turned for landscape. Refits or
  /// re-clamps the view. True when the page size changed.
  bool SetPaper(int paperCode, int width, int height, int orientation);

  /// Whether the axis needs its scroll bar: never for a whole page, else when the page
  /// runs beyond the area or the origin is off the page's edge.
  bool NeedsBar(Axis axis) const;
  ScrollRange Range(Axis axis) const;
  /// Half the font height, in page units of the axis; at least 1.
  int LineStep(Axis axis, int fontHeight) const;
  /// A quarter of the area's width, in page units of the axis; at least 1.
  int PageStep(Axis axis) const;
  /// The position a scroll code asks for on the axis (thumb: the thumb's position),
  /// clamped to the range.
  int ScrollTarget(Axis axis, int code, int thumb, int fontHeight) const;

  /// The page window a repaint of the area's pixels `paint` (right and bottom outside)
  /// draws: the pixels back in page units, widened by a unit.
  ViewRect PaintPageWindow(const ViewRect& paint) const;
  /// The pixels (right and bottom outside) to repaint for a page rectangle: clipped to the
  /// visible extent, widened by a pixel; false when nothing of it is visible.
  bool InvalidPixels(int x1, int y1, int x2, int y2, ViewRect& pixels) const;

 private:
  void ComputeExtent();
  void ActualScale(float& sx, float& sy) const;

  CmDotTranslator translator;
  int zoomMode = kActualSize;
  int visibleRight = 0;
  int visibleBottom = 0;
  int pageWidth = 2100;
  int pageHeight = 2970;
  int paperCode = 0;
  int orientation = 0;
  int areaWidth = 0;
  int areaHeight = 0;
  int dpiX = 96;
  int dpiY = 96;
};
