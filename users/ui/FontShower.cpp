// The signature sample, drawn through the drawing interface at one unit a pixel.
#include "users/ui/FontShower.h"

#include "render/FontAttr.h"
#include "render/FontTables.h"
#include "render/FontWidths.h"
#include "render/GDI.h"

namespace {

// Paints one line of mixed Chinese and English text on a grey field. The setters store a value and
// invalidate the control once its window exists. Paint then creates both fonts at the system
// font's height, gets each character's code and position from LayOut, and draws them one by one.
// Fonts and layout must share the same size, or the positions would not suit the glyphs.
constexpr BaseGDI::Colour kFieldGrey = 0xC0C0C0;

FontAttr SampleFormat(int width, int height, int font, bool halfWidth) {
  FontAttr attr;
  attr[FontAttr::kWidth] = width;
  attr[FontAttr::kHeight] = height;
  attr[FontAttr::kDirection] = halfWidth ? FontAttr::kHalfWidth : 0;
  attr[FontAttr::kFontIndex] = font;
  return attr;
}

}  // namespace

FontShower::FontShower(platform::TWindow* parent, int resourceId, int chineseFont, int englishFont,
                       const char* text)
    : platform::TControl(parent, resourceId),
      chineseFont(chineseFont),
      englishFont(englishFont),
      text(text ? text : "") {}

void FontShower::SetChineseFont(int font) {
  if (font == chineseFont) return;
  chineseFont = font;
  if (IsWindow()) Invalidate();
}

void FontShower::SetEnglishFont(int font) {
  if (font == englishFont) return;
  englishFont = font;
  if (IsWindow()) Invalidate();
}

void FontShower::SetText(const char* newText) {
  text = newText ? newText : "";
  if (IsWindow()) Invalidate();
}

std::vector<FontShower::Step> FontShower::LayOut(const char* text, int charWidth, int englishFont) {
  std::vector<Step> steps;
  int x = 0;
  for (const char* at = text; *at != '\0'; ++at) {
    const auto lead = static_cast<unsigned char>(*at);
    Step step{lead, x};
    int advance = charWidth;
    // A byte from 0x80 up takes the next byte with it: A4 and 40 become the code 0xA440. At the
    // very end of the text such a byte is treated as a single one, so the loop never steps over
    // the terminator.
    if (lead >= 0x80 && at[1] != '\0') {
      step.code = lead << 8 | static_cast<unsigned char>(*++at);
    } else {
      // The result is ignored, so advance stays at charWidth unless the call changes it.
      static_cast<void>(GetHalfCharWidth(step.code, englishFont, advance, false));
    }
    steps.push_back(step);
    x += advance;
  }
  return steps;
}

void FontShower::Paint(platform::DrawDevice& dc, bool, const platform::Rect&) {
  const platform::Rect r = GetClientRect();
  GDI gdi(&dc, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
  gdi.SetClipRect(r.left, r.top, r.right - 1, r.bottom - 1);
  gdi.SetColor(kFieldGrey);
  gdi.SetPattern(0);
  gdi.FillRectangle(r.left, r.top, r.right - 1, r.bottom - 1);
  // A full-width character's cell is as wide as the fixed font's line is high.
  const int size = GetSystemFontHeight();
  gdi.CreateFont(SampleFormat(size, size, englishFont, true), englishFont, true);
  gdi.CreateFont(SampleFormat(size, size, chineseFont, false), chineseFont, true);
  gdi.SetColor(0);
  // The qualified name picks BaseGDI's CharOut even if GDI has one of its own.
  for (const Step& step : LayOut(text.c_str(), size, englishFont))
    gdi.BaseGDI::CharOut(step.x, 0, step.code);
}
