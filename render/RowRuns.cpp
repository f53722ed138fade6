// Runs of pixels into a 1-bit row.
#include "render/RowRuns.h"

#include <algorithm>

#include "render/ImagePixels.h"

void RowRuns::Put(int length) {
  if (length > 0) {
    const int end = position + std::min(length, width);  // stays far from overflow
    if (black && position < width) SetBitRun(row, position, std::min(end, width));
    position = std::min(end, 2 * width);
  }
  black = !black;
}
