// The view's side of its page and region modes (ContentRegionModes.cpp): the releases of the
// modes beyond the tables handed to the drawing, adjustment and region modes.
#include <memory>

#include "editor/ui/ContentAdjustModes.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentRegionModes.h"
#include "editor/ui/ContentShapeModes.h"

ContentRegionModes& ContentEditView::RegionModes() {
  if (!regionModes) regionModes = std::make_unique<ContentRegionModes>(*this);
  return *regionModes;
}

void ContentEditView::PressWithTracker(int x, int y) {
  if (tools.regionSelected && ContentRegionModes::IsRegionChoiceMode(tools.mode))
    RegionModes().TakeUpRegion(x, y);
}

bool ContentEditView::FinishOtherDrag(int count, const int* xs, const int* ys,
                                      bool& contentChanged) {
  if (ContentRegionModes::IsRegionChoiceMode(tools.mode)) {
    RegionModes().FinishRegionDrag(count, xs, ys, contentChanged);
    return true;  // the region's tracker stays or went there
  }
  ShapeModes().FinishShapeDrag(count, xs, ys, contentChanged);
  AdjustModes().FinishAdjustDrag(count, xs, ys, contentChanged);
  RegionModes().FinishPageDrag(count, xs, ys, contentChanged);
  return false;
}

void ContentEditView::DoubleClickOther(bool& /*textMoved*/, bool& contentChanged) {
  RegionModes().DoubleClickValues(contentChanged);
}

bool ContentEditView::ContentInBox(int left, int top, int right, int bottom, int out[4]) {
  return RegionModes().ContentInBox(left, top, right, bottom, out);
}

bool ContentEditView::MoveRegionToPage(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {
  return false;
}
