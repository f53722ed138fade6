// The page and region modes of a page-content view: the clipboard box, the whole page moved or
// sized, the content inside a dragged box moved, copied, sized or arranged in copies, the zoom
// box, and the exact values a double click asks. Placing and another page are the views' own;
// the chosen region lies in the view's mouse tool state.
#pragma once

#include "editor/CommandIds.h"

class ContentEditView;

class ContentRegionModes {
 public:
  explicit ContentRegionModes(ContentEditView& owner) : view(owner) {}
  ContentRegionModes(const ContentRegionModes&) = delete;
  ContentRegionModes& operator=(const ContentRegionModes&) = delete;

  static bool IsRegionChoiceMode(int mode) {
    return mode == cmd::kMoveRegion || mode == cmd::kScaleRegion || mode == cmd::kCopyRegion;
  }
  /// A press during a chosen region of 1851, 1854, 1855: the region's tracker becomes the
  /// one that moves or scales it.
  void TakeUpRegion(int x, int y);
  /// The release of a placing, whole-page, region or zoom-box mode.
  void FinishPageDrag(int count, const int* xs, const int* ys, bool& contentChanged);
  /// The release of 1851, 1854 and 1855: the first chooses the region, the second acts on it.
  /// The tracker is kept or deleted here.
  void FinishRegionDrag(int count, const int* xs, const int* ys, bool& contentChanged);
  /// A double click in 1801, 1820, 1841, 1851, 1855 and 1910: the exact place asked and the
  /// change made by the difference, as a drag makes it.
  void DoubleClickValues(bool& contentChanged);
  /// The bounding box of the content inside the box into `out`; false when none lies there.
  bool ContentInBox(int left, int top, int right, int bottom, int out[4]);

 private:
  /// Each false when nothing changed.
  bool MovePageContent(int dx, int dy);
  bool MovePrintOffset(int dx, int dy);
  bool MoveRegion(int dx, int dy);
  bool CopyRegion(int dx, int dy);
  /// The box's content to the clipboard, cut in 1740.
  bool CutOrCopyRegion(int left, int top, int right, int bottom);
  /// 1843 and 1844: the whole page sized from `region` to the new box.
  bool SizePage(int left, int top, int right, int bottom, bool move);
  /// 1853 and the second drag of 1854: the content inside `box` sized to the new box.
  bool SizeRegion(const int box[4], int left, int top, int right, int bottom, bool move);
  /// 1845 and 1856: copies of the content inside `region` side by side.
  bool ArrangeCopies();

  ContentEditView& view;
};
