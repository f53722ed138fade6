// Text on the raster device: exact colours, cells, escapement, stretch, made-up italic,
// numbered symbols drawn rather than missing-glyph boxes, and text given in Unicode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/draw/Font.h"
#include "platform/draw/PdfDevice.h"
#include "platform/draw/RasterDevice.h"
#include "platform/draw/RecordingDevice.h"
#include "platform/draw/tests/DrawTestSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

using test::kWhite;
using test::Pixels;

constexpr const char* kZhong = "\xA4\xA4";  // a common ideograph
constexpr const char* kUserDefined = "\xFA\x40";

FontSpec Ming(int height, int width, int escapement = 0) {
  FontSpec spec;
  spec.face = Utf8ToBig5("\u7D30\u660E\u9AD4");
  spec.charSet = kChineseBig5CharSet;
  spec.height = height;
  spec.width = width;
  spec.escapement = escapement;
  return spec;
}

struct Ink {
  int count = 0;
  Rect box{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
  bool onlyTwoColours = true;
};

Ink InkOf(const RasterDevice& device, Colour ink) {
  Ink result;
  const DeviceCaps caps = device.Caps();
  for (int y = 0; y < caps.height; ++y) {
    for (int x = 0; x < caps.width; ++x) {
      const Colour pixel = device.GetPixel(x, y);
      if (pixel == kWhite) continue;
      if (pixel != ink) result.onlyTwoColours = false;
      ++result.count;
      result.box = {std::min(result.box.left, x), std::min(result.box.top, y),
                    std::max(result.box.right, x + 1), std::max(result.box.bottom, y + 1)};
    }
  }
  return result;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST(FontRaster, TextLiesInItsCellInExactColours) {
  const Font font(Ming(40, 20));
  RasterDevice device(120, 80);
  device.SelectFont(&font);
  device.SetTextColor(Rgb(255, 0, 0));
  device.SetRop2(Rop2::XorPen);  // text draws without a raster operation
  device.TextOut({10, 20}, std::string(kZhong) + "A");
  const Ink ink = InkOf(device, Rgb(255, 0, 0));
  EXPECT_TRUE(ink.onlyTwoColours);
  EXPECT_GT(ink.count, 100);
  // The ideograph's cell is 40 x 40, the letter's 20 x 40 after it.
  EXPECT_TRUE(Inside(ink.box, {10, 20, 70, 60}));
  EXPECT_GT(ink.box.right, 50);
  EXPECT_EQ(device.GetTextExtent(std::string(kZhong) + "A"), (Size{60, 40}));
}

// At a size the face carries one-bit bitmaps for (16 pixels), exact text is in two colours;
// smooth text comes from the outlines, in shades of grey, in the same cell. Lines drawn by the
// same device keep exact pixels.
TEST(FontRaster, SmoothTextIsDrawnFromOutlinesInShades) {
  const Font font(Ming(16, 8));
  const std::string text = std::string(kZhong) + kZhong;
  RasterDevice exact(50, 30);
  exact.SelectFont(&font);
  exact.TextOut({5, 5}, text);
  EXPECT_TRUE(InkOf(exact, 0).onlyTwoColours);

  RasterDevice smooth(50, 30);
  smooth.SetSmoothText(true);
  smooth.SelectFont(&font);
  smooth.TextOut({5, 5}, text);
  const Ink ink = InkOf(smooth, 0);
  EXPECT_FALSE(ink.onlyTwoColours);
  EXPECT_GT(ink.count, 40);
  EXPECT_TRUE(Inside(ink.box, {5, 5, 37, 21}));
  EXPECT_NE(Pixels(smooth), Pixels(exact));

  RasterDevice lines(50, 30);
  lines.SetSmoothText(true);
  lines.Line({3, 3}, {40, 25});
  EXPECT_TRUE(InkOf(lines, 0).onlyTwoColours);
}

// Escapement 2700 turns the text a quarter clockwise about its start: the 40 x 40 cell of
// an ideograph drawn at (60, 10) lies left of x 60 and below y 10.
TEST(FontRaster, EscapementTurnsTheCellAboutItsCorner) {
  const Font upright(Ming(40, 20));
  const Font turned(Ming(40, 20, 2700));
  RasterDevice a(100, 100);
  a.SelectFont(&upright);
  a.TextOut({10, 10}, kZhong);
  RasterDevice b(100, 100);
  b.SelectFont(&turned);
  b.TextOut({60, 10}, kZhong);
  const Ink plain = InkOf(a, 0);
  const Ink quarter = InkOf(b, 0);
  EXPECT_TRUE(Inside(quarter.box, {20, 10, 60, 50}));
  // The turned ink's box is the upright one's turned: width and height exchanged.
  EXPECT_NEAR(quarter.box.right - quarter.box.left, plain.box.bottom - plain.box.top, 2);
  EXPECT_NEAR(quarter.box.bottom - quarter.box.top, plain.box.right - plain.box.left, 2);
  EXPECT_NEAR(quarter.count, plain.count, plain.count / 10);
}

// A compressed font draws the same glyph narrower by the width's ratio.
TEST(FontRaster, WidthCompressesAcross) {
  const Font full(Ming(60, 30));
  const Font half(Ming(60, 15));
  RasterDevice a(100, 80);
  a.SelectFont(&full);
  a.TextOut({10, 10}, kZhong);
  RasterDevice b(100, 80);
  b.SelectFont(&half);
  b.TextOut({10, 10}, kZhong);
  const Ink wide = InkOf(a, 0);
  const Ink narrow = InkOf(b, 0);
  EXPECT_NEAR(narrow.box.bottom - narrow.box.top, wide.box.bottom - wide.box.top, 1);
  EXPECT_NEAR(narrow.box.right - narrow.box.left, (wide.box.right - wide.box.left) / 2.0, 2);
  EXPECT_TRUE(Inside(narrow.box, {10, 10, 40, 70}));
}

// The Chinese faces have no italic or bold style: both are made up, italic leaning right at
// the top, bold adding ink.
TEST(FontRaster, MadeUpItalicAndBold) {
  FontSpec italicSpec = Ming(60, 30);
  italicSpec.italic = true;
  FontSpec boldSpec = Ming(60, 30);
  boldSpec.weight = 700;
  const Font plain(Ming(60, 30));
  const Font italic(italicSpec);
  const Font bold(boldSpec);
  auto draw = [](const Font& font) {
    auto device = std::make_unique<RasterDevice>(120, 90);
    device->SelectFont(&font);
    device->TextOut({20, 10}, "\xA1\xFE");  // a slash-like stroke from top right to bottom left
    return device;
  };
  const Ink p = InkOf(*draw(plain), 0);
  const Ink i = InkOf(*draw(italic), 0);
  const Ink b = InkOf(*draw(bold), 0);
  EXPECT_GT(i.box.right, p.box.right);
  EXPECT_GT(b.count, p.count);
  EXPECT_EQ(b.box.top, p.box.top);
}

// The symbols a user-defined code stands for are drawn in the cell, each different, and none
// looks like the missing-glyph box of that code.
TEST(FontRaster, NumberedSymbolsAreNeverMissingGlyphBoxes) {
  const Font font(Ming(48, 24));
  RasterDevice box(80, 80);
  box.SelectFont(&font);
  box.TextOut({10, 10}, kUserDefined);
  const std::vector<Colour> missing = Pixels(box);

  std::vector<std::vector<Colour>> seen;
  for (const SymbolFrame frame :
       {SymbolFrame::Circled, SymbolFrame::NegativeCircled, SymbolFrame::Squared,
        SymbolFrame::Parenthesised, SymbolFrame::FullStop}) {
    for (const SymbolNumerals numerals : {SymbolNumerals::Digits, SymbolNumerals::Chinese}) {
      for (const int n : {1, 12, 37, 99, 100}) {
        RasterDevice device(80, 80);
        device.SelectFont(&font);
        device.NumberedSymbolOut({10, 10}, {frame, numerals, n});
        const Ink ink = InkOf(device, 0);
        const std::string what = std::to_string(static_cast<int>(frame)) + "/" +
                                 std::to_string(static_cast<int>(numerals)) + "/" +
                                 std::to_string(n);
        EXPECT_TRUE(ink.onlyTwoColours) << what;
        EXPECT_GT(ink.count, 20) << what;
        EXPECT_TRUE(Inside(ink.box, {10, 10, 58, 58})) << what;
        const std::vector<Colour> pixels = Pixels(device);
        EXPECT_NE(pixels, missing) << what;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), pixels), 0) << what;
        seen.push_back(pixels);
      }
    }
  }
}

