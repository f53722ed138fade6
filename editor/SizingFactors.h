// The scale factors of a sizing change (an object, the whole page or a region): the old and new
// sizes made usable and divided, and whether the shrink is large enough to ask first, since
// scaling down that far loses detail that a later enlargement cannot bring back.
#pragma once

struct SizingFactors {
  float fx = 1.0f;
  float fy = 1.0f;
  /// Either factor lies below one half: the user confirms the shrink first.
  bool asksShrink = false;
};

/// From the old size to the new one; an old size of 0 counts as 1, a new size of 0 or less
/// becomes 1.
SizingFactors SizingFactorsFor(int oldWidth, int oldHeight, int newWidth, int newHeight);

/// The same factor both ways from a percentage; 0 or less counts as 1 percent.
SizingFactors SizingFactorsFor(int percent);
