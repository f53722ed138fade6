// Point generators and polyline helpers of lines, cubic curves and elliptic arcs.
#include "render/LineDrawing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/Geometry.h"

namespace {

// The buffers that both generators fill; one per degree of a full turn.
int gPointsX[kMaxArcPoints];
int gPointsY[kMaxArcPoints];

// Far beyond any page, near enough to zero that the point arithmetic cannot overflow.
constexpr std::int64_t kCoordinateLimit = 1 << 24;

int Limit(std::int64_t value) {
  return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

float PieceLength(const int* xs, const int* ys, int a, int b) {
  return VectorLength(static_cast<float>(std::int64_t{xs[b]} - xs[a]),
                      static_cast<float>(std::int64_t{ys[b]} - ys[a]));
}

// Moves point `from` toward point `to` by `distance` of the piece's `length`.
void MoveToward(int* xs, int* ys, int from, int to, float distance, float length) {
  float fraction = distance / length;
  xs[from] += static_cast<int>(static_cast<float>(std::int64_t{xs[to]} - xs[from]) * fraction);
  ys[from] += static_cast<int>(static_cast<float>(std::int64_t{ys[to]} - ys[from]) * fraction);
}

// The number of whole turns that brings `excess` (> 0) to 0 or below.
std::int64_t TurnsFor(std::int64_t excess) { return (excess + 359) / 360; }

}  // namespace

void NormalizeArcAngles(int& start, int& end) {
  std::int64_t s = start;
  std::int64_t e = end;
  if (e > s + 360) e -= 360 * TurnsFor(e - s - 360);
  if (s > e + 360) s -= 360 * TurnsFor(s - e - 360);
  if (s < 0) {
    std::int64_t add = 360 * TurnsFor(-s);
    s += add;
    e += add;
  }
  if (e < 0) {
    std::int64_t add = 360 * TurnsFor(-e);
    s += add;
    e += add;
  }
  start = static_cast<int>(s);
  end = static_cast<int>(e);
}

int CubicPoints(int x1, int y1, int x2, int y2, int t1x, int t1y, int t2x, int t2y, int*& xs,
                int*& ys) {
  xs = gPointsX;
  ys = gPointsY;
  // The Hermite basis at t = k / 20, scaled by 20^3 so that every value is a whole number.
  for (std::int64_t k = 0; k < kCubicPointCount; ++k) {
    std::int64_t k2 = k * k;
    std::int64_t k3 = k2 * k;
    std::int64_t h00 = 2 * k3 - 60 * k2 + 8000;
    std::int64_t h10 = k3 - 40 * k2 + 400 * k;
    std::int64_t h01 = -2 * k3 + 60 * k2;
    std::int64_t h11 = k3 - 20 * k2;
    gPointsX[k] = Limit((h00 * x1 + h10 * t1x + h01 * x2 + h11 * t2x) / 8000);
    gPointsY[k] = Limit((h00 * y1 + h10 * t1y + h01 * y2 + h11 * t2y) / 8000);
  }
  return kCubicPointCount;
}

int ArcPoints(int cx, int cy, int rx, int ry, int start, int end, int rotation, int step,
              int*& xs, int*& ys) {
  xs = gPointsX;
  ys = gPointsY;
  NormalizeArcAngles(start, end);
  if (rx == ry) rotation = 0;
  cx = Limit(cx);
  cy = Limit(cy);
  rx = Limit(rx);
  ry = Limit(ry);
  if (step < 1) step = 1;
  int count = std::abs(end - start);
  int direction = end > start ? 1 : -1;
  int x = 0;
  int y = 0;
  for (int i = 0; i <= count; ++i) {
    if (i == count) {
      EllipsePoint(cx, cy, rx, ry, rotation, end, x, y);
    } else if (i % step == 0) {
      EllipsePoint(cx, cy, rx, ry, rotation, start + direction * i, x, y);
    }
    gPointsX[i] = x;
    gPointsY[i] = y;
  }
  return count + 1;
}

void ArrowDirections(const int* xs, const int* ys, int count, int width, int& startDx,
                     int& startDy, int& endDx, int& endDy) {
  startDx = -1;
  startDy = 0;
  endDx = 1;
  endDy = 0;
  if (count < 1) return;
  float reach = 5.0f * static_cast<float>(width);
  int last = count - 1;
  int i = 0;
  for (float sum = 0; i < last;) {
    sum += PieceLength(xs, ys, i, i + 1);
    ++i;
    if (sum >= reach) break;
  }
  int j = last;
  for (float sum = 0; j > 0;) {
    sum += PieceLength(xs, ys, j, j - 1);
    --j;
    if (sum >= reach) break;
  }
  if (xs[0] != xs[i] || ys[0] != ys[i]) {
    startDx = xs[0] - xs[i];
    startDy = ys[0] - ys[i];
  }
  if (xs[last] != xs[j] || ys[last] != ys[j]) {
    endDx = xs[last] - xs[j];
    endDy = ys[last] - ys[j];
  }
}

void TrimPolylineEnds(int* xs, int* ys, int count, int width, int style, int& first, int& last) {
  first = 0;
  last = count - 1;
  if (count < 2) return;
  float distance = 5.0f * static_cast<float>(width);
  if (style & 0x80) {
    float left = distance;
    while (first < last) {
      float length = PieceLength(xs, ys, first, first + 1);
      if (length > left) {
        MoveToward(xs, ys, first, first + 1, left, length);
        break;
      }
      left -= length;
      ++first;
    }
  }
  if (style & 0x40) {
    float left = distance;
    while (last > first) {
      float length = PieceLength(xs, ys, last, last - 1);
      if (length > left) {
        MoveToward(xs, ys, last, last - 1, left, length);
        break;
      }
      left -= length;
      --last;
    }
  }
}
