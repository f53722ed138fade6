// Boxes covered by stroked lines, cubic curves and elliptic arcs with their width and arrow
// heads, and the lengths of curves and arcs along their drawn polylines. Document units;
// floating values are truncated toward zero.
#pragma once

/// The box of a line of `width`; an arrow bit in `style` (0x80 start, 0x40 end) counts the
/// width three times and, on a line shorter than twice that, reaches past the line's end.
void ThickLineBounds(int x1, int y1, int x2, int y2, int width, int style, int& left, int& top,
                     int& right, int& bottom);

/// The box of the cubic Bezier curve from P0 = (x0, y0) to P3 = (x3, y3) with the control
/// points P1 = (x1, y1) and P2 = (x2, y2), measured on its 21-point polyline.
void BezierBounds(int x0, int y0, int x3, int y3, int x1, int y1, int x2, int y2, int width,
                  int style, int& left, int& top, int& right, int& bottom);
float BezierLength(int x0, int y0, int x3, int y3, int x1, int y1, int x2, int y2);

/// The box of an elliptic arc measured on its polyline of one point per degree. Equal
/// angles give the empty box (cx, cy, cx - 1, cy - 1).
void ArcBounds(int cx, int cy, int rx, int ry, int start, int end, int rotation, int width,
               int style, int& left, int& top, int& right, int& bottom);
/// 0 for equal angles.
int ArcLength(int cx, int cy, int rx, int ry, int start, int end, int rotation);
