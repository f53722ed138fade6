// A push button of the footnote keypad that paints one double-byte glyph itself, through the
// drawing interface, and holds the mouse from press to release: only a release inside the
// button sends its command to the parent.
#pragma once

#include "input/FootnoteKeypad.h"
#include "platform/ui/TControl.h"

class TSpecialButton : public platform::TControl {
 public:
  /// `glyph` is the text whose first two bytes are drawn; `fontIndex` the Chinese font.
  TSpecialButton(platform::TWindow* parent, int id, const char* glyph, int fontIndex,
                 const KeypadButtonBox& box);

  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override;

  bool IsDrawnPressed() const { return drawnPressed; }

 private:
  void Press();
  void Drag(platform::Point at);
  void Release(platform::Point at);
  bool Inside(platform::Point at) const;
  void DrawPressed(bool pressed);

  int fontIndex;
  int glyphCode;
  bool captured = false;
  bool drawnPressed = false;
};
