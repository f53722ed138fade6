/*
 * Starts and ends the picks and the ruling stretch by setting flags and borrowed pointers
 * together, so that no element of an ended pick stays referenced.
 */
#include "editor/MouseToolState.h"

void MouseToolState::StartCellPick(TableFrame* first, int next) {
  cellPickActive = true;
  firstPickedCell = first;
  lastPickedCell = first;
  nextMarkNumber = next;
}

void MouseToolState::StartRulingPick(TableHLine* h, TableVLine* v, int next) {
  linePickActive = true;
  firstPickedHLine = h;
  // Only one of the two ruling pointers is ever set; the horizontal one wins.
  firstPickedVLine = h == nullptr ? v : nullptr;
  nextMarkNumber = next;
}

MouseToolState::Pick MouseToolState::EndPick() {
  Pick ended = Pick::kNone;
  if (cellPickActive) {
    cellPickActive = false;
    ended = Pick::kCells;
  } else if (linePickActive) {
    linePickActive = false;
    ended = Pick::kRulings;
  } else {
    // Leaves early, before the pointers are cleared.
    return ended;
  }
  firstPickedCell = nullptr;
  lastPickedCell = nullptr;
  firstPickedHLine = nullptr;
  firstPickedVLine = nullptr;
  return ended;
}

void MouseToolState::StartStretch(BaseTableHVLine* ruling, BaseTableHVLine* anchor) {
  pairFirst = ruling;
  stretchAnchor = anchor;
}

void MouseToolState::EndStretch() {
  pairFirst = nullptr;
  stretchAnchor = nullptr;
}