TEST(FontRaster, PdfTakesText) {
  test::TempDir dir;
  const std::string path = dir.path() + "/text.pdf";
  const Font font(Ming(100, 50));
  PdfDevice pdf(600);
  ASSERT_TRUE(pdf.StartDocument(path, "text"));
  ASSERT_TRUE(pdf.StartPage({1000, 1000}));
  pdf.SelectFont(&font);
  pdf.TextOut({100, 100}, std::string(kZhong) + "A");
  pdf.NumberedSymbolOut({300, 100}, {SymbolFrame::Circled, SymbolNumerals::Digits, 77});
  ASSERT_TRUE(pdf.EndDocument());
  FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::string bytes(1 << 20, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  EXPECT_NE(bytes.find("/FontFile2"), std::string::npos);  // the face is embedded
}

// Text given in Unicode draws the pixels of the same text given in Big5, turned too; the
// recording device writes each character's code point.
TEST(FontRaster, UnicodeTextDrawsAsItsBig5Text) {
  const std::string big5 = std::string(kZhong) + "A";
  for (const int escapement : {0, 2700}) {
    const Font font(Ming(40, 20, escapement));
    RasterDevice fromBig5(120, 120);
    fromBig5.SelectFont(&font);
    fromBig5.TextOut({60, 20}, big5);
    RasterDevice fromUnicode(120, 120);
    fromUnicode.SelectFont(&font);
    fromUnicode.UnicodeTextOut({60, 20}, Big5ToUtf32(big5));
    EXPECT_GT(InkOf(fromUnicode, 0).count, 100) << escapement;
    EXPECT_EQ(Pixels(fromUnicode), Pixels(fromBig5)) << escapement;
  }
  RecordingDevice device;
  device.UnicodeTextOut({3, 4}, U"\u3041\u30F6");
  EXPECT_EQ(device.Text(), "unicode 3 4 U+3041 U+30F6\n");
}

// The characters of a Big5 text, each alone.
std::vector<std::string> Characters(const std::string& big5) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < big5.size();) {
    const std::size_t length = static_cast<unsigned char>(big5[i]) >= 0x81 ? 2 : 1;
    characters.push_back(big5.substr(i, length));
    i += length;
  }
  return characters;
}

