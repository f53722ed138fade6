// A two-line sample of a character format: "中文字形顯示測試" in the Chinese font and
// "ABWQij 012@#$%" in the English font, at the format's size (shrunk to fit half the control),
// style, rotation and compression.
#pragma once

#include <vector>

#include "platform/ui/TControl.h"

class FontTypeShower : public platform::TControl {
 public:
  /// The cells of the sample within a control `rectHeight` pixels high.
  struct Cells {
    int lineHeight = 0;  ///< the height before compression: the second line starts below it
    int charWidth = 0;
    int charHeight = 0;
    int advance = 0;      ///< of a full-width character, and of every one when turned 90 or 270
    bool turned = false;  ///< rotated by about 90 or 270 degrees
  };
  /// Where one character of a line goes: its offset from the pen and the pen's advance.
  struct Step {
    int code = 0;
    int offset = 0;
    int advance = 0;
  };

  FontTypeShower(platform::TWindow* parent, int resourceId, int chineseFont, int englishFont,
                 int size, int style, int rotation, int compression);

  /// Store the index and repaint, only when it differs from the stored one.
  void SetChineseFont(int font);
  void SetEnglishFont(int font);
  /// Stores the four and repaints, only when one of them differs.
  void SetFormat(int size, int style, int rotation, int compression);

  /// The cells at the screen's dots per inch.
  static Cells Measure(int dpiX, int dpiY, int size, int compression, int rotation, int rectHeight);
  /// The characters of a Big5 line as the sample places them.
  static std::vector<Step> LayOut(const char* text, const Cells& cells, int englishFont);

  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override;

 private:
  int chineseFont;
  int englishFont;
  int size;
  int style;
  int rotation;
  int compression;
};
