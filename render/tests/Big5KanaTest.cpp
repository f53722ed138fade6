// The kana of Big5 drawn as the Unicode kana they stand for: the table against glibc's
// BIG5-HKSCS, the device call the character output makes, and the pixels of the palette's
// kana page against the kana drawn straight from Unicode.
#include "render/Big5Kana.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Big5View.h"
#include "input/SymbolPalettePage.h"
#include "platform/draw/RasterDevice.h"
#include "platform/draw/RecordingDevice.h"
#include "render/GDI.h"
#include "testsupport/UnicodeOracle.h"
#include "testsupport/render/FontTestSupport.h"

namespace {

// Every double-byte code of the kana range whose trail byte is one of Big5's, in order.
std::vector<int> KanaRangeCodes() {
  std::vector<int> codes;
  for (int code = kFirstKanaCode; code <= kLastKanaCode; ++code) {
    const int trail = code & 0xFF;
    if ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE)) codes.push_back(code);
  }
  return codes;
}

TEST(Big5KanaTest, EachCodeIsTheKanaGlibcReadsForIt) {
  const std::vector<int> codes = KanaRangeCodes();
  ASSERT_EQ(codes.size(), std::size_t{kKanaCount});
  struct Anchor {
    int code;
    char32_t kana;
  };
  for (const Anchor a :
       {Anchor{0xC6E7, U'\u3041'}, Anchor{0xC77B, U'\u30A1'}, Anchor{0xC7F2, U'\u30F6'}}) {
    EXPECT_EQ(Big5Kana(a.code), a.kana) << std::hex << a.code;
  }
  // Next to the range, and trail bytes that are none of Big5's.
  for (const int code : {0xC6E6, 0xC7F3, 0xC6FF, 0xC77F, 0xC7A0, 0xA4A4, 0}) {
    EXPECT_EQ(Big5Kana(code), U'\0') << std::hex << code;
  }
  if (!testsupport::Big5HkscsCodePoint(0xC6E7)) GTEST_SKIP() << "glibc has no BIG5-HKSCS";
  for (const int code : codes) {
    const std::optional<char32_t> glibc =
        testsupport::Big5HkscsCodePoint(static_cast<std::uint16_t>(code));
    ASSERT_TRUE(glibc.has_value()) << std::hex << code;
    EXPECT_EQ(Big5Kana(code), *glibc) << std::hex << code;
  }
}

FontAttr FullWidth(int size, int index) {
  FontAttr attr;
  attr[FontAttr::kWidth] = size;
  attr[FontAttr::kHeight] = size;
  attr[FontAttr::kFontIndex] = index;
  return attr;
}

class Big5KanaDrawTest : public FontTablesFixture {};

// The character output hands a kana code to the device as its Unicode kana, and any other
// code as Big5.
TEST_F(Big5KanaDrawTest, KanaCodesReachTheDeviceAsUnicode) {
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體")}));
  platform::RecordingDevice device;
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 1000, 1000);
  gdi.SetFont(FullWidth(40, 0), 0);
  device.Clear();
  gdi.DrawChar(10, 20, 0xC6E7);
  gdi.DrawChar(50, 20, 0xC7F2);
  gdi.DrawChar(90, 20, 0xC6E6);
  std::string drawn;
  for (const std::string& line : device.Lines()) {
    if (line.rfind("unicode ", 0) == 0 || line.rfind("text ", 0) == 0) drawn += line + "\n";
  }
  EXPECT_EQ(drawn,
            "unicode 10 20 U+3041\n"
            "unicode 50 20 U+30F6\n"
            "text 90 20 \"\\xC6\\xE6\"\n");
}

// The palette's kana page drawn as the palette draws it, one code a cell, on the installed
// Ming face: each cell holds the pixels of its kana drawn from Unicode, whatever the face
// keeps at the private-use point code page 950 gives the code.
TEST_F(Big5KanaDrawTest, TheKanaPageShowsTheKana) {
  ASSERT_TRUE(InitGraphics());
  const int ming = FindChineseFontPart("細明體", -1);
  ASSERT_GE(ming, 0);
  constexpr int kCell = 24;
  const auto cellPixels = [&](const auto& draw) {
    platform::RasterDevice device(kCell, kCell);
    GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, kCell, kCell);
    gdi.SetColor(0);
    gdi.SetFont(FullWidth(kCell, ming), ming);
    draw(gdi);
    std::vector<std::uint32_t> pixels;
    int ink = 0;
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        pixels.push_back(device.GetPixelRgb(x, y));
        if (pixels.back() != 0xFFFFFF) ++ink;
      }
    }
    return std::make_pair(pixels, ink);
  };
  int shown = 0;
  for (const std::string& line : SpecialCodePageLines(kKanaPage, 0, 0, false)) {
    for (const Big5Char c : Big5View(line)) {
      const auto drawn = cellPixels([&](GDI& gdi) { gdi.DrawChar(0, 0, int(c.code)); });
      const char32_t kana = Big5Kana(int(c.code));
      const auto unicode = cellPixels([&](GDI& gdi) {
        gdi.GetHDC()->UnicodeTextOut({0, 0}, std::u32string_view(&kana, 1));
      });
      EXPECT_GT(drawn.second, 10) << std::hex << c.code;
      EXPECT_EQ(drawn.first, unicode.first) << std::hex << c.code;
      ++shown;
    }
  }
  EXPECT_EQ(shown, kKanaCount);
}

}  // namespace
