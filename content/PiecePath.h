// Helpers that the piece types share: the walk along a polyline, the distance to one, the
// Hermite points of a Bezier curve and the device-unit feedback lines and handle marks.
#pragma once

class GDI;

/// The truncated Euclidean distance of two points.
int PointDistance(int x1, int y1, int x2, int y2);

/// The nearest of the handle points: its distance and index; ties go to the lower index.
void NearestHandle(const int* xs, const int* ys, int count, int x, int y, int& distance,
                   int& handle);

/// The point `distance` along the polyline: whole segments are passed while the rest is
/// longer than them, the last segment takes any excess. Returns the index of the first point
/// of the segment it lands on (0 for a single point).
int WalkPolyline(const int* xs, const int* ys, int count, int distance, int& x, int& y);

/// The smallest segment distance from the point to the polyline, at most 0x7fff.
int PolylineDistance(const int* xs, const int* ys, int count, int x, int y);

/// The 21 points of the Bezier curve from start to end with its two control points, through
/// CubicPoints in Hermite form. The buffers are those of CubicPoints.
int BezierPoints(int sx, int sy, int ex, int ey, int c1x, int c1y, int c2x, int c2y, int*& xs,
                 int*& ys);

/// A handle mark: a small cross of two device lines about the device point.
void DrawHandleMark(GDI& gdi, int deviceX, int deviceY);
/// The mark at a document point moved by (dx, dy).
void DrawHandleMarkAt(GDI& gdi, int x, int y, int dx, int dy);

/// The polyline of document points converted to device units point by point; a segment whose
/// two device points are equal is left out.
void DrawDevicePolyline(GDI& gdi, const int* xs, const int* ys, int count);
