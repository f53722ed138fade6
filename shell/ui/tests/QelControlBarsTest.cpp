// The main frame's tool bars built from the settings: the bars and buttons shown, the boxes
// and how their notifications go on, the symbol bar relabelled in place, and a layout that
// comes back as it was saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "dialogs/ui/tests/PictureCompare.h"
#include "platform/draw/RasterDevice.h"
#include "platform/ui/IconResourceTable.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TDockableControlBar.h"
#include "platform/ui/THarbor.h"
#include "platform/ui/TMDIClient.h"
#include "platform/ui/TStatusBar.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSnapshot.h"
#include "resources/IconResources.h"
#include "shell/ControlBarSettings.h"
#include "shell/SymbolSet.h"
#include "shell/ui/ControlGadget.h"
#include "shell/ui/QelControlBars.h"
#include "shell/ui/TComboBoxAsGadget.h"
#include "shell/ui/TGlyphButtonAsGadget.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/render/FontTestSupport.h"

namespace {

using platform::DockLocation;

// Reads one value of the ZVQEL section as text. The buffer starts empty and the call's result is
// ignored, so a failed read shows up as a text that does not match. 64 bytes are ample for the
// twelve digits of IconBarEnable.
std::string Setting(const char* key) {
  char value[64] = "";
  static_cast<void>(GetSetting("ZVQEL", key, value, sizeof value));
  return value;
}

// Builds the bars in a real 800 by 600 frame over settings kept in a temporary directory. A
// command from a bar travels through the frame to the MDI client, whose responses note its number
// in commands; that list is how a test sees what the bars sent on.
class QelControlBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before anything reads a setting, so that each test starts without a stored layout and
    // leaves none behind.
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    ASSERT_TRUE(platform::EnsureWindowApplication());
    ASSERT_TRUE(
        InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("標楷體"), WesternFace("Arial")}));
    // Handed to the frame, which is relied on to destroy it; the fixture keeps the pointer only to
    // add responses.
    client = new platform::TMDIClient;
    frame = std::make_unique<platform::TDecoratedMDIFrame>("Frame", 0, *client);
    frame->Attr.W = 800;
    frame->Attr.H = 600;
    frame->InsertStatusBar(std::make_unique<platform::TStatusBar>());
    ASSERT_TRUE(frame->Create());
    bars = std::make_unique<QelControlBars>(*frame);
    // The range takes in the size box (2362) and the symbol buttons (2373 is one of them).
    for (unsigned id = 2360; id <= 2391; ++id)
      client->Responses.AddCommand(id, [this, id] { commands.push_back(id); });
  }
  // The bars were built on a reference to the frame, so they go before it.
  void TearDown() override {
    bars.reset();
    frame.reset();
  }
  // One digit for each bar, bar 0 first: the same form as the IconBarEnable setting, so the two
  // can be held against the same text.
  std::string Built() const {
    std::string shown;
    for (int bar = 0; bar < kControlBars; ++bar) shown += bars->Bar(bar) != nullptr ? '1' : '0';
    return shown;
  }
  // Reads the positions from the settings, not from the harbour, so a test must call SaveLayout
  // before a change in the live bars shows here.
  std::vector<BarPosition> Stored() const {
    std::vector<BarPosition> stored;
    const platform::Size screen = platform::ScreenSize();
    for (int bar = 0; bar < kControlBars; ++bar) {
      BarPosition position;
      LoadBarPosition(bar, position, {screen.width, screen.height});
      stored.push_back(position);
    }
    return stored;
  }

  platform::test::TempDir windows;
  platform::TMDIClient* client = nullptr;
  std::unique_ptr<platform::TDecoratedMDIFrame> frame;
  std::unique_ptr<QelControlBars> bars;
  SymbolSet symbols;
  std::vector<unsigned> commands;
};

