// Character output through the drawing interface: fonts made once per format, the slots'
// widths, rotation, tiny fonts, clamped indices, footnote fonts and code conversion, and
// footnote symbols drawn rather than missing-glyph boxes, and fonts shared between drawing
// interfaces.
#include "render/GDI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "platform/draw/FontCache.h"
#include "platform/draw/RasterDevice.h"
#include "platform/draw/RecordingDevice.h"
#include "render/tests/RecordingTestSupport.h"
#include "testsupport/render/FontTestSupport.h"

namespace {

using platform::RecordingDevice;

constexpr int kMing = 0;              // 細明體 in both tables
constexpr int kFootnote = 1;          // 華康外字
constexpr int kArial = 0;             // in the all-fonts table: Arial, 細明體, 華康外字
constexpr int kUserDefined = 0xFA40;  // circled 1 in convention 3
constexpr int kZavonFootnotes = 3;

FontAttr Format(int width, int height, int direction = 0, int index = kMing) {
  FontAttr attr;
  attr[FontAttr::kWidth] = width;
  attr[FontAttr::kHeight] = height;
  attr[FontAttr::kDirection] = direction;
  attr[FontAttr::kFontIndex] = index;
  return attr;
}

// Only the lines that start with one of the words.
std::string Lines(const std::string& text, const std::vector<std::string>& words) {
  std::string kept;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    for (const std::string& word : words) {
      if (line.rfind(word + " ", 0) == 0) kept += line + "\n";
    }
    at = end + 1;
  }
  return kept;
}

const char* const kMingLine = "\"\\xB2\\xD3\\xA9\\xFA\\xC5\\xE9\"";
const char* const kFootnoteLine = "\"\\xB5\\xD8\\xB1d\\xA5~\\xA6r\"";

class FontGDITest : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    ASSERT_TRUE(
        InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("華康外字"), WesternFace("Arial")}));
  }
};

TEST_F(FontGDITest, AFontIsMadeOnlyWhenTheFormatChanges) {
  RecordingDevice device;
  GDI gdi(&device, 0, 0, 2.0f, 2.0f, 0, 0, 1000, 1000);
  device.Clear();
  FontAttr attr = Format(20, 30);
  gdi.SetFont(attr, kMing);
  gdi.SetFont(attr, kMing);
  attr[FontAttr::kColourLow] = 0xFF;  // only the colour
  gdi.SetFont(attr, kMing);
  attr[FontAttr::kColourLow] = 0x100FF;  // the same low 16 bits
  gdi.SetFont(attr, kMing);
  // Scaled by two; a Chinese face's width is half the cell.
  EXPECT_EQ(TakeRecording(device), std::string("font 60 20 3600 400 0 136 31 ") + kMingLine + "\n" +
                                       "font 60 20 3600 400 0 136 31 " + kMingLine + "\n");
}

// Full-width characters take the Chinese table and half the cell as average width;
// half-width ones the all-fonts table and the cell scaled by the face's width ratio.
TEST_F(FontGDITest, SlotsTakeTheirTablesAndWidths) {
  RecordingDevice device;
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 1000, 1000);
  FontAttr bold = Format(40, 40, FontAttr::kBold);
  bold[FontAttr::kStyle] = 20 << 8;  // a slant of 20: italic
  gdi.SetFont(bold, kMing);
  FontAttr half = Format(40, 40, FontAttr::kHalfWidth, kArial);
  half[FontAttr::kStyle] = 20 << 8 | FontAttr::kLeanOtherWay;  // leaning the other way: upright
  gdi.SetFont(half, kArial);
  device.Clear();
  gdi.DrawChar(100, 100, 0xA4A4);
  gdi.DrawChar(150, 100, 'A');
  gdi.DrawChar(200, 100, ' ');  // never drawn
  EXPECT_EQ(Lines(TakeRecording(device), {"text", "font"}),
            "font 40 20 3600 700 1 136 31 " + std::string(kMingLine) +
                "\n"
                "text 100 100 \"\\xA4\\xA4\"\n"
                "font 40 23 3600 400 0 0 22 \"Arial\"\n"
                "text 150 100 \"A\"\n");
}

