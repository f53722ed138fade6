// The zoom a document view opens at, from the user's start zoom in percent: actual size for
// 0, the view as it is for 100, otherwise the page rectangle at the visible origin that is
// the page's size divided by the factor.
#pragma once

#include "editor/PageViewport.h"

struct ScaleViewZoom {
  enum Kind { kActualSize, kUnchanged, kToRect };
  Kind kind = kUnchanged;
  ViewRect rect;  ///< the page rectangle to zoom to (kToRect)
};

/// `rate` in percent (below 0 counts as 0); `left` and `top` the visible origin, `pageWidth`
/// and `pageHeight` the page's size, all in page units. Sizes round toward zero.
ScaleViewZoom ScaleViewRectFor(int rate, int left, int top, int pageWidth, int pageHeight);
