// The arrangement measured from the box's own corner: the copies' steps are the box's size
// plus the gap, and the gap after the last copy does not count against the paper.
#include "editor/ArrangePlan.h"

bool ArrangePlan::Fits(int left, int top, int right, int bottom, int pageWidth,
                       int pageHeight) const {
  const long long sx = StepX(right - left);
  const long long sy = StepY(bottom - top);
  return pageWidth >= sx * across + left - gapAcross && pageHeight >= sy * down + top - gapDown;
}

std::vector<std::pair<int, int>> ArrangePlan::Offsets(int boxWidth, int boxHeight) const {
  std::vector<std::pair<int, int>> offsets;
  for (int i = 0; i < across; ++i)
    for (int j = 0; j < down; ++j)
      if (i != 0 || j != 0) offsets.emplace_back(i * StepX(boxWidth), j * StepY(boxHeight));
  return offsets;
}
