// Point generators and polyline helpers of lines, cubic curves and elliptic arcs, shared by
// the drawing interface, the shapes and the print-station writer.
#pragma once

/// Points of a cubic curve; points of an arc (one per degree).
constexpr int kCubicPointCount = 21;
constexpr int kMaxArcPoints = 361;

/// Brings the angles within 360 degrees of each other and both to 0 or more, keeping the
/// direction from start to end: 350 -> 10 stays a 340-degree arc drawn backwards.
void NormalizeArcAngles(int& start, int& end);

/// The 21 points of the cubic Hermite curve from (x1, y1) to (x2, y2) with the end tangents
/// (t1x, t1y) and (t2x, t2y), at t = 0, 1/20, ..., 1 in integer arithmetic (quotients
/// truncated). xs and ys point into buffers shared with ArcPoints: valid until the next call
/// of either.
int CubicPoints(int x1, int y1, int x2, int y2, int t1x, int t1y, int t2x, int t2y, int*& xs,
                int*& ys);

/// One point per degree of the arc of the ellipse turned by `rotation` (none for a circle),
/// from `start` towards `end` after NormalizeArcAngles: a point is computed every `step`
/// degrees, at the first and at the end angle, and repeated for the degrees between. Returns
/// |end - start| + 1 (one for equal angles). The buffers are those of CubicPoints.
int ArcPoints(int cx, int cy, int rx, int ry, int start, int end, int rotation, int step,
              int*& xs, int*& ys);

/// Directions of arrow heads on a polyline of line width `width`: from the point 5 x width
/// along the line back to each end (the whole line when shorter; (-1, 0) and (1, 0) for no
/// direction at all).
void ArrowDirections(const int* xs, const int* ys, int count, int width, int& startDx,
                     int& startDy, int& endDx, int& endDy);

/// Shortens the polyline by 5 x width at each end that carries an arrow (style bits 0x80
/// start, 0x40 end), moving the point where the distance runs out onto its piece. first and
/// last are the indices of the shortened polyline; first >= last leaves nothing to draw.
void TrimPolylineEnds(int* xs, int* ys, int count, int width, int style, int& first, int& last);
