// Arranged copies of a box of page content: so many across and down with gaps between them,
// whether the arrangement stays on the paper, and the offsets of the copies.
#pragma once

#include <utility>
#include <vector>

struct ArrangePlan {
  int across = 1;
  int down = 1;
  int gapAcross = 0;  ///< 0.1 mm, may be negative
  int gapDown = 0;

  /// Only one copy either way adds nothing, so there is nothing to do.
  bool IsEmpty() const { return across <= 1 && down <= 1; }
  /// The distances from one copy to the next across and down for a box of that size.
  int StepX(int boxWidth) const { return boxWidth + gapAcross; }
  int StepY(int boxHeight) const { return boxHeight + gapDown; }
  /// Whether the last copy of the box (left, top, right, bottom) ends on a page of that size.
  bool Fits(int left, int top, int right, int bottom, int pageWidth, int pageHeight) const;
  /// The offsets of every copy but the original at (0, 0), column by column.
  std::vector<std::pair<int, int>> Offsets(int boxWidth, int boxHeight) const;
};
