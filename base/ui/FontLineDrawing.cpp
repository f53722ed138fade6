// Drawing a text window's lines character by character in two fonts.
#include "base/ui/FontLineDrawing.h"

#include "base/Big5View.h"
#include "base/ui/TextWindow.h"
#include "render/FontAttr.h"
#include "render/FontWidths.h"
#include "render/GDI.h"

void DrawLinesInFonts(TextWindow& window, GDI& gdi, const LineFonts& fonts) {
  const int height = TextWindow::LineHeight();
  int offset = 0, top = 0;
  window.GetScrollPosition(offset, top);
  FontAttr full;
  full[FontAttr::kWidth] = height;
  full[FontAttr::kHeight] = height;
  full[FontAttr::kFontIndex] = fonts.chineseFont;
  FontAttr half = full;
  half[FontAttr::kWidth] = height / 2;
  half[FontAttr::kDirection] = FontAttr::kHalfWidth;
  half[FontAttr::kFontIndex] = fonts.englishFont;
  gdi.SetFont(full, fonts.chineseFont);
  gdi.SetFont(half, fonts.englishFont);
  gdi.SetCodeConversion(fonts.footnoteType, fonts.displayType);
  const platform::Rect client = window.GetClientRect();
  for (int row = 0; row * height < client.bottom; ++row) {
    if (top + row >= window.GetLineCount()) break;
    int x = -offset;
    for (const Big5Char c : Big5View(window.GetLine(top + row))) {
      gdi.DrawChar(x, row * height, c.code);
      if (c.IsDoubleByte()) {
        x += height;
      } else {
        int size = height;
        GetHalfCharWidth(c.code, fonts.englishFont, size, false);
        x += size;
      }
    }
  }
}
