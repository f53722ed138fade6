// The two sides of the font-change row, which take turns page by page although they live in
// two files: ours through the drawing interface (TextBench.cpp), the peer by Qt's painter
// (TextPeer_utf8.cpp, built without the Big5 execution charset).
#pragma once

#include <cstddef>

namespace textbench {

/// Page `page` of the text pages through one GDI that lives through all pages (made afresh
/// at the first), a font set on every line.
void DrawPageThroughGDIChangingFonts(std::size_t page);
/// Page `page` by QPainter on an image of the same size, with a font set on every line or
/// with one font.
void DrawPageWithQPainter(std::size_t page, bool fontPerLine);

}  // namespace textbench
