// Ordering and packing the tool bars' stored positions before the bars are built.
#pragma once

#include "shell/ControlBarSettings.h"

/// Fills `order` with the bars in the order they are to be built and stores their positions
/// packed: enabled bars first (top, bottom, left, right docked, then floating), disabled
/// bars last, each group keeping its relative order. Top bars are sorted by row (y, then
/// x) and bottom bars by descending y, then x; the first of them goes to x = 0 and each bar
/// in the row of the one before it goes right after it, `gap` pixels on. Left bars are
/// sorted by x, right bars by descending x, then y, and stacked the same way downwards
/// within a column. Returns the number of enabled bars.
int NormalizeBarLayout(int* order, int gap, const BarScreen& screen);
