// The caret in a text along a path: the cursor keys, where the caret stands on the path and
// the word under a point.
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/KeyCode.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/LineTextWord.h"

namespace {

/// Ctrl+Left and Ctrl+Right jump this many words.
constexpr int kWordJump = 8;

/// The distance from the point to the nearest midpoint of the edges of the box centred on
/// (cx, cy), truncated.
int EdgeDistance(int px, int py, double cx, double cy, int w, int h) {
  const double midpoints[4][2] = {
      {cx - w / 2.0, cy}, {cx + w / 2.0, cy}, {cx, cy - h / 2.0}, {cx, cy + h / 2.0}};
  int nearest = std::numeric_limits<int>::max();
  for (const auto& m : midpoints)
    nearest = std::min(nearest, static_cast<int>(std::hypot(px - m[0], py - m[1])));
  return nearest;
}

}  // namespace

std::int32_t LineText::MoveCursor(int key, std::int32_t index) {
  const std::int32_t count = GetCount();
  std::int32_t result = index;
  if (key == kEndKey || key == (kCtrlKey | kEndKey)) {
    result = count;
  } else if (key == kHomeKey || key == (kCtrlKey | kHomeKey)) {
    result = 0;
  } else if (key == kLeftKey || key == kUpKey) {
    result = index - 1;
  } else if (key == kRightKey || key == kDownKey) {
    result = index + 1;
  } else if (key == (kCtrlKey | kLeftKey)) {
    result = index - kWordJump;
  } else if (key == (kCtrlKey | kRightKey)) {
    result = index + kWordJump;
  }
  return std::clamp(result, 0, count);
}

void LineText::GetCaretPosition(std::int32_t index, int size, int& x, int& y, int& w, int& h) {
  w = h = size;
  const std::int32_t count = GetCount();
  int distance = 0;
  if (count > 0 && graph != nullptr) {
    if (index < count) {
      distance = PathPosition(PathWord(std::max(index, 0))->GetPathOffset());
    } else {
      // Past the end: beyond the last word by half its advance and half the caret, measured
      // as the layout measured it, before the path's turn was added.
      LineTextWord& last = *PathWord(count - 1);
      double cx = 0;
      double cy = 0;
      int pathAngle = 0;
      WordCentre(last, cx, cy, pathAngle);
      const int rotation = last.GetRotation();
      if (GetRotationMode() == kAlongPath || GetRotationMode() == kPathPlusOwn)
        last.SetRotation(rotation - pathAngle);
      int cross = 0;
      int along = 0;
      static_cast<void>(GetWordAdvance(last, cross, along, nullptr));
      last.SetRotation(rotation);
      const int step = along / 2 + size / 2;
      distance = PathPosition(last.GetPathOffset()) + (IsBackward() ? -step : step);
    }
  }
  if (graph != nullptr) {
    graph->PointAt(distance, x, y, nullptr, nullptr);
  } else {
    x = y = 0;
  }
  x -= w / 2;
  y -= h / 2;
}

std::int32_t LineText::HitTest(int x, int y, std::int32_t first, std::int32_t last, FontData* fonts,
                               int* distance) {
  const std::int32_t count = GetCount();
  int best = std::numeric_limits<int>::max();
  std::int32_t hit = first;
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  if (count == 0 || graph == nullptr) {
    hit = 0;
  } else if (last >= first) {
    for (std::int32_t i = first; i <= last; ++i) {
      const LineTextWord& word = *PathWord(i);
      double cx = 0;
      double cy = 0;
      int pathAngle = 0;
      WordCentre(word, cx, cy, pathAngle);
      int w = 0;
      int h = 0;
      int extra = 0;
      TurnedCell(word, fonts, w, h, extra);
      if (std::abs(x - cx) <= w / 2.0 && std::abs(y - cy) <= h / 2.0) {
        best = 0;
        hit = i;
        break;
      }
      const int d = EdgeDistance(x, y, cx, cy, w, h);
      if (d <= best) {
        best = d;
        hit = i;
      }
    }
    if (best > kPastEndDistance && hit == count - 1) hit = count;
  }
  if (distance != nullptr) *distance = best;
  return hit;
}
