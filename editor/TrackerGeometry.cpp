// The drag trackers' geometry.
#include "editor/TrackerGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kTurn = 360;

// Differences are taken in double so that far apart coordinates cannot overflow int. The result
// drops its fraction, so points less than one unit apart in distance can tie.
int Distance(int x1, int y1, int x2, int y2) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

bool Both(int flags, int a, int b) { return (flags & a) != 0 && (flags & b) != 0; }

}  // namespace

// The order decides what happens to a box that does not fit: for a box 0..100 in bounds 0..80 with
// dx 5, the right edge cuts dx to -20 and the left edge then brings it back to 0.
void KeepDragInBounds(const ViewRect& box, const ViewRect& bounds, int& dx, int& dy) {
  if (box.right + dx > bounds.right) dx = bounds.right - box.right;
  if (box.bottom + dy > bounds.bottom) dy = bounds.bottom - box.bottom;
  if (box.left + dx < bounds.left) dx = bounds.left - box.left;
  if (box.top + dy < bounds.top) dy = bounds.top - box.top;
}

int NearestBoxHandle(const ViewRect& box, int x, int y) {
  const int midX = (box.left + box.right) / 2;
  const int midY = (box.top + box.bottom) / 2;
  const struct {
    int x, y, flags;
  } handles[] = {
      {box.left, box.top, kLeftEdge | kTopEdge},
      {box.left, box.bottom, kLeftEdge | kBottomEdge},
      {box.right, box.top, kRightEdge | kTopEdge},
      {box.right, box.bottom, kRightEdge | kBottomEdge},
      {midX, box.top, kTopEdge},
      {midX, box.bottom, kBottomEdge},
      {box.left, midY, kLeftEdge},
      {box.right, midY, kRightEdge},
  };
  // Starts from the first handle, so on a tie the earlier one stays; on a box shrunk to a point
  // that is the top-left corner.
  int best = Distance(x, y, handles[0].x, handles[0].y);
  int flags = handles[0].flags;
  for (const auto& handle : handles) {
    const int distance = Distance(x, y, handle.x, handle.y);
    if (distance < best) {
      best = distance;
      flags = handle.flags;
    }
  }
  return flags;
}

ViewRect MoveBoxEdges(const ViewRect& box, int flags, int x, int y, bool ordered) {
  ViewRect moved{(flags & kLeftEdge) ? x : box.left, (flags & kTopEdge) ? y : box.top,
                 (flags & kRightEdge) ? x : box.right, (flags & kBottomEdge) ? y : box.bottom};
  // Dragging the left edge of 20..100 to 120 gives 120..100, ordered as 100..120. The flags do not
  // follow the swap, so the next step of a drag must not start from an ordered result with the
  // same flags.
  if (ordered) {
    if (moved.left > moved.right) std::swap(moved.left, moved.right);
    if (moved.top > moved.bottom) std::swap(moved.top, moved.bottom);
  }
  return moved;
}

void RightangleCorner(int x0, int y0, int x1, int y1, int gx, int gy, int& cx, int& cy) {
  const double toLower = std::hypot(static_cast<double>(gx) - x0, static_cast<double>(gy) - y1);
  const double toUpper = std::hypot(static_cast<double>(gx) - x1, static_cast<double>(gy) - y0);
  if (toLower > toUpper) {
    cx = x1;
    cy = y0;
  } else {
    cx = x0;
    cy = y1;
  }
}

void ParallelogramCorners(const CmDotTranslator& translator, const int* xs, const int* ys,
                          PixelPoint corners[4]) {
  const int dx = xs[2] - xs[1];
  const int dy = ys[2] - ys[1];
  // Compared in page units because a pixel may stand for different lengths across and down. Points
  // (0, 0), (100, 50), (130, 50) slide sideways by 30 and give (0, 0), (30, 50), (130, 50), (100,
  // 0).
  if (translator.ToLogicalHeight(std::abs(dy)) < translator.ToLogicalWidth(std::abs(dx))) {
    corners[0] = {xs[0], ys[0]};
    corners[1] = {xs[0] + dx, ys[1]};
    corners[2] = {xs[1] + dx, ys[1]};
    corners[3] = {xs[1], ys[0]};
  } else {
    corners[0] = {xs[0], ys[0]};
    corners[1] = {xs[1], ys[0] + dy};
    corners[2] = {xs[1], ys[1] + dy};
    corners[3] = {xs[0], ys[1]};
  }
}

int ContinueArcAngle(int start, int previousEnd, int angle) {
  // Takes the turn nearest the previous end: with start 90 and previous end 350, an angle of 10
  // becomes 370.
  if (std::abs(angle - previousEnd + kTurn) < std::abs(angle - previousEnd)) {
    angle += kTurn;
  } else if (std::abs(angle - previousEnd - kTurn) < std::abs(angle - previousEnd)) {
    angle -= kTurn;
  }
  // A full turn folds back: from start 90, an end of 450 becomes 90 again.
  if (angle >= start + kTurn) angle -= kTurn;
  if (angle <= start - kTurn) angle += kTurn;
  return angle;
}

std::vector<ViewRect> PatternBoxStrips(PixelPoint anchor, PixelPoint last, PixelPoint corner,
                                       bool drawn) {
  const auto box = [&anchor](PixelPoint to) { return ViewRect{anchor.x, anchor.y, to.x, to.y}; };
  if (!drawn) return {box(corner)};
  // A corner level with the anchor counts as left of or above it, which matches the -1 chosen for
  // sx and sy below.
  const int quadrant = (corner.x > anchor.x) + 2 * (corner.y > anchor.y);
  const int lastQuadrant = (last.x > anchor.x) + 2 * (last.y > anchor.y);
  if (quadrant != lastQuadrant) return {box(last), box(corner)};
  std::vector<ViewRect> strips;
  // The strips begin one pixel beyond the smaller box, since both corners count as inside. From
  // anchor (0, 0), moving (10, 10) to (15, 12) gives (11, 0)-(15, 10) and (0, 11)-(15, 12). They
  // must not overlap, or the shared pixels would be inverted twice.
  const int sx = corner.x > anchor.x ? 1 : -1;
  if (std::abs(corner.x - anchor.x) > std::abs(last.x - anchor.x)) {
    strips.push_back({last.x + sx, anchor.y, corner.x, last.y});
  } else if (corner.x != last.x) {
    strips.push_back({corner.x + sx, anchor.y, last.x, last.y});
  }
  const int sy = corner.y > anchor.y ? 1 : -1;
  if (std::abs(corner.y - anchor.y) > std::abs(last.y - anchor.y)) {
    strips.push_back({anchor.x, last.y + sy, corner.x, corner.y});
  } else if (corner.y != last.y) {
    strips.push_back({anchor.x, corner.y + sy, corner.x, last.y});
  }
  return strips;
}

int OutlineRadius(const ViewRect& box, int flags, int radius) {
  radius = std::min({radius, box.right - box.left, box.bottom - box.top});
  const int halfWidth = (box.right - box.left) / 2;
  const int halfHeight = (box.bottom - box.top) / 2;
  // A 100 by 40 box with radius 50 is first cut to 40; with all corners rounded, the half height
  // then makes it 20.
  if (Both(flags, kTopLeft, kTopRight) || Both(flags, kBottomRight, kBottomLeft)) {
    radius = std::min(radius, halfWidth);
  }
  if (Both(flags, kTopLeft, kBottomLeft) || Both(flags, kTopRight, kBottomRight)) {
    radius = std::min(radius, halfHeight);
  }
  return radius;
}
