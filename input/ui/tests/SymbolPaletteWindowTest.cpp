// The special-symbol palette on real windows offscreen: its placement, opening only with an
// owner, picking a character by mouse, footnote-number input from the editor's keys, the
// pop-up menu with its check mark, and the page settings written back at close.
#include "input/ui/SymbolPaletteWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "base/ui/FloatingFrame.h"
#include "base/ui/tests/PlacementCases.h"
#include "input/FootnoteCode.h"
#include "input/SymbolPalettePage.h"
#include "platform/FileSystem.h"
#include "platform/draw/tests/GoldenPicture.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/TWindow.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowSnapshot.h"
#include "render/FontTables.h"
#include "testsupport/TempDir.h"
#include "testsupport/render/FontTestSupport.h"

namespace {

constexpr int kPickCommand = 2310;
constexpr KeyCode kCtrlF10 = kCtrlKey | kVirtualKey | 0x79;

TEST(SpecialCodeWindowPlaceTest, WithoutUsableStoredValuesLowerRightAt22By10Lines) {
  constexpr int kFont = 16;
  placementtest::ExpectPlacements(
      &SpecialCodeWindow::Place, {
                                     {"nothing stored",
                                      {false, false, false, false, 0, 0, 0, 0, 1024, 768, kFont},
                                      {1024 - 352, 768 - 160, 352, 160}},
                                     {"stored size beyond the screen",
                                      {false, false, true, true, 0, 0, 2000, 200, 1024, 768, kFont},
                                      {1024 - 352, 768 - 160, 352, 160}},
                                     {"stored height within one line",
                                      {true, true, true, true, 20, 30, 300, 16, 1024, 768, kFont},
                                      {20, 30, 352, 160}},
                                     {"stored and usable",
                                      {true, true, true, true, 20, 30, 300, 100, 1024, 768, kFont},
                                      {20, 30, 300, 100}},
                                 });
}

class SpecialCodeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    ASSERT_TRUE(platform::EnsureWindowApplication());
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
    owner.Attr.Style = platform::WS_POPUP | platform::WS_VISIBLE;
    owner.Attr.W = 300;
    owner.Attr.H = 200;
    owner.Responses.AddCommand(kPickCommand, [this] {
      const char* pick = GetSpecialCodeWindowPick();
      picks.emplace_back(pick != nullptr ? pick : "<none>");
    });
    ASSERT_TRUE(owner.Create());
  }
  void TearDown() override {
    SetSpecialCodeWindowOwner(nullptr, -1);
    ResetSettingsCache();
    unsetenv("ZAVON_WINDIR");
    platform::ResetFileSystemCaches();
  }

  static void Store(const char* key, const char* value) {
    ASSERT_TRUE(SetSetting("SpecialCode", key, value));
  }

  SpecialCodeWindow& Open() {
    SetSpecialCodeWindowOwner(&owner, kPickCommand);
    OpenSpecialCodeWindow();
    EXPECT_TRUE(IsSpecialCodeWindowOpen());
    return *GetSpecialCodeWindow();
  }

  static bool Type(int ch) { return SpecialCodeWindowInputKey(ch, static_cast<KeyCode>(ch)); }

  static std::string Bytes(std::uint32_t code) {
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  }

  platform::test::TempDir dir;
  platform::TWindow owner{nullptr, "Owner"};
  std::vector<std::string> picks;
};

TEST_F(SpecialCodeWindowTest, OpensOnlyWithAnOwnerAndPicksTheCharacterUnderAClick) {
  OpenSpecialCodeWindow();
  EXPECT_FALSE(IsSpecialCodeWindowOpen());
  EXPECT_EQ(GetSpecialCodeWindowPick(), nullptr);

  SpecialCodeWindow& palette = Open();
  EXPECT_EQ(palette.GetLineCount(), 21);
  const int h = TextWindow::LineHeight();
  // Byte column 3 is the second byte of the second character; the next line starts 0xA154.
  palette.MouseInput(platform::WM_LBUTTONUP, 3 * h / 2 + 1, 1, 0);
  palette.MouseInput(platform::WM_LBUTTONUP, 1, h + 1, 0);
  EXPECT_EQ(picks, (std::vector<std::string>{Bytes(0xA141), Bytes(0xA154)}));
  EXPECT_EQ(std::string(GetSpecialCodeWindowPick()), Bytes(0xA154));

  CloseSpecialCodeWindow();
  EXPECT_FALSE(IsSpecialCodeWindowOpen());
  EXPECT_EQ(GetSpecialCodeWindowPick(), nullptr);
  EXPECT_FALSE(Type('1')) << "closed: nothing consumed";
  std::int16_t stored = -1;
  ASSERT_TRUE(GetSettingInt("SpecialCode", "MainDX", stored));
  EXPECT_GT(stored, 0);
}