// A character turned a quarter clockwise gets escapement 2700, and its origin moves so that
// the turned cell starts at the point given.
TEST_F(FontGDITest, RotatedCharactersStartTheirCellAtThePoint) {
  RecordingDevice device;
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 1000, 1000);
  gdi.SetFont(Format(20, 40, 90), kMing);
  device.Clear();
  gdi.DrawChar(100, 100, 0xA4A4);
  EXPECT_EQ(Lines(TakeRecording(device), {"text", "font"}), "text 140 100 \"\\xA4\\xA4\"\n");
  gdi.SetFont(Format(20, 40, 90), kMing + 0);  // unchanged: no font
  gdi.SetFont(Format(20, 40, 180), kMing);
  gdi.DrawChar(100, 100, 0xA4A4);
  EXPECT_EQ(Lines(TakeRecording(device), {"text", "font"}), "font 40 10 1800 400 0 136 31 " +
                                                                std::string(kMingLine) +
                                                                "\n"
                                                                "text 120 140 \"\\xA4\\xA4\"\n");
}

// Fonts of three device units or less draw every character as one dot.
TEST_F(FontGDITest, TinyFontsDrawDots) {
  RecordingDevice device;
  GDI gdi(&device, 0, 0, 0.1f, 0.1f, 0, 0, 1000, 1000);
  device.Clear();
  gdi.SetFont(Format(30, 30), kMing);
  gdi.DrawChar(100, 200, 0xA4A4);
  gdi.DrawChar(130, 200, ' ');
  EXPECT_EQ(Lines(TakeRecording(device), {"text", "font", "line"}),
            "line 10 20 10 19\n");  // one pixel
}

// An index that does not lie in the table (a damaged file) draws with the table's default.
TEST_F(FontGDITest, IndicesOutsideTheTablesTakeTheDefault) {
  // The Chinese table holds two fonts, the all-fonts table three.
  for (const int bad : {-1, 3, 1000, 0x7FFF}) {
    RecordingDevice device;
    GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 1000, 1000);
    device.Clear();
    gdi.SetFont(Format(40, 40, 0, bad), bad);
    gdi.SetFont(Format(40, 40, FontAttr::kHalfWidth, bad), bad);
    EXPECT_EQ(Lines(TakeRecording(device), {"font"}), "font 40 20 3600 400 0 136 31 " +
                                                          std::string(kMingLine) +
                                                          "\n"
                                                          "font 40 23 3600 400 0 0 22 \"Arial\"\n")
        << bad;
  }
}

TEST_F(FontGDITest, FootnoteCodesAreConvertedForDisplay) {
  RecordingDevice device;
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 1000, 1000);
  struct Case {
    int source;
    int mode;
    int code;
    int mapped;
  };
  const Case cases[] = {
      {kZavonFootnotes, 0, kUserDefined, kUserDefined},  // mode 0: as stored
      {kZavonFootnotes, 1, kUserDefined, 0x95B8},        // circled 1 of convention 1
      {kZavonFootnotes, 2, kUserDefined, 0x91F8},        // of convention 4
      {kZavonFootnotes, 1, 0xA4A4, 0xA4A4},              // no footnote code
      {kZavonFootnotes, 1, 'A', 'A'},
      {kZavonFootnotes, 9, kUserDefined, kUserDefined},  // no such mode
  };
  for (const Case& c : cases) {
    gdi.SetCodeConversion(c.source, c.mode);
    EXPECT_EQ(gdi.MapCharCode(c.code), c.mapped) << c.mode << " " << std::hex << c.code;
  }
}

// With FootnoteFixFont on, a footnote symbol is drawn in the footnote font in the
// full-width slot and the next character in the document's font again.
TEST_F(FontGDITest, FootnoteFontTakesTheFullWidthSlotForOneSymbol) {
  ASSERT_TRUE(SetSetting("SpecialCode", "FootnoteFixFont", "1"));
  RecordingDevice device;
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 1000, 1000);
  gdi.SetCodeConversion(kZavonFootnotes, 0);
  gdi.SetFont(Format(40, 40), kMing);
  gdi.SetFont(Format(40, 40, FontAttr::kHalfWidth, kArial), kArial);
  device.Clear();
  gdi.DrawChar(0, 0, kUserDefined);
  gdi.DrawChar(40, 0, 0xA4A4);
  gdi.DrawChar(80, 0, 'A');
  EXPECT_EQ(Lines(TakeRecording(device), {"font", "text", "symbol"}),
            "font 40 20 3600 400 0 136 31 " + std::string(kFootnoteLine) +
                "\n"
                "symbol 0 0 circled digits 1\n"
                "font 40 20 3600 400 0 136 31 " +
                kMingLine +
                "\n"
                "text 40 0 \"\\xA4\\xA4\"\n"
                "font 40 23 3600 400 0 0 22 \"Arial\"\n"
                "text 80 0 \"A\"\n");
  FontAttr attr;
  int index = 0;
  gdi.GetCurrentFont(0, attr, index);
  EXPECT_EQ(index, kMing);
  gdi.GetCurrentFont(1, attr, index);
  EXPECT_EQ(index, kArial);
}