// Text is drawn a character a call, as the drawing interface draws it. However the device
// paints such calls, the pixels are those of each character painted before the next call
// (a pixel read between the calls makes sure of that): for fonts that lean, widen or are
// drawn from outlines (90 pixels), for characters that overlap, and when the colour or the
// smoothing changes between two characters, and for a Western font whose face lacks the
// Chinese characters, so that its face and the one standing in take turns along the line.
TEST(FontRaster, CharactersDrawnOneCallEachShowAsEachDrawnAlone) {
  FontSpec bold = Ming(30, 15);
  bold.weight = 700;
  bold.italic = true;
  FontSpec western = Ming(30, 15);
  western.face = "Arial";
  western.charSet = kAnsiCharSet;
  struct Case {
    const char* name;
    FontSpec spec;
    int step;        ///< from one character's cell to the next; below the cell they overlap
    bool alternate;  ///< every other character red and smooth
  } const cases[] = {
      {"plain", Ming(24, 12), 24, false},       {"narrowed", Ming(30, 9), 18, false},
      {"made-up bold italic", bold, 30, false}, {"outlines", Ming(90, 45), 90, false},
      {"overlapping", Ming(30, 15), 17, false}, {"colour and smoothing", Ming(30, 15), 17, true},
      {"two faces", western, 30, false},
  };
  const std::vector<std::string> text =
      Characters(Utf8ToBig5("\u4E2D\u6587\u7248A\u3001gy\u8655\u7406W"));
  for (const Case& c : cases) {
    const Font font(c.spec);
    auto draw = [&](bool readBetween) {
      auto device = std::make_unique<RasterDevice>(1000, 130);
      device->SelectFont(&font);
      for (std::size_t i = 0; i < text.size(); ++i) {
        const bool other = c.alternate && i % 2 == 1;
        device->SetTextColor(other ? Rgb(255, 0, 0) : 0);
        device->SetSmoothText(other);
        device->TextOut({5 + static_cast<int>(i) * c.step, 10}, text[i]);
        if (readBetween) static_cast<void>(device->GetPixel(0, 0));
      }
      return device;
    };
    const auto gathered = draw(false);
    const auto alone = draw(true);
    EXPECT_GT(InkOf(*gathered, 0).count, 200) << c.name;
    EXPECT_EQ(Pixels(*gathered), Pixels(*alone)) << c.name;
  }
}

// Text drawn just before the device is cleared or read is there to be read, and gone once
// cleared.
TEST(FontRaster, TextDrawnLastIsReadAndCleared) {
  const Font font(Ming(30, 15));
  RasterDevice device(100, 50);
  device.SelectFont(&font);
  device.TextOut({10, 10}, kZhong);
  device.TextOut({40, 10}, kZhong);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(device.RowBytes()));
  int dark = 0;
  for (int y = 0; y < 50; ++y) {
    ASSERT_TRUE(device.ReadRow(y, row.data()));
    for (int x = 40; x < 70; ++x) dark += row[static_cast<std::size_t>(x) * 3] == 0 ? 1 : 0;
  }
  EXPECT_GT(dark, 20);
  device.TextOut({70, 10}, kZhong);
  device.Clear(kWhite);
  EXPECT_EQ(InkOf(device, 0).count, 0);
}

TEST(FontRaster, RecordingDeviceLogsFontsAndSymbols) {
  const Font font(Ming(40, 20, 2700));
  RecordingDevice device;
  device.SelectFont(&font);
  device.SelectFont(nullptr);
  device.NumberedSymbolOut({3, 4}, {SymbolFrame::Parenthesised, SymbolNumerals::Chinese, 12});
  EXPECT_EQ(device.Text(),
            "font 40 20 2700 400 0 136 00 \"\\xB2\\xD3\\xA9\\xFA\\xC5\\xE9\"\n"
            "font stock\n"
            "symbol 3 4 parenthesised chinese 12\n");
}

}  // namespace
}  // namespace platform
