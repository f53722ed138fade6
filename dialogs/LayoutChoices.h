// The entries of the layout lists that the layout, default-values and template dialogs share:
// text direction, whole-text placement, line alignment, English breaking and small-character
// alignment, in index order.
#pragma once

#include <vector>

enum LayoutChoice {
  kTextDirection,
  kTextPlacement,
  kLineAlignment,
  kEnglishBreaking,
  kSmallAlignment,
  kLayoutChoiceCount
};

/// The entries of one list; empty for no list.
const std::vector<const char*>& LayoutChoiceEntries(int choice);