// Without the fixed footnote font a symbol in the document's font is drawn from its
// number: the symbol's code set after conversion decides.
TEST_F(FontGDITest, SymbolsFollowTheDisplayedConvention) {
  RecordingDevice device;
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 1000, 1000);
  gdi.SetFont(Format(40, 40), kMing);
  device.Clear();
  gdi.SetCodeConversion(kZavonFootnotes, 0);
  gdi.DrawChar(0, 0, 0xFDAD);  // negative circled, Chinese numerals, 1 in convention 3
  gdi.DrawChar(0, 0, 0xFB69);  // full stop, 1
  gdi.SetCodeConversion(kZavonFootnotes, 3);  // shown in convention 5 (standard codes)
  gdi.DrawChar(0, 0, kUserDefined);
  gdi.DrawChar(0, 0, 0xFEE0);  // user-defined, no footnote symbol: the font's own box
  EXPECT_EQ(Lines(TakeRecording(device), {"text", "symbol"}),
            "symbol 0 0 negativecircled chinese 1\n"
            "symbol 0 0 fullstop digits 1\n"
            "text 0 0 \"\\xCDA\"\n"
            "text 0 0 \"\\xFE\\xE0\"\n");
}

TEST_F(FontGDITest, DeviceLayerFontsFollowTheirSlots) {
  RecordingDevice device;
  BaseGDI gdi(&device, 10, 20);
  gdi.CharOut(0, 0, 0xA4A4);  // no font yet: nothing
  gdi.SetFont(Format(40, 40, 90), kMing);
  gdi.CharOut(0, 0, 0xA4A4);
  gdi.CharOut(0, 0, 'A');  // the half-width slot has no font
  gdi.SetFont(Format(3, 3, FontAttr::kHalfWidth, kArial), kArial);  // too small: no font
  gdi.CharOut(0, 0, 'A');
  gdi.CharOut(0, 0, 0xA4A4);
  EXPECT_EQ(Lines(TakeRecording(device), {"text", "font"}), "font 40 20 2700 400 0 136 31 " +
                                                                std::string(kMingLine) +
                                                                "\n"
                                                                "text 50 20 \"\\xA4\\xA4\"\n"
                                                                "font stock\n"
                                                                "font 40 20 2700 400 0 136 31 " +
                                                                kMingLine +
                                                                "\n"
                                                                "text 50 20 \"\\xA4\\xA4\"\n");
  gdi.InitDC();
  FontAttr attr;
  int index = 0;
  gdi.GetCurrentFont(0, attr, index);
  EXPECT_EQ(index, BaseGDI::kNoFontIndex);
  EXPECT_EQ(attr[FontAttr::kWidth], 0xFFFF);
}

struct Ink {
  int count = 0;
  platform::Rect box{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
};

Ink InkOf(const platform::RasterDevice& device) {
  Ink ink;
  const platform::DeviceCaps caps = device.Caps();
  for (int y = 0; y < caps.height; ++y) {
    for (int x = 0; x < caps.width; ++x) {
      if (device.GetPixel(x, y) == 0xFFFFFF) continue;
      ++ink.count;
      ink.box = {std::min(ink.box.left, x), std::min(ink.box.top, y),
                 std::max(ink.box.right, x + 1), std::max(ink.box.bottom, y + 1)};
    }
  }
  return ink;
}

bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// On the installed fonts: full- and half-width characters, upright and turned, compressed,
// stay in their cells; footnote symbols are drawn where the font has no glyph.
class FontRasterGDITest : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    ASSERT_TRUE(InitGraphics());
    ming = FindChineseFontPart("細明體", -1);
    arial = GetDefaultEnglishFont();
    ASSERT_GE(ming, 0);
  }

  Ink Draw(const FontAttr& attr, int index, int code, int conversion = kZavonFootnotes) {
    platform::RasterDevice device(200, 200);
    GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 200, 200);
    gdi.SetCodeConversion(conversion, 0);
    gdi.SetFont(attr, index);
    gdi.DrawChar(50, 50, code);
    return InkOf(device);
  }

  int ming = 0;
  int arial = 0;
};

