// The installed fonts as the font tables receive them, and the desktop's measures.
#include "platform/draw/FontCatalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Big5.h"

namespace platform {
namespace {

const FontFaceInfo* Find(const std::string& utf8Name) {
  const std::string name = Utf8ToBig5(utf8Name);
  for (const FontFaceInfo& info : InstalledFonts()) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

TEST(FontCatalog, ListsFamiliesAndWindowsFacesOnce) {
  const std::vector<FontFaceInfo>& fonts = InstalledFonts();
  ASSERT_FALSE(fonts.empty());
  std::set<std::string> names;
  for (const FontFaceInfo& info : fonts) {
    EXPECT_TRUE(names.insert(info.name).second) << Big5ToUtf8(info.name);
    EXPECT_FALSE(info.name.empty());
    EXPECT_LE(info.name.size(), 23u) << Big5ToUtf8(info.name);
    EXPECT_EQ(info.emSize, 256);
    EXPECT_GT(info.averageWidth, 0);
    EXPECT_GT(info.cellHeight, 0);
  }
  // fontconfig's generic names are no faces.
  EXPECT_EQ(Find("Sans Serif"), nullptr);
  EXPECT_EQ(Find("Monospace"), nullptr);
}

// The facts that decide the Chinese table: a Chinese face's half-width glyphs take half an
// em, and its cell is one em; a Western face's are neither.
TEST(FontCatalog, ChineseFacesAreHalfAnEmWide) {
  for (const char* face : {"\u7D30\u660E\u9AD4", "\u65B0\u7D30\u660E\u9AD4", "\u6A19\u6977\u9AD4",
                           "AR PL UMing TW", "AR PL UKai TW"}) {
    const FontFaceInfo* info = Find(face);
    ASSERT_NE(info, nullptr) << face;
    EXPECT_EQ(info->charSet, kChineseBig5CharSet) << face;
    EXPECT_EQ(info->averageWidth * 2, info->emSize) << face;
    EXPECT_EQ(info->cellHeight, info->emSize) << face;
  }
  struct Western {
    const char* face;
    std::uint8_t pitchAndFamily;
  };
  for (const Western& w : {Western{"Arial", kVariablePitch | kFamilySwiss},
                           Western{"Times New Roman", kVariablePitch | kFamilyRoman},
                           Western{"Courier New", kFixedPitch | kFamilyModern}}) {
    const FontFaceInfo* info = Find(w.face);
    ASSERT_NE(info, nullptr) << w.face;
    EXPECT_EQ(info->charSet, kAnsiCharSet) << w.face;
    EXPECT_EQ(info->pitchAndFamily, w.pitchAndFamily) << w.face;
    EXPECT_NE(info->averageWidth * 2, info->emSize) << w.face;
  }
  // Arial's average width is 1187 of 2048 units; its cell 1854 + 434 (Liberation Sans
  // keeps both).
  EXPECT_EQ(Find("Arial")->averageWidth, 148);
  EXPECT_EQ(Find("Arial")->cellHeight, 286);
}

// The start's quick question, answered without the lists, agrees with them.
TEST(FontCatalog, AChineseFaceIsFoundWithoutTheLists) {
  EXPECT_TRUE(HasChineseFace());
  bool listed = false;
  for (const FontFaceInfo& info : InstalledFonts()) {
    listed = listed || info.charSet == kChineseBig5CharSet;
  }
  EXPECT_TRUE(listed);
}

TEST(FontCatalog, DesktopHasASizeAndAFixedFont) {
  const DesktopMetrics desktop = GetDesktopMetrics();
  EXPECT_GT(desktop.width, 0);
  EXPECT_GT(desktop.height, 0);
  EXPECT_GT(desktop.dpiX, 0);
  EXPECT_GT(desktop.dpiY, 0);
  EXPECT_EQ(desktop.systemFontLineHeight, 16);
  EXPECT_GT(desktop.systemFontAverageWidth, 0);
  EXPECT_LT(desktop.systemFontAverageWidth, 16);
}

}  // namespace
}  // namespace platform
