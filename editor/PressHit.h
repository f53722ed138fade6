// What the hit test of a mouse mode found at the pressed point, before the press changes
// anything: the selection and ruling pair the press stores, the box its tracker works on, and
// what the press still has to make or start (a missing cell, a stretch, a ruling segment).
#pragma once

#include "editor/ViewSelection.h"

class BaseTableHVLine;
class TableHLine;
class TableVLine;

/// Its selection and ruling pair start as the view's, so that what the test leaves alone
/// stays as it was once the press stores them.
struct PressHit {
  bool found = false;  ///< what the mode needs is there
  ViewSelection selection;
  BaseTableHVLine* pairFirst = nullptr;
  BaseTableHVLine* pairSecond = nullptr;
  int box[4] = {};  ///< the box the tracker works on, page units
  bool hasBox = false;
  /// A table has no cell on the four rulings around the point: the press makes one there
  /// and the box is the new cell's.
  bool makesCell = false;
  TableVLine* cellLeft = nullptr;
  TableHLine* cellTop = nullptr;
  TableVLine* cellRight = nullptr;
  TableHLine* cellBottom = nullptr;
  /// 1224: the fixed end of the ruling the press starts to stretch (pairFirst).
  BaseTableHVLine* stretchAnchor = nullptr;
  /// 1225: the segment of the ruling between its crossings, which becomes the tools' region.
  bool hasSegment = false;
  int segment[4] = {};

  /// Whether a mode that needs a ready box can start: a box was found and it is not turned
  /// inside out.
  bool HasReadyBox() const { return hasBox && box[2] >= box[0] && box[3] >= box[1]; }
};
