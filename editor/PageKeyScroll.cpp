/*
 * Works out the new visible top for paging keys, with an empty result meaning that no scroll is
 * needed.
 */
#include "editor/PageKeyScroll.h"

namespace {

// Multiplies before dividing to keep precision: a height of 100 gives 87.
int SevenEighths(const ViewRect& visible) { return (visible.bottom - visible.top) * 7 / 8; }

bool TopHidden(const ViewRect& visible) { return visible.top > kPageEdgeSlack; }

bool BottomHidden(const ViewRect& visible, int pageHeight) {
  return pageHeight - visible.bottom > kPageEdgeSlack;
}

}  // namespace

std::optional<int> PageUpScrollTop(const ViewRect& visible) {
  if (!TopHidden(visible)) return std::nullopt;
  // May be negative near the top of the page; PageViewport::ScrollTo brings such a value to 0.
  return visible.top - SevenEighths(visible);
}

std::optional<int> PageDownScrollTop(const ViewRect& visible, int pageHeight) {
  if (!BottomHidden(visible, pageHeight)) return std::nullopt;
  return visible.top + SevenEighths(visible);
}

std::optional<int> BottomShownTop(const ViewRect& visible, int pageHeight) {
  if (!BottomHidden(visible, pageHeight)) return std::nullopt;
  return pageHeight - (visible.bottom - visible.top);
}

std::optional<int> TopShownTop(const ViewRect& visible) {
  if (!TopHidden(visible)) return std::nullopt;
  return 0;
}