TEST_F(SpecialCodeWindowTest, DigitsTypedInTheEditorBecomeFootnoteSymbols) {
  Store("CodeKind", "1");
  Store("FootnoteType", "1");
  Store("EnableInput", "1");
  SpecialCodeWindow& palette = Open();
  EXPECT_FALSE(Type(27)) << "Esc with nothing typed";
  EXPECT_TRUE(Type('1'));
  EXPECT_TRUE(Type('2'));
  EXPECT_EQ(std::string(palette.GetLine(0)), "12");
  EXPECT_TRUE(Type(' '));
  const std::string candidates = palette.GetLine(0);
  ASSERT_EQ(candidates.size(), 7u * 4u);
  EXPECT_TRUE(Type('3'));
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0], candidates.substr(3 * 4 + 2, 2));
  std::uint32_t code = 0x100C;  // variant 0, style 0, 12: the first candidate
  ASSERT_TRUE(NumberToFootnoteCode(1, code));
  EXPECT_EQ(candidates.substr(2, 2), Bytes(code));

  // A letter with candidates shown sends candidate 0 and stays the editor's; four digits go
  // as themselves.
  for (int ch : {'1', '2', ' '}) Type(ch);
  EXPECT_FALSE(Type('a'));
  for (int ch : {'1', '2', '3', '4'}) Type(ch);
  EXPECT_EQ(picks, (std::vector<std::string>{picks[0], Bytes(code), "1234"}));
}

TEST_F(SpecialCodeWindowTest, CtrlF10AndTheMenuSwitchInputAndPages) {
  SpecialCodeWindow& palette = Open();
  EXPECT_TRUE(SpecialCodeWindowInputKey(0, kCtrlF10)) << "on the symbols page too";
  EXPECT_TRUE(palette.IsFootnoteInputOn());
  unsigned checkState = 0;
  platform::SetPopupMenuHook([&checkState](const platform::TMenu& menu, platform::Point) {
    checkState = menu.GetMenuState(SpecialCodeWindow::kFootnoteInputItem);
    return unsigned{504};
  });
  palette.MouseInput(platform::WM_RBUTTONUP, 5, 5, 0);
  platform::SetPopupMenuHook({});
  EXPECT_EQ(checkState & platform::MF_CHECKED, unsigned{platform::MF_CHECKED});
  EXPECT_EQ(palette.GetPageKind(), kRareCodePage);
  EXPECT_EQ(palette.GetLineCount(), 11) << "the five ranges of rare set 1";

  CloseSpecialCodeWindow();
  std::int16_t kind = -1, set = -1;
  bool enabled = false;
  ASSERT_TRUE(GetSettingInt("SpecialCode", "CodeKind", kind));
  ASSERT_TRUE(GetSettingInt("SpecialCode", "UnusualType", set));
  ASSERT_TRUE(GetSettingBool("SpecialCode", "EnableInput", enabled));
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(set, 1);
  EXPECT_TRUE(enabled);
}

// The footnote page of convention 11, whose circled and parenthesised digits the installed
// fonts have.
TEST_F(SpecialCodeWindowTest, GoldenPictureOfTheFootnotePage) {
  Store("CodeKind", "1");
  Store("FootnoteType", "11");
  Store("MainDX", "352");
  Store("MainDY", "160");
  SpecialCodeWindow& palette = Open();
  palette.UpdateWindow();
  platform::test::ExpectGoldenPng(
      [&palette](const std::string& path) {
        return platform::SaveWindowSnapshot(palette, path.c_str());
      },
      std::string(ZV_SOURCE_DIR) + "/input/ui/tests/data", "symbol_palette_footnotes.png");
}

}  // namespace
