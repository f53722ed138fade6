// The character grid of a paragraph: cells of the paragraph's size and the character spacing
// over the line, the remainder spread over the gaps so that the last cell ends at the line
// end. Justified grid lines and tab stops snap to it.
#pragma once

#include <algorithm>

#include "text/FrameText.h"

struct FrameText::Grid {
  int start = 0;  ///< the line start
  int size = 1;   ///< the paragraph's character size
  int pitch = 1;
  int longer = 0;  ///< the first gaps that are one unit longer

  Grid() = default;
  Grid(int lineStart, int lineEnd, int charSize, int cs) : start(lineStart), size(charSize) {
    int pitch0 = charSize + cs;
    if (pitch0 == 0) pitch0 = 1;
    const int total = (lineEnd - lineStart) + cs;
    const int cells = total / pitch0;
    const int rem = total % pitch0;
    pitch = pitch0;
    if (cells > 0 && rem > 0) {
      if (cells == 1) {
        pitch += rem;
      } else {
        pitch += rem / (cells - 1);
        longer = rem % (cells - 1);
      }
    }
  }
  int CellStart(int k) const { return start + k * pitch + std::min(k, longer); }
  /// The beginning of the cell at the position, or of the next one when the position lies
  /// inside a cell.
  int Snap(int position) const {
    const int k = (position - start) / pitch;
    const int cell = CellStart(k);
    return cell < position ? CellStart(k + 1) : cell;
  }
};