TEST_F(FontRasterGDITest, CharactersStayInTheirTurnedCells) {
  struct Case {
    const char* what;
    FontAttr attr;
    bool half;
    int code;
    platform::Rect cell;
  };
  const Case cases[] = {
      {"full", Format(40, 40), false, 0xA4A4, {50, 50, 90, 90}},
      {"compressed", Format(20, 40), false, 0xA4A4, {50, 50, 70, 90}},
      {"compressed, turned", Format(20, 40, 90), false, 0xA4A4, {50, 50, 90, 70}},
      {"full, upside down", Format(40, 40, 180), false, 0xA4A4, {50, 50, 90, 90}},
      {"half", Format(40, 40, FontAttr::kHalfWidth), true, 'W', {50, 50, 90, 90}},
      {"half, turned", Format(40, 40, FontAttr::kHalfWidth | 270), true, 'W', {50, 50, 90, 90}},
  };
  for (const Case& c : cases) {
    const Ink ink = Draw(c.attr, c.half ? arial : ming, c.code);
    EXPECT_GT(ink.count, 30) << c.what;
    EXPECT_TRUE(Inside(ink.box, c.cell)) << c.what;
  }
  // Compressed to half, the glyph is about half as wide.
  const Ink full = Draw(Format(40, 40), ming, 0xA4A4);
  const Ink half = Draw(Format(20, 40), ming, 0xA4A4);
  EXPECT_NEAR(half.box.right - half.box.left, (full.box.right - full.box.left) / 2.0, 2);
  // Turned a quarter, the compressed glyph lies across.
  const Ink turned = Draw(Format(20, 40, 90), ming, 0xA4A4);
  EXPECT_NEAR(turned.box.right - turned.box.left, half.box.bottom - half.box.top, 2);
}

TEST_F(FontRasterGDITest, FootnoteSymbolsAreNotMissingGlyphBoxes) {
  const Ink box = Draw(Format(40, 40), ming, 0xFEE0);  // no footnote symbol: a box
  ASSERT_GT(box.count, 0);
  for (const int code : {0xFA40, 0xFA4B, 0xFDAD, 0xFE51, 0xFB69, 0xFC40}) {
    const Ink symbol = Draw(Format(40, 40), ming, code);
    EXPECT_GT(symbol.count, 30) << std::hex << code;
    EXPECT_TRUE(Inside(symbol.box, {50, 50, 90, 90}))
        << std::hex << code << std::dec << " " << symbol.box.left << " " << symbol.box.top << " "
        << symbol.box.right << " " << symbol.box.bottom;
    EXPECT_FALSE(symbol.count == box.count && symbol.box == box.box) << std::hex << code;
  }
}

// A new drawing interface takes the engines an earlier one made for the same fonts, and its
// pixels are those of the first, drawn while the glyph caches were still empty.
TEST_F(FontRasterGDITest, DrawingInterfacesShareTheirFontsEngines) {
  const auto draw = [&](platform::RasterDevice& device) {
    GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 200, 100);
    for (const int direction : {0, 90}) {
      gdi.SetFont(Format(40, 40, direction), ming);
      gdi.SetFont(Format(40, 40, FontAttr::kHalfWidth | direction), arial);
      gdi.DrawChar(10 + direction, 10, 0xA4A4);
      gdi.DrawChar(60 + direction, 10, 'W');
    }
    return platform::FontCache::EnginesMade();
  };
  platform::RasterDevice first(200, 100);
  platform::RasterDevice second(200, 100);
  const std::uint64_t before = platform::FontCache::EnginesMade();
  EXPECT_EQ(draw(first), before + 4);  // two slots, two directions
  EXPECT_EQ(draw(second), before + 4);
  int differing = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) differing += first.GetPixel(x, y) != second.GetPixel(x, y);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(InkOf(first).count, 100);
}

}  // namespace
