// The spacing between characters, lines and paragraphs, in centimetres.
#pragma once

#include "dialogs/ui/NonNegativeFields.h"

class SegLineInput : public NonNegativeFields {
 public:
  enum {
    IDD_SEG_LINE = 216,
    IDC_CHARACTER = 500,
    IDC_PARAGRAPH_SPIN = 501,
    IDC_CHARACTER_SPIN = 502,
    IDC_LINE_SPIN = 503,
    IDC_PARAGRAPH = 504,
    IDC_LINE = 505,
  };
  enum { kCharacter, kLine, kParagraph };

  SegLineInput(platform::TWindow* parent, int character, int line, int paragraph);
};

/// True on OK with three spacings of 0 and above (hundredths of a centimetre), then written.
[[nodiscard]] bool RunSegLineInput(platform::TWindow* parent, int* character, int* line,
                                   int* paragraph);
