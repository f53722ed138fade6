/*
 * Geometry and feedback drawing for paths given as parallel arrays of x and y with a point count.
 * Distances are computed in float and truncated to int. The drawing helpers convert document
 * points to device units first, so a handle mark keeps its pixel size at any scale.
 */
#include "content/PiecePath.h"

#include "base/Geometry.h"
#include "content/BaseGraph.h"
#include "render/GDI.h"
#include "render/LineDrawing.h"

namespace {

// Segment i runs from point i - 1 to point i, so i must be at least 1.
float SegmentLength(const int* xs, const int* ys, int i) {
  return VectorLength(static_cast<float>(xs[i] - xs[i - 1]), static_cast<float>(ys[i] - ys[i - 1]));
}

}  // namespace

int PointDistance(int x1, int y1, int x2, int y2) {
  return static_cast<int>(VectorLength(static_cast<float>(x2 - x1), static_cast<float>(y2 - y1)));
}

void NearestHandle(const int* xs, const int* ys, int count, int x, int y, int& distance,
                   int& handle) {
  // Reads point 0 unconditionally: the caller must pass at least one point.
  distance = PointDistance(x, y, xs[0], ys[0]);
  handle = 0;
  for (int i = 1; i < count; ++i) {
    const int d = PointDistance(x, y, xs[i], ys[i]);
    if (d < distance) {
      distance = d;
      handle = i;
    }
  }
}

int WalkPolyline(const int* xs, const int* ys, int count, int distance, int& x, int& y) {
  if (count <= 1) {
    x = count == 1 ? xs[0] : 0;
    y = count == 1 ? ys[0] : 0;
    return 0;
  }
  float rest = static_cast<float>(distance);
  int i = 1;
  // For (0,0), (10,0), (10,20) and distance 15, the first segment uses up 10, the rest of 5 lands
  // on (10,5), and 1 is returned.
  while (i < count && rest > SegmentLength(xs, ys, i)) {
    rest -= SegmentLength(xs, ys, i);
    ++i;
  }
  if (i == count) i = count - 1;
  PointAlongLine(xs[i - 1], ys[i - 1], xs[i], ys[i], static_cast<int>(rest), x, y);
  return i - 1;
}

int PolylineDistance(const int* xs, const int* ys, int count, int x, int y) {
  // With fewer than two points there is no segment, and this value is returned.
  int best = BaseGraph::kFarAway;
  for (int i = 1; i < count; ++i) {
    const int d = PointSegmentDistance(x, y, xs[i - 1], ys[i - 1], xs[i], ys[i]);
    if (d < best) best = d;
  }
  return best;
}

int BezierPoints(int sx, int sy, int ex, int ey, int c1x, int c1y, int c2x, int c2y, int*& xs,
                 int*& ys) {
  // A cubic Bezier's end tangents are three times the vectors start to first control point and
  // second control point to end: (0,0) with control (10,0) gives (30,0).
  return CubicPoints(sx, sy, ex, ey, 3 * (c1x - sx), 3 * (c1y - sy), 3 * (ex - c2x), 3 * (ey - c2y),
                     xs, ys);
}

void DrawHandleMark(GDI& gdi, int deviceX, int deviceY) {
  gdi.Line(deviceX - 2, deviceY - 2, deviceX + 3, deviceY + 3);
  gdi.Line(deviceX - 2, deviceY + 2, deviceX + 3, deviceY - 3);
}

void DrawHandleMarkAt(GDI& gdi, int x, int y, int dx, int dy) {
  // The offset is added in document units, before the conversion.
  DrawHandleMark(gdi, gdi.ToDeviceX(x + dx), gdi.ToDeviceY(y + dy));
}

void DrawDevicePolyline(GDI& gdi, const int* xs, const int* ys, int count) {
  for (int i = 1; i < count; ++i) {
    const int x1 = gdi.ToDeviceX(xs[i - 1]);
    const int y1 = gdi.ToDeviceY(ys[i - 1]);
    const int x2 = gdi.ToDeviceX(xs[i]);
    const int y2 = gdi.ToDeviceY(ys[i]);
    if (x1 != x2 || y1 != y2) gdi.Line(x1, y1, x2, y2);
  }
}
