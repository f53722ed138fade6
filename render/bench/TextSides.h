// The two sides of the rows that take turns although they live in two files: ours through the
// drawing interface (TextBench.cpp), the peer by Qt's painter (TextPeer_utf8.cpp, built
// without the Big5 execution charset).
#pragma once

#include <cstddef>
#include <string>

namespace textbench {

/// Page `page` of the text pages through one GDI that lives through all pages (made afresh
/// at the first), a font set on every line.
void DrawPageThroughGDIChangingFonts(std::size_t page);
/// The same in the first font only.
void DrawPageThroughGDIOneFont(std::size_t page);
/// Page `page` by QPainter on an image of the same size, with a font set on every line or
/// with one font.
void DrawPageWithQPainter(std::size_t page, bool fontPerLine);

/// Every page in the first font through a GDI on the PDF device at 300 dpi, written into
/// `path`; false when the document cannot be written.
bool WritePagesThroughGDIToPdf(const std::string& path);
/// The same lines, a line at a time, by QPainter on Qt's PDF writer at 300 dpi.
bool WritePagesWithQPdfWriter(const std::string& path);

}  // namespace textbench
