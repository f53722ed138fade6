// Bounds of figure parts gathered into one box: pieces into a chain's, chains into a figure's,
// figures into a layer's. A box that holds nothing has inverted extremes.
#pragma once

#include <algorithm>

#include "content/BaseGraph.h"

inline void EmptyBounds(int& left, int& top, int& right, int& bottom) {
  left = top = BaseGraph::kFarAway;
  right = bottom = -BaseGraph::kFarAway;
}

/// Grows the box to hold the other one.
inline void AddBounds(int& left, int& top, int& right, int& bottom, int l, int t, int r, int b) {
  left = std::min(left, l);
  top = std::min(top, t);
  right = std::max(right, r);
  bottom = std::max(bottom, b);
}
