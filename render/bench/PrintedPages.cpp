/*
 * Builds the fixed content of a benchmark page and draws it through whichever GDI it is handed,
 * recorder or otherwise. The two pictures are made on first call and kept until the process ends,
 * so their cost falls outside later calls. Pixels come from plain arithmetic, which makes every
 * run draw the same page.
 */
#include "render/bench/PrintedPages.h"

#include <cstdint>
#include <vector>

#include "render/FontAttr.h"
#include "render/FontTables.h"
#include "render/GDI.h"
#include "render/ImageData.h"

namespace printbench {

ImageData& Seal() {
  static ImageData* seal = [] {
    auto* image = new ImageData;
    std::vector<unsigned char> pixels(600 * 3);
    std::vector<const unsigned char*> rows(600);
    // All 600 row pointers share one line of pixels, so every row of the picture is identical.
    for (int y = 0; y < 600; ++y) rows[static_cast<std::size_t>(y)] = pixels.data();
    for (int x = 0; x < 600; ++x) {
      pixels[static_cast<std::size_t>(3 * x)] = static_cast<unsigned char>(200 + x % 56);
      pixels[static_cast<std::size_t>(3 * x + 1)] = static_cast<unsigned char>(x % 40);
      pixels[static_cast<std::size_t>(3 * x + 2)] = static_cast<unsigned char>(x % 60);
    }
    static_cast<void>(image->Create(IMAGE_24BIT, 600, 600, rows.data(), 0, nullptr));
    return image;
  }();
  return *seal;
}

ImageData& Scan() {
  static ImageData* scan = [] {
    auto* image = new ImageData;
    const unsigned char palette[6] = {0, 0, 0, 255, 255, 255};
    if (!image->Create(IMAGE_1BIT, 2480, 3508, nullptr, 2, palette)) return image;
    // White paper (set bits) with lines of dark strokes, as a scanned letter has.
    std::uint32_t seed = 12345;
    for (int y = 0; y < 3508; ++y) {
      unsigned char* row = image->GetRows()[y];
      for (int i = 0; i < 310; ++i) {
        seed = seed * 1103515245u + 12345u;
        const bool textRow = y % 60 < 36 && y > 200 && y < 3300 && i > 20 && i < 290;
        // The shift binds before the OR; 0x81 keeps the outer two pixels of each byte white, so no
        // dark stroke crosses a byte boundary.
        row[i] = textRow ? static_cast<unsigned char>(seed >> 16 | 0x81) : 0xFF;
      }
    }
    return image;
  }();
  return *scan;
}

void DrawPage(GDI& gdi, ImageData* seal) {
  FontAttr attr;
  attr[FontAttr::kWidth] = 40;
  attr[FontAttr::kHeight] = 40;
  const int ming = FindChineseFontPart("細明體", 0);
  attr[FontAttr::kFontIndex] = ming;
  gdi.SetFont(attr, ming);
  // 50 lines of 40 characters, cycling through the common characters from 0xA440.
  int code = 0xA440;
  for (int line = 0; line < 50; ++line) {
    for (int i = 0; i < 40; ++i) {
      gdi.DrawChar(150 + i * 45, 150 + line * 52, code);
      // Trail bytes run 0x40-0x7E, then 0xA1-0xFE: 0xA47E steps to 0xA47F and on to 0xA4A1, while
      // 0xA4FE carries to 0xA540.
      code = (code & 0xFF) >= 0xFE ? (code & 0xFF00) + 0x140 : code + 1;
      if ((code & 0xFF) == 0x7F) code += 0x22;
    }
  }
  for (int i = 0; i < 150; ++i) {
    gdi.DrawLine(100, 100 + i * 18, 2000, 100 + i * 18, 3, 0, 0, nullptr, nullptr);
    gdi.DrawLine(100 + i * 12, 100, 100 + i * 12, 2800, 3, i % 3 == 0 ? 4 : 0, 0, nullptr, nullptr);
  }
  // A null seal leaves just the characters and rulings.
  if (seal != nullptr) gdi.DrawImage(1400, 2300, 500, 500, 1, 0, seal);
}

}  // namespace printbench
