// The indents of a paragraph's first line and of every line's start and end, counted in
// Chinese characters.
#pragma once

#include "dialogs/ui/NonNegativeFields.h"

class LineShrinkWordInput : public NonNegativeFields {
 public:
  enum {
    IDD_LINE_SHRINK = 215,
    IDC_PARAGRAPH_SPIN = 500,
    IDC_PARAGRAPH = 501,
    IDC_END_SPIN = 502,
    IDC_END = 503,
    IDC_START_SPIN = 504,
    IDC_START = 505,
  };
  enum { kParagraph, kStart, kEnd };

  LineShrinkWordInput(platform::TWindow* parent, int paragraph, int start, int end);
};

/// True on OK with three indents of 0 and above, which are then written.
[[nodiscard]] bool RunLineShrinkWordInput(platform::TWindow* parent, int* paragraph, int* start,
                                          int* end);
