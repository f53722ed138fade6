// What the mouse tools of the page-content view keep between messages: the mode the presses
// work in, a running cell or ruling pick, the rulings and the box a press chose for its
// release, a free polygon being drawn, a text drag. The drag tracker itself is the window's;
// the pointers are the page's, never owned.
#pragma once

class BaseTableHVLine;
class TableFrame;
class TableHLine;
class TableVLine;

struct MouseToolState {
  /// Which pick a running pick was.
  enum class Pick { kNone, kCells, kRulings };

  explicit MouseToolState(int startMode) : mode(startMode) {}

  int mode;  ///< the editing mode (its command id)

  // A pick: cells numbered for a copy or merge, or rulings numbered for an alignment.
  bool cellPickActive = false;
  bool linePickActive = false;
  int nextMarkNumber = 0;  ///< the number the next picked cell or ruling gets
  TableFrame* firstPickedCell = nullptr;
  TableFrame* lastPickedCell = nullptr;
  TableHLine* firstPickedHLine = nullptr;
  TableVLine* firstPickedVLine = nullptr;

  BaseTableHVLine* pairFirst = nullptr;  ///< the rulings of 1221 and 1222, or 1224's
  BaseTableHVLine* pairSecond = nullptr;
  BaseTableHVLine* stretchAnchor = nullptr;  ///< the fixed end of the ruling 1224 stretches
  bool pendingPolygon = false;               ///< a free polygon is being drawn
  bool regionSelected = false;               ///< the box of 1851, 1854, 1855 is chosen
  int region[4] = {};                        ///< the box a press or a region choice took

  // The text mode's drag.
  bool textDragActive = false;
  int textDragKind = 0;  ///< 1 copy, 2 move, 0 a free-layout move
  bool caretMoved = false;

  /// Whether a cell or ruling pick runs.
  bool IsPicking() const { return cellPickActive || linePickActive; }
  /// A cell pick from `first` (null: none yet), the next cell numbered `next`.
  void StartCellPick(TableFrame* first, int next);
  /// A ruling pick from the ruling of `h` or `v`, the next ruling numbered `next`.
  void StartRulingPick(TableHLine* h, TableVLine* v, int next);
  /// Ends the pick that runs, a cell pick before a ruling pick, and forgets the picked
  /// elements; the pick it ended, kNone (and nothing forgotten) when none ran.
  Pick EndPick();
  /// A stretch of 1224 from `ruling`, its other end fixed at `anchor`.
  void StartStretch(BaseTableHVLine* ruling, BaseTableHVLine* anchor);
  void EndStretch();
};
