// Tests of barcodes drawn through the drawing interface: bar widths read back from the pixels
// of a raster device, and the boxes and characters each routine hands to the interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/RasterDevice.h"
#include "render/Barcode.h"
#include "render/GDI.h"

namespace {

constexpr platform::Colour White = 0xFFFFFF;
constexpr platform::Colour Black = 0;

// A raster page at one pixel a unit.
struct RasterPage {
  RasterPage() : device(700, 300), gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 700, 300) {}
  // The row as '1' (black) and '0' (white) pixels; '?' for any other colour.
  std::string Row(int y) const {
    std::string pixels;
    for (int x = 0; x < 700; ++x) {
      const platform::Colour c = device.GetPixel(x, y);
      pixels += c == Black ? '1' : c == White ? '0' : '?';
    }
    return pixels;
  }
  platform::RasterDevice device;
  GDI gdi;
};

// Each module `scale` pixels wide, from pixel `left`, the rest of the row white.
std::string Scaled(const std::string& modules, int scale, int left) {
  std::string row(left, '0');
  for (char m : modules) row.append(scale, m);
  row.resize(700, '0');
  return row;
}

// zint 2.11.1 --dump output as modules, its padding dropped (tests/data/barcode-README.md).
std::string ZintModules(const char* hex) {
  std::string bits;
  for (const char* c = hex; *c; ++c) {
    if (*c == ' ') continue;
    const int value = *c <= '9' ? *c - '0' : *c - 'A' + 10;
    for (int bit = 3; bit >= 0; --bit) bits += (value >> bit & 1) ? '1' : '0';
  }
  return bits.erase(bits.find_last_of('1') + 1);
}

const std::string Ean13Modules =
    ZintModules("A2 D3 B3 26 F4 EA B3 6C 85 72 74 4A");                           // 590123412345
const std::string Code39Modules = ZintModules("96 D6 A5 AD 2D B4 A9 6D");         // ABC
const std::string Code128Modules = ZintModules("D2 12 C2 43 4E 6C E5 67 31 D6");  // ab12

TEST(BarcodeTest, BarWidthsOnTheRasterDevice) {
  struct Case {
    const char* name;
    bool (*draw)(GDI&, int, int, int, int, const char*, int, int);
    const char* text;
    int width;
    int module;
    int firstBar;
    const std::string& modules;
  };
  const Case cases[] = {
      {"EAN-13", GDI::DrawEAN13, "590123412345", 126 * 3, 3, 20 + 21, Ean13Modules},
      {"Code 39",
       [](GDI& gdi, int x, int y, int w, int h, const char* t, int th, int a) {
         return GDI::DrawBarcode39(gdi, x, y, w, h, t, th, false, a);
       },
       "*ABC*", 65 * 4, 4, 20, Code39Modules},
      {"Code 128", GDI::DrawCode128, "ab12", 79 * 5, 5, 20, Code128Modules},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RasterPage page;
    ASSERT_TRUE(c.draw(page.gdi, 20, 10, c.width, 200, c.text, 40, 0));
    EXPECT_EQ(page.Row(10), Scaled(c.modules, c.module, c.firstBar));
    EXPECT_EQ(page.Row(149), Scaled(c.modules, c.module, c.firstBar));
    EXPECT_EQ(page.Row(9), std::string(700, '0'));
  }
}

TEST(BarcodeTest, EanDigitBarsStopAboveTheGuards) {
  RasterPage page;
  ASSERT_TRUE(GDI::DrawEAN13(page.gdi, 20, 10, 126 * 3, 200, "590123412345", 40, 0));
  // Bars 160 high from y 10: digits to y 149, guards to y 169.
  std::string guards(Ean13Modules.size(), '0');
  for (int i : {0, 2, 46, 48, 92, 94}) guards[i] = '1';
  EXPECT_EQ(page.Row(150), Scaled(guards, 3, 41));
  EXPECT_EQ(page.Row(169), Scaled(guards, 3, 41));
  EXPECT_EQ(page.Row(170), std::string(700, '0'));
}

TEST(BarcodeTest, RefusedTextLeavesTheBoxEmpty) {
  RasterPage page;
  EXPECT_FALSE(GDI::DrawEAN13(page.gdi, 20, 10, 400, 200, "5901234123450", 40, 0));
  EXPECT_FALSE(GDI::DrawCodabar(page.gdi, 20, 10, 400, 200, "12A34", 40, 0));
  EXPECT_FALSE(GDI::DrawCode128(page.gdi, 20, 10, 400, 200, nullptr, 40, 0));
  EXPECT_FALSE(GDI::DrawBarcode39(page.gdi, 20, 10, 400, 200, "AB#", 40, false, 0));
  for (int y = 0; y < 300; y += 7) EXPECT_EQ(page.Row(y), std::string(700, '0')) << y;
}

