// The font sample, drawn through the drawing interface at one unit a pixel.
#include "dialogs/ui/FontTypeShower.h"

#include "dialogs/CharacterBits.h"
#include "dialogs/Compression.h"
#include "render/FontAttr.h"
#include "render/FontTables.h"
#include "render/FontWidths.h"
#include "render/GDI.h"

namespace {

// Draws two fixed lines of text so that a format can be judged by eye. The setters store values
// and invalidate the control; Paint then derives everything afresh: Measure turns size,
// compression and rotation into pixel cells, SampleFormat packs these into font attributes, and
// LayOut gives each character its offset and advance. Measure and LayOut are static and use only
// their arguments, so they work without a window.
constexpr const char* kChineseSample = "中文字形顯示測試";
constexpr const char* kLatinSample = "ABWQij 012@#$%";
constexpr int kLineGap = 2;

FontAttr SampleFormat(int style, const FontTypeShower::Cells& cells, int rotation, int font) {
  FontAttr attr;
  attr[FontAttr::kStyle] = style;
  attr[FontAttr::kWidth] = cells.charWidth;
  attr[FontAttr::kHeight] = cells.charHeight;
  attr[FontAttr::kDirection] = rotation;
  attr[FontAttr::kFontIndex] = font;
  return attr;
}

}  // namespace

FontTypeShower::FontTypeShower(platform::TWindow* parent, int resourceId, int chineseFont,
                               int englishFont, int size, int style, int rotation, int compression)
    : platform::TControl(parent, resourceId),
      chineseFont(chineseFont),
      englishFont(englishFont),
      size(size),
      style(style),
      rotation(rotation),
      compression(compression) {}

void FontTypeShower::SetChineseFont(int font) {
  if (font == chineseFont) return;
  chineseFont = font;
  // Before the window exists the value is only stored, and the first paint picks it up.
  if (IsWindow()) Invalidate();
}

void FontTypeShower::SetEnglishFont(int font) {
  if (font == englishFont) return;
  englishFont = font;
  if (IsWindow()) Invalidate();
}

void FontTypeShower::SetFormat(int newSize, int newStyle, int newRotation, int newCompression) {
  if (newSize == size && newStyle == style && newRotation == rotation &&
      newCompression == compression) {
    return;
  }
  size = newSize;
  style = newStyle;
  rotation = newRotation;
  compression = newCompression;
  if (IsWindow()) Invalidate();
}

FontTypeShower::Cells FontTypeShower::Measure(int dpiX, int dpiY, int size, int compression,
                                              int rotation, int rectHeight) {
  // The size is in tenths of a millimetre, 254 to the inch. At 96 dots per inch a size of 100
  // gives 9600 / 254 = 37 pixels.
  long w = static_cast<long>(dpiX) * size / 254;
  long h = static_cast<long>(dpiY) * size / 254;
  // One line may take half the control; the width keeps its ratio to the height.
  const long half = rectHeight / 2;
  // Testing h > 0 keeps the division below from dividing by zero. The width is rounded to the
  // nearest pixel: with w and h 37 and half 30 it is (2220 + 37) / 74 = 30.
  if (h >= half && h > 0) {
    w = (2 * w * half + h) / (2 * h);
    h = half;
  }
  Cells cells;
  cells.lineHeight = static_cast<int>(h);
  // Flat type shortens the height, tall type narrows the width. With w and h 30, 80 percent gives
  // 30 by 24 when flat and 24 by 30 when tall; lineHeight stays 30 in both.
  if (compression & kFlatBit) {
    cells.charWidth = static_cast<int>(w);
    cells.charHeight = static_cast<int>(h * (compression - kFlatBit) / 100);
  } else {
    cells.charWidth = static_cast<int>(compression * w / 100);
    cells.charHeight = static_cast<int>(h);
  }
  // Rounds to the nearest quarter turn: 45 to 134 gives 1 and 225 to 314 gives 3, the two odd
  // results that count as turned. Then the characters follow each other along their height.
  const int quarter = (RotationOf(rotation) + 45) / 90;
  cells.turned = quarter % 2 == 1;
  cells.advance = cells.turned ? cells.charHeight : cells.charWidth;
  return cells;
}

std::vector<FontTypeShower::Step> FontTypeShower::LayOut(const char* text, const Cells& cells,
                                                         int englishFont) {
  std::vector<Step> steps;
  for (const char* at = text; *at != '\0'; ++at) {
    // The cast matters where char is signed: a byte from 0x80 up would be negative and fail the
    // test below.
    const auto lead = static_cast<unsigned char>(*at);
    Step step{lead, 0, cells.advance};
    // A high byte joins the next one into a two-byte code, so 0xA4 0xA4 becomes 0xA4A4. At the end
    // of the text it stays single, so the loop does not step past the terminator.
    if (lead >= 0x80 && at[1] != '\0') {
      step.code = lead << 8 | static_cast<unsigned char>(*++at);
    } else if (!cells.turned) {
      step.offset = GetHalfCharWidth(step.code, englishFont, step.advance, false);
    }
    steps.push_back(step);
  }
  return steps;
}

void FontTypeShower::Paint(platform::DrawDevice& dc, bool, const platform::Rect&) {
  const platform::Rect r = GetClientRect();
  GDI gdi(&dc, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
  // The right and bottom edges of a client rectangle lie just outside it, hence the minus one.
  gdi.SetClipRect(r.left, r.top, r.right - 1, r.bottom - 1);
  gdi.SetColor(BaseGDI::kWhite);
  gdi.SetPattern(0);
  gdi.FillRectangle(r.left, r.top, r.right - 1, r.bottom - 1);
  int dpiX = 96;
  int dpiY = 96;
  GetScreenDPI(dpiX, dpiY);
  const Cells cells = Measure(dpiX, dpiY, size, compression, rotation, r.bottom - r.top);
  // The half-width bit is forced on for the English font and off for the Chinese one, whatever the
  // rotation word holds.
  gdi.CreateFont(SampleFormat(style, cells, rotation | FontAttr::kHalfWidth, englishFont),
                 englishFont, true);
  gdi.CreateFont(SampleFormat(style, cells, rotation & ~FontAttr::kHalfWidth, chineseFont),
                 chineseFont, true);
  gdi.SetColor(0);
  int y = 0;
  for (const char* line : {kChineseSample, kLatinSample}) {
    int x = 0;
    for (const Step& step : LayOut(line, cells, englishFont)) {
      // The qualified name calls the BaseGDI version even if GDI has its own. With the pen at 20,
      // an offset of 2 and an advance of 10, the character goes to 22 and the pen to 32.
      gdi.BaseGDI::CharOut(x + step.offset, y, step.code);
      x += step.offset + step.advance;
    }
    // Assigned, not added, which suits two lines; a third would be drawn over the second.
    y = cells.lineHeight + kLineGap;
  }
}
