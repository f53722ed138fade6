// The geometry of the drag trackers, apart from their drawing: box drags kept in bounds, the
// handle a scaling drag takes, right-angle corners, parallelograms, arcs that follow the
// pointer round, the strips a patterned box changes by, and corner radii of table outlines.
#pragma once

#include <vector>

#include "base/CmDotTranslator.h"
#include "editor/PageViewport.h"

/// Edges of a box that follow the pointer when it is scaled.
enum BoxEdge : int { kLeftEdge = 1, kRightEdge = 2, kTopEdge = 4, kBottomEdge = 8 };

/// Table corners, as the tables number them.
enum TableCorner : int { kTopLeft = 1, kTopRight = 2, kBottomRight = 4, kBottomLeft = 8 };

/// The drag (dx, dy) of the box, cut so that the box stays in the bounds; right and bottom
/// are cut first, so a box larger than its bounds keeps to their left and top.
void KeepDragInBounds(const ViewRect& box, const ViewRect& bounds, int& dx, int& dy);

/// The edge flags of the handle of the box nearest the point (page units): the corners
/// top-left, bottom-left, top-right, bottom-right, then the middles of the top, bottom, left
/// and right edges; a later handle wins only when strictly nearer.
int NearestBoxHandle(const ViewRect& box, int x, int y);

/// The box with the edges of `flags` moved to the point; with `ordered` the corners are
/// swapped where the drag turned the box over.
ViewRect MoveBoxEdges(const ViewRect& box, int flags, int x, int y, bool ordered);

/// The right-angle corner of the triangle over (x0, y0)-(x1, y1): (x1, y0) when the guide
/// point is strictly farther from (x0, y1) than from (x1, y0), else (x0, y1).
void RightangleCorner(int x0, int y0, int x1, int y1, int gx, int gy, int& cx, int& cy);

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

/// The parallelogram of three points (pixels): the box p0-p1 whose lower side slides by p2 -
/// p1 when that runs more sideways than up or down (in page units of the translator), else
/// whose right side slides up or down.
void ParallelogramCorners(const CmDotTranslator& translator, const int* xs, const int* ys,
                          PixelPoint corners[4]);

/// The end angle `angle` (0..359) continued from the previous end angle so that the arc
/// follows the pointer round either way, kept less than a turn from the start angle.
int ContinueArcAngle(int start, int previousEnd, int angle);

/// The rectangles (both corners inside) whose inversion turns the box from `anchor` to
/// `last` into the box from `anchor` to `corner`: the whole old and new boxes when the
/// corner changed quadrant, else the strips along the two edges that moved. With nothing
/// drawn before, the new box alone.
std::vector<ViewRect> PatternBoxStrips(PixelPoint anchor, PixelPoint last, PixelPoint corner,
                                       bool drawn);

/// The corner radius a table outline is drawn with: no more than the box's sides, and no more
/// than half of a side whose two corners are both rounded.
int OutlineRadius(const ViewRect& box, int cornerFlags, int radius);