// Records what the barcode routines hand to the drawing interface.
class RecordingGDI : public GDI {
 public:
  RecordingGDI() : GDI(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, 10000, 10000) {}
  void FillBox(int x, int y, int width, int height, int pattern, int mode, Colour colour,
               Colour) override {
    calls += "box " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
             " " + std::to_string(height) + " " + std::to_string(pattern) + " " +
             std::to_string(mode) + " " + std::to_string(colour) + "\n";
    ++boxes;
  }
  void CharOut(int x, int y, int code) override {
    calls += "char " + std::to_string(x) + " " + std::to_string(y) + " " +
             std::string(1, static_cast<char>(code)) + "\n";
    text += static_cast<char>(code);
  }
  std::string calls;
  std::string text;
  int boxes = 0;
};

TEST(BarcodeTest, SolidBlackBoxesAndCharactersOnTheTextBand) {
  RecordingGDI gdi;
  // Interleaved 2 of 5 of "7": "07", narrow 2 from x 100; bars 60 high from y 50.
  ASSERT_TRUE(GDI::DrawInterleaved25(gdi, 100, 50, 22 * 2, 100, "7", 40, 0));
  EXPECT_EQ(gdi.calls,
            "box 100 50 2 60 0 1 0\n"  // start: narrow bar, space, bar, space
            "box 104 50 2 60 0 1 0\n"
            "box 108 50 2 60 0 1 0\n"  // 0 as bars (NNWWN), 7 as spaces (NNNWW)
            "box 112 50 2 60 0 1 0\n"
            "box 116 50 4 60 0 1 0\n"
            "box 122 50 4 60 0 1 0\n"
            "box 130 50 2 60 0 1 0\n"
            "box 136 50 4 60 0 1 0\n"  // stop: wide bar, narrow space, narrow bar
            "box 142 50 2 60 0 1 0\n"
            "char 108 110 0\n"
            "char 122 110 7\n");
}

TEST(BarcodeTest, EveryTypeDrawsItsText) {
  struct Case {
    const char* name;
    bool drawn;
    const char* text;
  };
  RecordingGDI g[9];
  const Case cases[] = {
      {"Code 39", GDI::DrawBarcode39(g[0], 0, 0, 3000, 300, "*A1*", 40, true, 0), "*A1B*"},
      {"Code 39 bars", DrawBarcode39Bars(g[1], 0, 0, 3000, 300, "*A1*", 0, 40, true, 0), ""},
      {"EAN-13", GDI::DrawEAN13(g[2], 0, 0, 3000, 300, "590123412345", 40, 0), "5901234123457"},
      {"EAN-8", GDI::DrawEAN8(g[3], 0, 0, 3000, 300, "5512345", 40, 0), "55123457"},
      {"UPC-A", GDI::DrawUPCA(g[4], 0, 0, 3000, 300, "003600029145", 40, 0), "0036000291452"},
      {"UPC-E", GDI::DrawUPCE(g[5], 0, 0, 3000, 300, "0123456", 40, 0), "01234565"},
      {"2 of 5", GDI::DrawInterleaved25(g[6], 0, 0, 3000, 300, "12345", 40, 0), "012345"},
      {"Codabar", GDI::DrawCodabar(g[7], 0, 0, 3000, 300, "40156", 40, 0), "40156"},
      {"Code 128", GDI::DrawCode128(g[8], 0, 0, 3000, 300, "Ab 12", 40, 0), "Ab12"},
  };
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_TRUE(cases[i].drawn);
    EXPECT_EQ(g[i].text, cases[i].text);
    EXPECT_GT(g[i].boxes, 0);
  }
}

TEST(BarcodeTest, Code128SymbolsDrawsOnlyWhenAsked) {
  RecordingGDI gdi;
  EXPECT_EQ(Code128Symbols(gdi, 0, 0, 2, 100, "ab12", false), 79);
  EXPECT_TRUE(gdi.calls.empty());
  EXPECT_EQ(Code128Symbols(gdi, 0, 0, 2, 100, "ab12", true), 79);
  EXPECT_EQ(gdi.boxes, 3 * 6 + 4);  // three bars a symbol, four in the stop
  EXPECT_TRUE(gdi.text.empty());
  EXPECT_EQ(Code128Symbols(gdi, 0, 0, 2, 100, "\xA4\xA4", true), 0);
}

}  // namespace
