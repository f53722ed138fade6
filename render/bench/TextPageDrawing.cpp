#include "render/bench/TextPageDrawing.h"

#include <cstddef>

#include "render/FontAttr.h"
#include "render/FontTables.h"
#include "render/GDI.h"

namespace textbench {
namespace {

FontAttr Format(const TextFont& font, bool halfWidth) {
  FontAttr attr;
  attr[FontAttr::kWidth] = font.height;
  attr[FontAttr::kHeight] = font.height;
  attr[FontAttr::kDirection] =
      (font.bold ? FontAttr::kBold : 0) | (halfWidth ? FontAttr::kHalfWidth : 0);
  return attr;
}

// Both slots, as the text layer sets them for a run of one format.
void SetFonts(GDI& gdi, const TextFont& font) {
  const FaceIndices& faces = Faces();
  const int chinese = font.kai ? faces.kai : faces.ming;
  FontAttr full = Format(font, false);
  full[FontAttr::kFontIndex] = chinese;
  gdi.SetFont(full, chinese);
  FontAttr half = Format(font, true);
  half[FontAttr::kFontIndex] = faces.arial;
  gdi.SetFont(half, faces.arial);
}

}  // namespace

const FaceIndices& Faces() {
  static const FaceIndices faces = [] {
    InitGraphics();
    return FaceIndices{FindChineseFontPart("細明體", 0), FindChineseFontPart("標楷體", 0),
                       FindFontPart("Arial", GetDefaultEnglishFont())};
  }();
  return faces;
}

void DrawPage(GDI& gdi, const TextPage& page, Fonts fonts) {
  for (std::size_t i = 0; i < page.size(); ++i) {
    const TextLine& line = page[i];
    const TextFont& font = TextFonts()[fonts == Fonts::One ? 0 : line.font];
    if (fonts == Fonts::ChangeEveryLine || i == 0) SetFonts(gdi, font);
    int x = kMargin;
    const int y = kMargin + static_cast<int>(i) * kLinePitch;
    for (const int code : line.codes) {
      gdi.DrawChar(x, y, code);
      x += code >= 0x100 ? font.height : font.height / 2;
    }
  }
}

}  // namespace textbench