TEST_F(QelControlBarsTest, WithoutSettingsTheDefaultBarsDockAsTheTableSays) {
  ASSERT_TRUE(bars->Build(false, symbols));
  // The ones stand at 0, 4, 5, 6, 8, 9 and 11, the seven bars whose places are checked below.
  // Those bars can therefore be dereferenced without a further test.
  EXPECT_EQ(Built(), "100011101101");
  struct Case {
    int bar;
    DockLocation location;
  };
  const Case cases[] = {{0, DockLocation::Top},    {4, DockLocation::Top},
                        {5, DockLocation::Left},   {6, DockLocation::Top},
                        {8, DockLocation::Top},    {9, DockLocation::Bottom},
                        {11, DockLocation::Bottom}};
  for (const Case& c : cases) {
    const platform::TDockableControlBar& bar = *bars->Bar(c.bar);
    EXPECT_EQ(bars->Harbor().GetLocation(bar), c.location) << c.bar;
    EXPECT_EQ(bar.GetId(), 32041) << c.bar;
    EXPECT_EQ(bar.GetGadgetFontSize(), 10) << c.bar;
  }
  // The file bar shows its first four buttons; the repeat bar its first.
  EXPECT_EQ(bars->Bar(0)->GetGadgetCommands(), (std::vector<int>{1101, 1110, 1112, 1113}));
  EXPECT_EQ(bars->Bar(8)->GetGadgetCommands(), std::vector<int>{1901});
  // No SaveLayout has run yet: Build itself stores the default mask when it finds none.
  EXPECT_EQ(Setting("IconBarEnable"), "100011101101");

  // The text bar's boxes: the font tables with the defaults chosen, and the size box.
  TComboBoxAsGadget* chinese = bars->Box(QelControlBars::kChineseFontBox);
  TComboBoxAsGadget* size = bars->Box(QelControlBars::kSizeBox);
  ASSERT_NE(chinese, nullptr);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(chinese->GetCount(), GetChineseFontCount());
  EXPECT_EQ(chinese->GetSelIndex(), 0);
  EXPECT_EQ(size->GetCount(), 19);
  EXPECT_EQ(size->GetString(18), "92");
  EXPECT_EQ(size->GetWindowText(), "16");
  EXPECT_EQ(bars->Box(QelControlBars::kEnglishFontBox)->GetCount(), GetFontCount());
}

// At most this share of the frame's pixels may differ from its golden picture (in 1/1000).
constexpr int kToleratedPerMille = 5;

// The icons are registered before the build so that the buttons have their pictures when the frame
// is drawn.
TEST_F(QelControlBarsTest, TheFrameWithTheDefaultBarsLooksAsItsGoldenPicture) {
  ASSERT_TRUE(RegisterIconResources());
  ASSERT_TRUE(bars->Build(false, symbols));
  const std::string want = std::string(ZV_TEST_DATA) + "/frame-bars.png";
  // The variable's mere presence, even with an empty value, makes the test write a new golden
  // picture and return without comparing.
  if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) {
    EXPECT_TRUE(platform::SaveWindowSnapshot(*frame, want.c_str()));
    return;
  }
  const std::string got = windows / "frame-bars.png";
  ASSERT_TRUE(platform::SaveWindowSnapshot(*frame, got.c_str()));
  const dialogstest::PictureDifference difference = dialogstest::ComparePngFiles(got, want);
  ASSERT_TRUE(difference.read) << "no golden picture of the same size: " << want;
  // Multiplied out on both sides to stay in whole numbers. A picture of 480,000 pixels may differ
  // in 480,000 * 5 / 1000 = 2,400 of them.
  EXPECT_LE(difference.differing * 1000, difference.pixels * kToleratedPerMille)
      << difference.differing << " of " << difference.pixels;
}

TEST(BarPicturesTest, EveryButtonOfTheBarTableHasItsPicture) {
  ASSERT_TRUE(platform::EnsureWindowApplication());
  ASSERT_TRUE(RegisterIconResources());
  for (int bar = 0; bar < kControlBars; ++bar) {
    // Command 0 ends a bar's row in the table, and a button's command number is also the number of
    // its icon.
    for (int i = 0; GetBarButtonCommand(bar, i) != 0; ++i)
      EXPECT_TRUE(platform::IconResourceTable::Contains(GetBarButtonCommand(bar, i)))
          << bar << " " << i;
  }
}

TEST_F(QelControlBarsTest, TheGraphicsBarsTwelfthButtonNeedsATwelfthOne) {
  // Turns on bar 2 alone, so Bar(2) is there in every pass.
  ASSERT_TRUE(SetSetting("ZVQEL", "IconBarEnable", "001000000000"));
  const struct {
    const char* buttons;
    bool twelfth;
  } cases[] = {{"", false},
               {"11011111111", false},
               {"110111111110", false},
               {"000000000001", true},
               {"1101111111110000", true}};
  for (const auto& c : cases) {
    // One digit for each button. Eleven digits leave the twelfth button off, as does a twelfth
    // digit of 0; digits after the twelfth do not disturb it, as the last case of sixteen shows.
    ASSERT_TRUE(SetSetting("ZVQEL", "ControlBar2", c.buttons));
    // No FreeAll comes between the passes: a build with false takes up the changed setting even
    // while the earlier bars stand.
    ASSERT_TRUE(bars->Build(false, symbols));
    const std::vector<int> shown = bars->Bar(2)->GetGadgetCommands();
    // The twelfth button, 1370, can only be the last one. The test for an empty list comes first
    // because back() may not be called on one.
    EXPECT_EQ(!shown.empty() && shown.back() == 1370, c.twelfth) << c.buttons;
  }
}

