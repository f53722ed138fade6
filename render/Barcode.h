// Barcodes drawn through the drawing interface: black bars as filled boxes and the
// human-readable characters in the font the caller has set. The eight routines of the text
// frames are static members of GDI (declared in GDI.h, defined in Barcode.cpp); these are
// the two helpers beside them. Each returns false and draws nothing when it refuses its input
// (see BarcodeEncoding.h for what each accepts).
#pragma once

class GDI;

/// Code 39 bars without characters. The fifth argument is not used.
bool DrawBarcode39Bars(GDI& gdi, int x, int y, int width, int height, const char* text, int,
                       int textHeight, bool check, int alignment);
/// The modules of the Code 128 symbols of `text`; draws the bars only when `draw` is set.
/// 0 for a text it refuses.
int Code128Symbols(GDI& gdi, int x, int y, int module, int barHeight, const char* text,
                   bool draw);
