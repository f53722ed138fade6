// Boxes and lengths of stroked lines, cubic curves and elliptic arcs.
#include "render/Bounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/Geometry.h"
#include "render/LineDrawing.h"

namespace {

constexpr int kStartArrow = 0x80;
constexpr int kEndArrow = 0x40;

int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// A box merged from the boxes of a polyline's pieces.
struct Box {
  bool empty = true;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  void Merge(int l, int t, int r, int b) {
    if (empty) {
      *this = {false, l, t, r, b};
      return;
    }
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  }
};

// The first piece carries the start arrow and the last the end arrow, both measured at three
// times the width; the pieces between carry neither. Pieces of no length are left out when
// `skipEmpty` is set.
Box PolylineBounds(const int* xs, const int* ys, int count, int width, int style,
                   bool skipEmpty) {
  int firstPiece = 0;
  int lastPiece = count - 2;
  auto empty = [&](int i) { return xs[i] == xs[i + 1] && ys[i] == ys[i + 1]; };
  if (skipEmpty) {
    while (firstPiece <= lastPiece && empty(firstPiece)) ++firstPiece;
    while (lastPiece >= firstPiece && empty(lastPiece)) --lastPiece;
  }
  Box box;
  for (int i = firstPiece; i <= lastPiece; ++i) {
    if (skipEmpty && empty(i)) continue;
    int arrows =
        (i == firstPiece ? style & kStartArrow : 0) | (i == lastPiece ? style & kEndArrow : 0);
    int pieceWidth = i == firstPiece || i == lastPiece ? width * 3 : width;
    int l, t, r, b;
    ThickLineBounds(xs[i], ys[i], xs[i + 1], ys[i + 1], pieceWidth, arrows, l, t, r, b);
    box.Merge(l, t, r, b);
  }
  return box;
}

float PolylineLength(const int* xs, const int* ys, int count) {
  float length = 0;
  for (int i = 0; i + 1 < count; ++i) {
    length += VectorLength(static_cast<float>(std::int64_t{xs[i + 1]} - xs[i]),
                           static_cast<float>(std::int64_t{ys[i + 1]} - ys[i]));
  }
  return length;
}

int CurvePoints(int x0, int y0, int x3, int y3, int x1, int y1, int x2, int y2, int*& xs,
                int*& ys) {
  return CubicPoints(x0, y0, x3, y3, Saturate(3 * (std::int64_t{x1} - x0)),
                     Saturate(3 * (std::int64_t{y1} - y0)), Saturate(3 * (std::int64_t{x3} - x2)),
                     Saturate(3 * (std::int64_t{y3} - y2)), xs, ys);
}

}  // namespace

void ThickLineBounds(int x1, int y1, int x2, int y2, int width, int style, int& left, int& top,
                     int& right, int& bottom) {
  bool arrow = (style & (kStartArrow | kEndArrow)) != 0;
  std::int64_t w = arrow ? std::int64_t{width} * 3 : width;
  std::int64_t ax = std::min(x1, x2);
  std::int64_t bx = std::max(x1, x2);
  std::int64_t ay = std::min(y1, y2);
  std::int64_t by = std::max(y1, y2);
  if (arrow) {
    double dx = static_cast<double>(bx - ax);
    double dy = static_cast<double>(by - ay);
    auto length = static_cast<std::int64_t>(std::sqrt(dx * dx + dy * dy));
    if (length > 0 && length < 2 * w) {
      float k = static_cast<float>(2 * w) / static_cast<float>(length);
      auto mx = static_cast<std::int64_t>(static_cast<float>(bx - ax) * k);
      auto my = static_cast<std::int64_t>(static_cast<float>(by - ay) * k);
      std::int64_t nearX = ax, nearY = ay, farX = bx, farY = by;
      if (style & kStartArrow) {
        farX = ax + mx;
        farY = ay + my;
      }
      if (style & kEndArrow) {
        nearX = bx - mx;
        nearY = by - my;
      }
      ax = nearX;
      ay = nearY;
      bx = farX;
      by = farY;
    }
  }
  std::int64_t half = (w + 1) / 2;
  left = Saturate(ax - half);
  top = Saturate(ay - half);
  right = Saturate(bx + half);
  bottom = Saturate(by + half);
}

void BezierBounds(int x0, int y0, int x3, int y3, int x1, int y1, int x2, int y2, int width,
                  int style, int& left, int& top, int& right, int& bottom) {
  int* xs;
  int* ys;
  int count = CurvePoints(x0, y0, x3, y3, x1, y1, x2, y2, xs, ys);
  Box box = PolylineBounds(xs, ys, count, width, style, false);
  left = box.left;
  top = box.top;
  right = box.right;
  bottom = box.bottom;
}

float BezierLength(int x0, int y0, int x3, int y3, int x1, int y1, int x2, int y2) {
  int* xs;
  int* ys;
  int count = CurvePoints(x0, y0, x3, y3, x1, y1, x2, y2, xs, ys);
  return PolylineLength(xs, ys, count);
}

void ArcBounds(int cx, int cy, int rx, int ry, int start, int end, int rotation, int width,
               int style, int& left, int& top, int& right, int& bottom) {
  Box box;
  if (start != end) {
    int* xs;
    int* ys;
    int count = ArcPoints(cx, cy, rx, ry, start, end, rotation, 1, xs, ys);
    box = PolylineBounds(xs, ys, count, width, style, true);
  }
  if (box.empty) {
    box = {false, cx, cy, Saturate(std::int64_t{cx} - 1), Saturate(std::int64_t{cy} - 1)};
  }
  left = box.left;
  top = box.top;
  right = box.right;
  bottom = box.bottom;
}

int ArcLength(int cx, int cy, int rx, int ry, int start, int end, int rotation) {
  if (start == end) return 0;
  int* xs;
  int* ys;
  int count = ArcPoints(cx, cy, rx, ry, start, end, rotation, 1, xs, ys);
  return static_cast<int>(PolylineLength(xs, ys, count));
}
