// A push button of a tool bar whose face is a text (one symbol), 24 x 24 pixels. A click
// sends its id to the bar as a command, which the bar passes on to the frame.
#pragma once

#include "platform/ui/TButton.h"

class TGlyphButtonAsGadget : public platform::TButton {
 public:
  static constexpr int kSide = 24;
  TGlyphButtonAsGadget(platform::TWindow* bar, int id, const char* big5Text);
};