TEST_F(QelControlBarsTest, ALayoutSavedAndRebuiltReadsBackEqual) {
  ASSERT_TRUE(SetSetting("ZVQEL", "IconBarEnable", "110011111111"));
  ASSERT_TRUE(bars->Build(false, symbols));
  bars->SaveLayout(3);
  const std::vector<BarPosition> first = Stored();
  EXPECT_EQ(first[1].location, BAR_FLOATING);
  EXPECT_EQ(first[0].x, 0);
  EXPECT_EQ(first[0].y, 0);
  EXPECT_EQ(Setting("SymbolIndex"), "3");

  // Takes the live bars away, so that the next build has only the settings to go by.
  bars->FreeAll();
  EXPECT_EQ(Built(), "000000000000");
  ASSERT_TRUE(bars->Build(false, symbols));
  // Without this second save, Stored() would merely read the first save's values again. Saving
  // writes down where the rebuilt bars really lie.
  bars->SaveLayout(3);
  EXPECT_EQ(Stored(), first);
  EXPECT_EQ(Setting("IconBarEnable"), "110011111111");

  // A location that is none of the harbour's floats the bar.
  for (const char* key : {"ControlBar8Pos", "ControlBar8X", "ControlBar8Y"})
    ASSERT_TRUE(SetSetting("ZVQEL", key, "9"));
  bars->FreeAll();
  ASSERT_TRUE(bars->Build(false, symbols));
  EXPECT_EQ(bars->Harbor().GetLocation(*bars->Bar(8)), DockLocation::Floating);

  // A bar taken out of the harbour is stored as disabled.
  bars->Harbor().Remove(*bars->Bar(7));
  bars->SaveLayout(3);
  // Only the digit of bar 7 has changed, from 110011111111 to 110011101111.
  EXPECT_EQ(Setting("IconBarEnable"), "110011101111");
}

// A floating bar comes back at the size it was stored with, also the size the user gave it;
// the top bars' places are counted from below the top edge's rim.
TEST_F(QelControlBarsTest, FloatingBarsKeepTheirStoredSizeThroughSaveAndRebuild) {
  ASSERT_TRUE(SetSetting("ZVQEL", "IconBarEnable", "111111111111"));
  const struct {
    int bar;
    BarPosition stored;
  } cases[] = {{1, {BAR_FLOATING, 39, 326, 358, 53}},   // the table's
               {2, {BAR_FLOATING, 500, 106, 46, 269}},  // a column
               {7, {BAR_FLOATING, 60, 200, 120, 90}}};
  // The fields are location, x, y, width and height. They are stored before the build, which must
  // take them from there.
  for (const auto& c : cases) ASSERT_TRUE(SaveBarPosition(c.bar, c.stored));
  ASSERT_TRUE(bars->Build(false, symbols));
  bars->SaveLayout(0);
  std::vector<BarPosition> stored = Stored();
  for (const auto& c : cases) EXPECT_EQ(stored[c.bar], c.stored) << c.bar;
  EXPECT_EQ(stored[0].x, 0);
  EXPECT_EQ(stored[0].y, 0);
  // Bar 4 is docked in the same top row as bar 0, further to the right.
  EXPECT_EQ(stored[4].y, 0);
  EXPECT_GT(stored[4].x, 0);

  // The user resizes a floating bar; the size is saved and the next build takes it.
  bars->Harbor().Layout(*bars->Bar(7), {200, 60});
  bars->SaveLayout(0);
  bars->FreeAll();
  ASSERT_TRUE(bars->Build(false, symbols));
  bars->SaveLayout(0);
  stored = Stored();
  EXPECT_EQ(stored[7], (BarPosition{BAR_FLOATING, 60, 200, 200, 60}));
  EXPECT_EQ(stored[1], cases[0].stored);
  // Looks at the live bar as well, since the settings alone would not show that the build used the
  // width.
  const platform::Rect rect = bars->Harbor().GetBarRect(*bars->Bar(7));
  EXPECT_EQ(rect.right - rect.left, 200);
}

