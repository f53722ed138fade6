// Whole-degree trigonometry and the integer geometry of shapes, frames and images.
// Angles are whole degrees; coordinates that come out are truncated toward zero.
#pragma once

/// Sine and cosine of any whole number of degrees, from a table of single-precision values.
float SinDeg(int degrees);
float CosDeg(int degrees);

/// Direction of the vector in whole degrees 0..359, approximated without an arctangent;
/// (0, 0) gives 0.
int VectorAngle(float dx, float dy);
float VectorLength(float dx, float dy);

/// Truncated distance from the point to the segment; a segment no longer than 1 measures to
/// its first end.
int PointSegmentDistance(int px, int py, int x1, int y1, int x2, int y2);
/// The smallest distance from the point to the four edges of the rectangle.
int PointRectDistance(int px, int py, int left, int top, int right, int bottom);
/// Swaps in place so that left <= right and top <= bottom.
void OrderCorners(int& left, int& top, int& right, int& bottom);

/// The point at parameter angle `angle` of the ellipse with radii rx, ry turned by `rotation`.
void EllipsePoint(int cx, int cy, int rx, int ry, int rotation, int angle, int& x, int& y);

/// The circle through the three points, with the arc from the first point to the second that
/// passes the third (one of the angles may come out 360 higher). False when the points lie on
/// one line or the radius is not positive.
[[nodiscard]] bool CircleFromThreePoints(int x1, int y1, int x2, int y2, int x3, int y3, int& cx,
                                         int& cy, int& r, int& start, int& end);

/// Rescales an elliptic arc whose shape of oldWidth x oldHeight is stretched to
/// newWidth x newHeight: new radii, a rotation in 0..89 and the arc's angles on the new ellipse.
void ScaleEllipseArc(int oldWidth, int oldHeight, int newWidth, int newHeight, int& rx, int& ry,
                     int& rotation, int& start, int& end);

/// Replaces w and h by the size of the bounding box of the w x h box turned by the angle.
void RotateVector(int angle, int& w, int& h);
/// The offsets that move the bounding box of the turned w x h box to the origin.
void RotatedBoxExtent(int w, int h, int angle, int& dx, int& dy);

/// The point `distance` along the segment from its first end, never past the second end.
void PointAlongLine(int x1, int y1, int x2, int y2, int distance, int& x, int& y);
