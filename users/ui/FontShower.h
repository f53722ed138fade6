// The sample of the signature text in the signature setup dialog: the text in black on a
// grey field, double-byte characters in the Chinese font and single-byte ones in the English
// font, at the size of the system's fixed font.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/TControl.h"

class FontShower : public platform::TControl {
 public:
  /// Where one character goes: its code and the pen's x before it.
  struct Step {
    int code = 0;
    int x = 0;
  };

  FontShower(platform::TWindow* parent, int resourceId, int chineseFont, int englishFont,
             const char* text);

  /// Store the index and repaint, only when it differs from the stored one.
  void SetChineseFont(int font);
  void SetEnglishFont(int font);
  /// Stores the text and repaints.
  void SetText(const char* text);

  /// The characters of the text from x 0: a double-byte one advances by `charWidth`, a
  /// single-byte one by its width in the English font at that size.
  static std::vector<Step> LayOut(const char* text, int charWidth, int englishFont);

  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override;

 private:
  int chineseFont;
  int englishFont;
  std::string text;
};
