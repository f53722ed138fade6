// A control gadget of a tool bar that holds a text button and remembers it, so that the
// button's text can change in place (the symbol bar relabels its buttons this way).
#pragma once

#include <string>

namespace platform {
class TDockableControlBar;
}

class TGlyphButtonAsGadget;

class ControlGadget {
 public:
  /// Makes the button as a child of the bar and shows it at the bar's end; a button that
  /// cannot be made leaves the gadget empty (Button() null).
  ControlGadget(platform::TDockableControlBar& bar, int id, const char* big5Text);

  TGlyphButtonAsGadget* Button() const { return button_; }
  /// Replaces the button's text and repaints it.
  void SetText(const char* big5Text);
  std::string GetText() const;

 private:
  TGlyphButtonAsGadget* button_ = nullptr;
};
