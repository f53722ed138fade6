// Barcodes drawn through the drawing interface from their encoded layout.
#include "render/Barcode.h"

#include <string_view>

#include "render/BarcodeEncoding.h"
#include "render/GDI.h"

namespace {

constexpr int SolidPattern = 0;
constexpr int CopyMode = 1;
constexpr GDI::Colour Black = 0;

void DrawLayout(GDI& gdi, const BarcodeLayout& layout) {
  for (const BarcodeBar& bar : layout.Bars()) {
    gdi.FillBox(bar.x, bar.y, bar.width, bar.height, SolidPattern, CopyMode, Black, Black);
  }
  for (const BarcodeChar& c : layout.Chars()) {
    gdi.DrawChar(c.x, c.y, static_cast<unsigned char>(c.code));
  }
}

// Encodes with `encode` and draws the result; a null text is refused like an empty one.
template <typename Encode>
bool Draw(GDI& gdi, const char* text, Encode encode) {
  BarcodeLayout layout;
  if (!text || !encode(layout, std::string_view(text))) return false;
  DrawLayout(gdi, layout);
  return true;
}

}  // namespace

bool GDI::DrawBarcode39(GDI& gdi, int x, int y, int width, int height, const char* text,
                        int textHeight, bool check, int alignment) {
  return Draw(gdi, text, [&](BarcodeLayout& out, std::string_view t) {
    return EncodeBarcode39(out, x, y, width, height, t, textHeight, check, alignment);
  });
}

bool DrawBarcode39Bars(GDI& gdi, int x, int y, int width, int height, const char* text, int,
                       int textHeight, bool check, int alignment) {
  return Draw(gdi, text, [&](BarcodeLayout& out, std::string_view t) {
    return EncodeBarcode39Bars(out, x, y, width, height, t, textHeight, check, alignment);
  });
}

bool GDI::DrawEAN13(GDI& gdi, int x, int y, int width, int height, const char* text, int textHeight,
                    int alignment) {
  return Draw(gdi, text, [&](BarcodeLayout& out, std::string_view t) {
    return EncodeEAN13(out, x, y, width, height, t, textHeight, alignment);
  });
}

bool GDI::DrawEAN8(GDI& gdi, int x, int y, int width, int height, const char* text, int textHeight,
                   int alignment) {
  return Draw(gdi, text, [&](BarcodeLayout& out, std::string_view t) {
    return EncodeEAN8(out, x, y, width, height, t, textHeight, alignment);
  });
}

bool GDI::DrawUPCA(GDI& gdi, int x, int y, int width, int height, const char* text, int textHeight,
                   int alignment) {
  return Draw(gdi, text, [&](BarcodeLayout& out, std::string_view t) {
    return EncodeUPCA(out, x, y, width, height, t, textHeight, alignment);
  });
}

bool GDI::DrawUPCE(GDI& gdi, int x, int y, int width, int height, const char* text, int textHeight,
                   int alignment) {
  return Draw(gdi, text, [&](BarcodeLayout& out, std::string_view t) {
    return EncodeUPCE(out, x, y, width, height, t, textHeight, alignment);
  });
}

bool GDI::DrawInterleaved25(GDI& gdi, int x, int y, int width, int height, const char* text,
                            int textHeight, int alignment) {
  return Draw(gdi, text, [&](BarcodeLayout& out, std::string_view t) {
    return EncodeInterleaved25(out, x, y, width, height, t, textHeight, alignment);
  });
}

bool GDI::DrawCodabar(GDI& gdi, int x, int y, int width, int height, const char* text,
                      int textHeight, int alignment) {
  return Draw(gdi, text, [&](BarcodeLayout& out, std::string_view t) {
    return EncodeCodabar(out, x, y, width, height, t, textHeight, alignment);
  });
}

bool GDI::DrawCode128(GDI& gdi, int x, int y, int width, int height, const char* text,
                      int textHeight, int alignment) {
  return Draw(gdi, text, [&](BarcodeLayout& out, std::string_view t) {
    return EncodeCode128(out, x, y, width, height, t, textHeight, alignment);
  });
}

int Code128Symbols(GDI& gdi, int x, int y, int module, int barHeight, const char* text, bool draw) {
  if (!text) return 0;
  BarcodeLayout layout;
  const int modules = Code128Symbols(layout, x, y, module, barHeight, text, draw);
  DrawLayout(gdi, layout);
  return modules;
}