TEST_F(QelControlBarsTest, SymbolSetsRelabelTheButtonsInPlace) {
  ASSERT_TRUE(bars->Build(false, symbols));
  platform::TDockableControlBar* bar = bars->Bar(kSymbolBar);
  ASSERT_NE(bar, nullptr);
  const int gadgets = bar->GetGadgetCount();
  EXPECT_EQ(gadgets, 24);  // two arrows, two gaps, twenty symbols
  EXPECT_EQ(bars->SymbolGadget(0)->GetText(), "↑");
  // Gadgets 0 and 1 are the arrows and the gaps are not counted, so gadget i shows symbol i - 2:
  // gadget 2 the first, gadget 21 the twentieth.
  EXPECT_EQ(bars->SymbolGadget(2)->GetText(), symbols.Symbol(0));
  const TGlyphButtonAsGadget* button = bars->SymbolGadget(2)->Button();
  EXPECT_EQ(button->GetWindowRect().right - button->GetWindowRect().left, 24);

  symbols.Select(1, 1);
  // With true the build keeps the bar, its gadgets and their button windows and changes only the
  // texts. The pointers taken before must therefore still be the same.
  ASSERT_TRUE(bars->Build(true, symbols));
  EXPECT_EQ(bars->Bar(kSymbolBar), bar);
  EXPECT_EQ(bar->GetGadgetCount(), gadgets);
  EXPECT_EQ(bars->SymbolGadget(2)->Button(), button);
  EXPECT_EQ(bars->SymbolGadget(2)->GetText(), "（");
  EXPECT_EQ(bars->SymbolGadget(21)->GetText(), symbols.Symbol(19));

  // A symbol button sends its command through the frame.
  const_cast<TGlyphButtonAsGadget*>(bars->SymbolGadget(3)->Button())->Click();
  // Gadget 3 is the second symbol; its command is 2370 plus its index.
  EXPECT_EQ(commands, std::vector<unsigned>{2373});
}

TEST_F(QelControlBarsTest, TheSizeBoxTellsTypingFromPicking) {
  ASSERT_TRUE(bars->Build(false, symbols));
  int focusReturns = 0;
  bars->SetFocusReturn([&focusReturns] { ++focusReturns; });
  TComboBoxAsGadget& size = *bars->Box(QelControlBars::kSizeBox);
  platform::TDockableControlBar& bar = *bars->Bar(4);
  // Stands in for the notice a combo box sends its parent: the box's id in the low word, the code
  // in the high word. The shift binds tighter than the bar, so the code is moved up before the two
  // are joined.
  const auto notify = [&bar](unsigned code) {
    bar.SendMessage(platform::WM_COMMAND, QelControlBars::kSizeBox | code << 16);
  };

  size.SetWindowText("12");
  notify(platform::CBN_EDITCHANGE);
  EXPECT_EQ(ComboTextTyped, 1);
  EXPECT_EQ(focusReturns, 0);  // the focus stays in the box

  size.SetSelIndex(3);
  // Puts a text in the box that differs from item 3, "12", so the check below shows that the
  // handler itself brings in the chosen item's text.
  size.SetWindowText("1");
  notify(platform::CBN_SELCHANGE);
  EXPECT_EQ(ComboTextTyped, 0);
  EXPECT_EQ(size.GetWindowText(), "12");  // the chosen item's text
  EXPECT_EQ(focusReturns, 1);
  // Typing and picking both send the box's command on, once each.
  EXPECT_EQ(commands, (std::vector<unsigned>{2362, 2362}));

  // The program shows the caret's font and size: an item of the text is chosen; the size
  // box takes any number.
  TComboBoxAsGadget& chinese = *bars->Box(QelControlBars::kChineseFontBox);
  chinese.ShowText("標楷體");
  EXPECT_EQ(chinese.GetString(chinese.GetSelIndex()), "標楷體");
  size.ShowText("15");
  EXPECT_EQ(size.GetWindowText(), "15");
}

// The boxes draw their own items: the text on white, or white on blue when selected.
TEST_F(QelControlBarsTest, TheBoxesDrawTheirItemsInTheDefaultFonts) {
  ASSERT_TRUE(bars->Build(false, symbols));
  const TComboBoxAsGadget& box = *bars->Box(QelControlBars::kChineseFontBox);
  const struct {
    unsigned state;
    std::uint32_t ground;
    std::uint32_t ink;
  } cases[] = {{0, 0xFFFFFF, 0x000000}, {platform::ODS_SELECTED, 0x0000FF, 0xFFFFFF}};
  for (const auto& c : cases) {
    platform::RasterDevice device(120, 14);
    ASSERT_TRUE(platform::PaintOwnerDrawnItem(box, 0, c.state, device, {0, 0, 120, 14}));
    // The top right corner lies clear of the text, so it shows the ground colour.
    EXPECT_EQ(device.GetPixelRgb(119, 0), c.ground) << c.state;
    int ink = 0;
    for (int y = 0; y < 14; ++y) {
      // Counts exact matches of the ink colour in the left half, where the text begins; blended
      // edge pixels do not count.
      for (int x = 0; x < 60; ++x) ink += device.GetPixelRgb(x, y) == c.ink;
    }
    EXPECT_GT(ink, 20) << c.state;
  }
}

}  // namespace
