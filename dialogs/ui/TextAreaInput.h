// The four margins of the text area inside a frame, in centimetres.
#pragma once

#include "dialogs/ui/NonNegativeFields.h"

class TextAreaInput : public NonNegativeFields {
 public:
  enum {
    IDD_TEXT_AREA = 202,
    IDC_BOTTOM_SPIN = 500,
    IDC_BOTTOM = 501,
    IDC_TOP_SPIN = 502,
    IDC_TOP = 503,
    IDC_RIGHT_SPIN = 504,
    IDC_RIGHT = 505,
    IDC_LEFT_SPIN = 506,
    IDC_LEFT = 507,
  };
  enum { kLeft, kRight, kTop, kBottom };

  TextAreaInput(platform::TWindow* parent, int left, int right, int top, int bottom);
};

/// True on OK with four margins of 0 and above (0.1 mm), which are then written.
[[nodiscard]] bool RunTextAreaInput(platform::TWindow* parent, int* left, int* right, int* top,
                                    int* bottom);
