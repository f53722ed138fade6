// Made fonts: advances from the face itself (checked against Qt's own measuring and against
// published design widths), sizes, stretch, faces that stand in, and glyph coverage.
#include "platform/draw/Font.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Big5.h"
#include "platform/draw/GuiApplication_p.h"

namespace platform {
namespace {

constexpr std::uint16_t kZhongCode = 0xA4A4;        // a common ideograph
constexpr std::uint16_t kUserDefinedCode = 0xFA40;  // first code of the user-defined area

FontSpec Spec(const char* utf8Face, int height, int width = 0) {
  FontSpec spec;
  spec.face = Utf8ToBig5(utf8Face);
  spec.height = height;
  spec.width = width;
  return spec;
}

// FreeType's advance through Qt, unhinted, at an em of `pixels`.
double QtAdvance(const char* family, int pixels, QChar ch) {
  EnsureGuiApplication();
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setHintingPreference(QFont::PreferNoHinting);
  return QFontMetricsF(font).horizontalAdvance(ch);
}

TEST(Font, AdvancesAreTheFacesOwn) {
  for (const char* family : {"Liberation Sans", "Liberation Serif", "AR PL UMing TW"}) {
    const Font font(Spec(family, -128));
    EXPECT_EQ(font.Family(), family);
    for (int code = 32; code <= 126; ++code) {
      const double expected = QtAdvance(family, 128, QChar(code));
      EXPECT_EQ(font.Advance(static_cast<std::uint16_t>(code)), std::lround(expected))
          << family << " code " << code;
    }
  }
  // Arial's published design widths: 'W' 1933 and 'i' 455 of 2048 units.
  const Font arial(Spec("Arial", -2048));
  EXPECT_EQ(arial.Advance('W'), 1933);
  EXPECT_EQ(arial.Advance('i'), 455);
}

// A cell height gives the em the face's own ascent and descent leave; a width stretches or
// compresses across by the ratio to the face's average width.
TEST(Font, HeightAndWidthFollowTheWindowsRules) {
  const Font arial(Spec("Arial", 2288));  // Liberation Sans: 1854 + 434 units a cell
  EXPECT_EQ(arial.CellHeight(), 2288);
  EXPECT_EQ(arial.Ascent(), 1854);
  EXPECT_EQ(arial.AverageWidth(), 1187);
  EXPECT_EQ(arial.Advance('W'), 1933);

  const Font narrow(Spec("Arial", 2288, 1187 / 2));
  EXPECT_EQ(narrow.CellHeight(), 2288);
  EXPECT_NEAR(narrow.Advance('W'), 1933 / 2, 1);

  // A Chinese face's cell is one em; its full-width characters take the em across, and
  // half the width given is its average width, so width 50 draws them 100 across.
  const Font ming(Spec("\u7D30\u660E\u9AD4", 100, 50));
  EXPECT_EQ(ming.Family(), "AR PL UMing TW");
  EXPECT_EQ(ming.CellHeight(), 100);
  EXPECT_EQ(ming.Advance(kZhongCode), 100);
  EXPECT_EQ(ming.Advance('A'), 50);
  const Font compressed(Spec("\u7D30\u660E\u9AD4", 100, 25));
  EXPECT_EQ(compressed.Advance(kZhongCode), 50);
  EXPECT_EQ(compressed.TextExtent("\xA4\xA4\xA4\xA4" "A"), (Size{125, 100}));
}

TEST(Font, UnknownFacesAreReplacedByCharacterSetAndFamily) {
  struct Case {
    std::uint8_t charSet;
    std::uint8_t pitchAndFamily;
    const char* family;
  };
  const Case cases[] = {
      {kChineseBig5CharSet, kDefaultPitch, "AR PL UMing TW"},
      {kAnsiCharSet, kVariablePitch | kFamilyRoman, "Liberation Serif"},
      {kAnsiCharSet, kFixedPitch | kFamilyDontCare, "Liberation Mono"},
      {kAnsiCharSet, kVariablePitch | kFamilySwiss, "Liberation Sans"},
  };
  for (const Case& c : cases) {
    FontSpec spec = Spec("No Such Face", 20);
    spec.charSet = c.charSet;
    spec.pitchAndFamily = c.pitchAndFamily;
    EXPECT_EQ(Font(spec).Family(), c.family);
  }
}

TEST(Font, KnowsWhichCodesItsFaceCarries) {
  const Font ming(Spec("MingLiU", 32));
  EXPECT_TRUE(ming.HasGlyph(kZhongCode));
  EXPECT_TRUE(ming.HasGlyph('A'));
  EXPECT_FALSE(ming.HasGlyph(kUserDefinedCode));
  EXPECT_FALSE(ming.HasGlyph(0xFFFF));  // no character at all
  EXPECT_EQ(ming.Advance(0xFFFF), 0);
  // A user-defined code measures as the missing-glyph box, never as another face's glyph.
  EXPECT_GT(ming.Advance(kUserDefinedCode), 0);

  const Font arial(Spec("Arial", 32));
  EXPECT_FALSE(arial.HasGlyph(kZhongCode));
  // Drawn by a Chinese face at Arial's em, 32 * 2048 / 2288 units.
  EXPECT_EQ(arial.Advance(kZhongCode), 29);
}

// Bold comes from the face's bold style when it has one: Arial Bold's 'b' is wider.
TEST(Font, BoldUsesTheFacesBoldStyle) {
  FontSpec bold = Spec("Arial", -2048);
  bold.weight = 700;
  EXPECT_EQ(Font(Spec("Arial", -2048)).Advance('b'), 1139);
  EXPECT_EQ(Font(bold).Advance('b'), 1251);
}

}  // namespace
}  // namespace platform
