// The printed page of the printing benchmarks, the same on every run: an A4 page of 2,000
// characters, 300 rulings and a 600 x 600 colour seal, and a one-bit 300-dpi A4 scan.
#pragma once

class GDI;
class ImageData;

namespace printbench {

constexpr int kPageWidth = 2100;
constexpr int kPageHeight = 2970;
/// The records of one page without its seal: a font, the characters and the rulings.
constexpr int kPageRecords = 1 + 2000 + 300;

/// The seal: 600 x 600, 24 bits.
ImageData& Seal();
/// A page scanned at 300 dpi: 2480 x 3508, one bit, text-like strokes.
ImageData& Scan();
/// Draws the page (fonts must be set up: InitGraphics); without a seal its records only.
void DrawPage(GDI& gdi, ImageData* seal);

}  // namespace printbench
