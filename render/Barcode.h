// Barcodes drawn through the drawing interface: black bars as filled boxes and the
// human-readable characters in the font the caller has set. Each routine returns false and
// draws nothing when it refuses its input (see BarcodeEncoding.h for what each accepts).
#pragma once

class GDI;

/// Type 0 of the text frames: Code 39 with its characters, the '*' at either end shown.
bool DrawBarcode39(GDI& gdi, int x, int y, int width, int height, const char* text,
                   int textHeight, bool check, int alignment);
/// Code 39 bars without characters. The fifth argument is not used.
bool DrawBarcode39Bars(GDI& gdi, int x, int y, int width, int height, const char* text, int,
                       int textHeight, bool check, int alignment);
/// Type 1.
bool DrawEAN13(GDI& gdi, int x, int y, int width, int height, const char* text, int textHeight,
               int alignment);
/// Type 2.
bool DrawEAN8(GDI& gdi, int x, int y, int width, int height, const char* text, int textHeight,
              int alignment);
/// Type 3: drawn as EAN-13.
bool DrawUPCA(GDI& gdi, int x, int y, int width, int height, const char* text, int textHeight,
              int alignment);
/// Type 4.
bool DrawUPCE(GDI& gdi, int x, int y, int width, int height, const char* text, int textHeight,
              int alignment);
/// Type 5.
bool DrawInterleaved25(GDI& gdi, int x, int y, int width, int height, const char* text,
                       int textHeight, int alignment);
/// Type 6.
bool DrawCodabar(GDI& gdi, int x, int y, int width, int height, const char* text,
                 int textHeight, int alignment);
/// Type 7.
bool DrawCode128(GDI& gdi, int x, int y, int width, int height, const char* text,
                 int textHeight, int alignment);
/// The modules of the Code 128 symbols of `text`; draws the bars only when `draw` is set.
/// 0 for a text it refuses.
int Code128Symbols(GDI& gdi, int x, int y, int module, int barHeight, const char* text,
                   bool draw);
