// The tool bars' table and their settings: which bars and buttons, and where the bars sit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Settings.h"
#include "shell/ControlBarSettings.h"
#include "shell/NormalizeBarLayout.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

// Found by argument lookup, so it stands beside the type.
static void PrintTo(const BarPosition& p, std::ostream* os) {
  *os << "{" << p.location << ", " << p.x << ", " << p.y << ", " << p.width << ", " << p.height
      << "}";
}

namespace {

// 1024 x 768: bars keep to 1024 x 744.
constexpr BarScreen kScreen{1024, 768};

// Writes tool bar settings into a temporary settings folder and reads them back through the
// loading functions, which supply defaults and force positions onto the screen. The built-in table
// of captions, places, button strings and commands is checked first, since the later tests take
// their fallback values from it. On top of these stand the tests of NormalizeBarLayout, which
// reads the stored positions, orders the bars and stores the packed positions again, and of the
// dialog's save and reset. Results are therefore mostly seen by loading again and not by return
// values.
class ControlBarSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path())); }
  // Writes the raw setting, so that a test can store empty or over-long texts.
  static void Store(const std::string& key, const std::string& value) {
    ASSERT_TRUE(SetSetting("ZVQEL", key.c_str(), value.c_str()));
  }
  static void StorePosition(int bar, const BarPosition& p) { ASSERT_TRUE(SaveBarPosition(bar, p)); }
  // What comes back has been through the limits of kScreen and the fallback to defaults, so it can
  // differ from what was stored.
  static BarPosition Loaded(int bar) {
    BarPosition p;
    LoadBarPosition(bar, p, kScreen);
    return p;
  }
  platform::test::TempDir windows;
};

// The button string has one digit for each command of the bar's list, except for the graphics bar,
// with 11 digits for 12 commands. The symbol bar has neither. Commands need not ascend: the
// settings bar begins with 2090 and ends with 2020.
TEST(ControlBarTableTest, CaptionsDefaultsAndCommandLists) {
  struct Row {
    const char* caption;
    BarPosition position;
    const char* buttons;
    int commands;  // length of the bar's list
    std::int32_t first;
    std::int32_t last;
  };
  const Row rows[kControlBars] = {
      {"檔案", {BAR_TOP, 0, 0, 86, 32}, "11110000", 8, 1101, 1744},
      {"表格", {BAR_FLOATING, 39, 326, 358, 53}, "1111111001111111", 16, 1201, 1230},
      {"圖形", {BAR_FLOATING, 592, 106, 46, 269}, "11011111111", 12, 1302, 1370},
      {"圖像", {BAR_FLOATING, 40, 106, 46, 53}, "1", 1, 1410, 1410},
      {"文字", {BAR_TOP, 86, 0, 410, 32}, "1001110000100110", 16, 1501, 1582},
      {"排法", {BAR_LEFT, 0, 0, 38, 320}, "10100001111100011011110", 23, 1611, 1682},
      {"編輯", {BAR_TOP, 496, 0, 86, 32}, "000111", 6, 1730, 1742},
      {"調整", {BAR_FLOATING, 39, 381, 286, 53}, "11111111111", 11, 1801, 1830},
      {"重複", {BAR_TOP, 578, 0, 40, 32}, "10000", 5, 1901, 1910},
      {"設定", {BAR_BOTTOM, 0, 0, 84, 32}, "111", 3, 2090, 2020},
      {"說明", {BAR_FLOATING, 40, 160, 46, 53}, "1", 1, 2201, 2201},
      {"符號", {BAR_BOTTOM, 84, 0, 552, 32}, "", 0, 0, 0},
  };
  for (int bar = 0; bar < kControlBars; ++bar) {
    const Row& row = rows[bar];
    SCOPED_TRACE(bar);
    EXPECT_EQ(Big5(GetBarCaption(bar)), Big5(row.caption));
    BarPosition position;
    GetDefaultBarPosition(bar, position);
    EXPECT_EQ(position, row.position);
    EXPECT_STREQ(GetDefaultBarButtons(bar), row.buttons);
    // A list has no stored length to ask for; its end is known by the command 0, which therefore
    // cannot stand for a button.
    int count = 0;
    while (GetBarButtonCommand(bar, count) != 0) ++count;
    EXPECT_EQ(count, row.commands);
    // For the symbol bar count is 0, and count - 1 would ask for the command at -1.
    if (count > 0) {
      EXPECT_EQ(GetBarButtonCommand(bar, 0), row.first);
      EXPECT_EQ(GetBarButtonCommand(bar, count - 1), row.last);
    }
  }
  // The combo boxes sit among the text bar's buttons; nothing answers outside the table.
  EXPECT_EQ(GetBarButtonCommand(4, 3), 2360);
  EXPECT_EQ(GetBarButtonCommand(4, 5), 2362);
  // An index before the list, one past its end and a bar outside the table are all answered with
  // 0, and a caption outside the table with an empty text.
  EXPECT_EQ(GetBarButtonCommand(1, -1), 0);
  EXPECT_EQ(GetBarButtonCommand(0, 40), 0);
  EXPECT_EQ(GetBarButtonCommand(-1, 0), 0);
  EXPECT_EQ(GetBarButtonCommand(12, 0), 0);
  EXPECT_STREQ(GetBarCaption(12), "");
}

// An absent and an empty setting both give the default. Other texts are taken as they are, even
// when shorter than the number of bars, as "01", and are cut only to fit the buffer: 17 digits
// become 12.
TEST_F(ControlBarSettingsTest, EnableAndButtonStringsFallBackOnlyWhenAbsentOrEmpty) {
  char enable[kControlBars + 1];
  LoadIconBarEnable(enable);
  EXPECT_STREQ(enable, "100011101101");
  Store("IconBarEnable", "");
  LoadIconBarEnable(enable);
  EXPECT_STREQ(enable, "100011101101");
  Store("IconBarEnable", "11111111111111111");
  LoadIconBarEnable(enable);
  EXPECT_STREQ(enable, "111111111111");
  ASSERT_TRUE(SaveIconBarEnable("01"));
  LoadIconBarEnable(enable);
  EXPECT_STREQ(enable, "01");

  char buttons[kBarButtonsMax + 1];
  LoadBarButtons(0, buttons);
  EXPECT_STREQ(buttons, "11110000");
  LoadBarButtons(kSymbolBar, buttons);
  // The whole buffer is compared, not just the text: for a bar without buttons it is filled with
  // zeros to its end.
  EXPECT_EQ(std::string(buttons, sizeof buttons), std::string(sizeof buttons, '\0'));
  Store("ControlBar7", "");
  LoadBarButtons(7, buttons);
  EXPECT_STREQ(buttons, "11111111111");
  // The cut is at 40 digits, not at the 11 commands of this bar. Digits beyond the list are dealt
  // with only when the shown commands are gathered.
  Store("ControlBar7", std::string(50, '1'));
  LoadBarButtons(7, buttons);
  EXPECT_EQ(std::string(buttons), std::string(40, '1'));
}

TEST_F(ControlBarSettingsTest, ShownButtonsFollowTheStringUpToTheShorterOfStringAndList) {
  // The graphics bar's twelfth button needs a twelfth '1', which its default lacks.
  std::vector<std::int32_t> graphics = LoadShownBarCommands(2);
  // The default string 11011111111 has ten ones, hence ten commands: the third is switched off,
  // and 1370, the twelfth, has no digit and so stays hidden.
  EXPECT_EQ(graphics, (std::vector<std::int32_t>{1302, 1303, 1305, 1311, 1312, 1331, 1350, 1351,
                                                 1352, 1360}));
  Store("ControlBar2", "000000000001");
  EXPECT_EQ(LoadShownBarCommands(2), std::vector<std::int32_t>{1370});
  // A string longer than the list shows no more; a shorter one hides the rest.
  Store("ControlBar8", "1111111111");
  EXPECT_EQ(LoadShownBarCommands(8), (std::vector<std::int32_t>{1901, 1902, 1903, 1904, 1910}));
  Store("ControlBar8", "01");
  EXPECT_EQ(LoadShownBarCommands(8), std::vector<std::int32_t>{1902});
  EXPECT_TRUE(LoadShownBarCommands(kSymbolBar).empty());
}

TEST_F(ControlBarSettingsTest, PositionsAreForcedOntoTheScreen) {
  struct Case {
    const char* what;
    BarPosition stored;
    BarPosition loaded;
  };
  // Size is limited first, to between 32 and the screen's 1024 x 744, and the place is then moved
  // so that the bar fits. A bar 100 wide at x 2000 goes to 1024 - 100 = 924, and one 50 high at y
  // 900 to 744 - 50 = 694. A bar of 5000 x 5000 fills the screen and can only lie at 0, 0.
  const Case cases[] = {
      {"as stored", {BAR_TOP, 10, 20, 100, 40}, {BAR_TOP, 10, 20, 100, 40}},
      {"too small and negative", {BAR_LEFT, -5, -7, 20, 10}, {BAR_LEFT, 0, 0, 32, 32}},
      {"dragged off the screen",
       {BAR_FLOATING, 2000, 900, 100, 50},
       {BAR_FLOATING, 924, 694, 100, 50}},
      {"larger than the screen",
       {BAR_FLOATING, 10, 10, 5000, 5000},
       {BAR_FLOATING, 0, 0, 1024, 744}},
      {"just inside", {BAR_FLOATING, 924, 694, 100, 50}, {BAR_FLOATING, 924, 694, 100, 50}},
  };
  for (const Case& c : cases) {
    StorePosition(3, c.stored);
    EXPECT_EQ(Loaded(3), c.loaded) << c.what;
  }
}

// A position is five settings that are valid only together. Mixing stored and default values could
// put a bar at a place that nobody chose.
TEST_F(ControlBarSettingsTest, OneMissingOrEmptyPositionKeyTakesAllFiveFromTheDefaults) {
  const BarPosition graphics{BAR_FLOATING, 592, 106, 46, 269};
  EXPECT_EQ(Loaded(2), graphics);
  for (const char* suffix : {"Pos", "X", "Y", "DX", "DY"}) {
    // Writes all five keys again, which also restores the one blanked in the round before.
    StorePosition(2, {BAR_RIGHT, 5, 6, 70, 80});
    // Makes sure that the stored position is in force, so that the fallback below can only come
    // from the blanked key.
    ASSERT_EQ(Loaded(2), (BarPosition{BAR_RIGHT, 5, 6, 70, 80}));
    Store(ControlBarKey(2, suffix), "");
    EXPECT_EQ(Loaded(2), graphics) << suffix;
  }
}

// The order names every bar, the enabled ones first and the others after them by number. The
// packed list holds only the positions worth checking, and may include bars that are off and must
// not have moved.
struct LayoutCase {
  const char* what;
  const char* enable;  // null: no setting
  std::vector<std::pair<int, BarPosition>> stored;
  std::vector<int> order;
  int enabled;
  std::vector<std::pair<int, BarPosition>> packed;  // positions afterwards
};

// Enabled bars are ordered by edge: top, bottom, left, right, then floating. With the defaults,
// bar 6 ends at 496 + 86 = 582 and bar 8 is stored at 578, so packing moves bar 8 to 582. In the
// left column bar 2 starts at y 10 and is 269 high, which puts bar 5 at 279 instead of 50.
TEST_F(ControlBarSettingsTest, NormalizeBarLayoutOrdersAndPacksAsWorkedOutByHand) {
  const LayoutCase cases[] = {
      {"no settings: the top row packed from 0, bar 8 right after bar 6",
       nullptr,
       {},
       {0, 4, 6, 8, 9, 11, 5, 1, 2, 3, 7, 10},
       7,
       {{0, {BAR_TOP, 0, 0, 86, 32}},
        {4, {BAR_TOP, 86, 0, 410, 32}},
        {6, {BAR_TOP, 496, 0, 86, 32}},
        {8, {BAR_TOP, 582, 0, 40, 32}},
        {9, {BAR_BOTTOM, 0, 0, 84, 32}},
        {11, {BAR_BOTTOM, 84, 0, 552, 32}},
        {5, {BAR_LEFT, 0, 0, 38, 320}},
        {1, {BAR_FLOATING, 39, 326, 358, 53}}}},
      {"two top bars on one row overlapping: side by side, the first at 0",
       "100010000000",
       {{0, {BAR_TOP, 300, 0, 86, 32}}, {4, {BAR_TOP, 100, 0, 410, 32}}},
       {4, 0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11},
       2,
       {{4, {BAR_TOP, 0, 0, 410, 32}}, {0, {BAR_TOP, 410, 0, 86, 32}}}},
      {"a second top row keeps its x",
       "100010000000",
       {{0, {BAR_TOP, 300, 40, 86, 32}}, {4, {BAR_TOP, 100, 0, 410, 32}}},
       {4, 0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11},
       2,
       {{4, {BAR_TOP, 0, 0, 410, 32}}, {0, {BAR_TOP, 300, 40, 86, 32}}}},
      {"bottom bars by descending y, a row packed from 0",
       "100000000101",
       {{0, {BAR_BOTTOM, 10, 32, 86, 32}},
        {9, {BAR_BOTTOM, 50, 0, 84, 32}},
        {11, {BAR_BOTTOM, 500, 32, 552, 32}}},
       {0, 11, 9, 1, 2, 3, 4, 5, 6, 7, 8, 10},
       3,
       {{0, {BAR_BOTTOM, 0, 32, 86, 32}},
        {11, {BAR_BOTTOM, 86, 32, 552, 32}},
        {9, {BAR_BOTTOM, 50, 0, 84, 32}}}},
      {"left bars by x, stacked in a column without moving the first; right bars by "
       "descending x; floating last among the enabled",
       "011101010010",
       {{5, {BAR_LEFT, 0, 50, 38, 320}},
        {2, {BAR_LEFT, 0, 10, 46, 269}},
        {3, {BAR_LEFT, 40, 0, 46, 53}},
        {10, {BAR_RIGHT, 0, 0, 46, 53}},
        {1, {BAR_RIGHT, 46, 5, 358, 53}},
        {7, {BAR_FLOATING, 39, 381, 286, 53}}},
       {2, 5, 3, 1, 10, 7, 0, 4, 6, 8, 9, 11},
       6,
       {{2, {BAR_LEFT, 0, 10, 46, 269}},
        {5, {BAR_LEFT, 0, 279, 38, 320}},
        {3, {BAR_LEFT, 40, 0, 46, 53}},
        {1, {BAR_RIGHT, 46, 5, 358, 53}},
        {10, {BAR_RIGHT, 0, 0, 46, 53}}}},
      {"a bar dragged off the screen comes back at the edge",
       "100000000000",
       {{0, {BAR_TOP, 5000, 0, 86, 32}}},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       1,
       {{0, {BAR_TOP, 0, 0, 86, 32}}, {3, {BAR_FLOATING, 40, 106, 46, 53}}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one folder but must not see each other's settings: the fifth stores bar 3 at
    // the left edge, and the sixth expects it at its floating default.
    ResetSettingsCache();
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    if (c.enable != nullptr) Store("IconBarEnable", c.enable);
    for (const auto& [bar, position] : c.stored) StorePosition(bar, position);
    int order[kControlBars];
    // The return value is the number of enabled bars, which tells where in the order the disabled
    // ones begin.
    EXPECT_EQ(NormalizeBarLayout(order, 0, kScreen), c.enabled);
    EXPECT_EQ(std::vector<int>(order, order + kControlBars), c.order);
    // Read back from the settings, which shows that the packed positions were stored and not
    // merely worked out.
    for (const auto& [bar, position] : c.packed) EXPECT_EQ(Loaded(bar), position) << bar;
  }
}

// Bar 0 is 86 wide and starts at 0, so with a gap of 4 bar 4 starts at 90 instead of its default
// 86.
TEST_F(ControlBarSettingsTest, TheGapSpacesBarsOfARow) {
  Store("IconBarEnable", "100010000000");
  int order[kControlBars];
  NormalizeBarLayout(order, 4, kScreen);
  EXPECT_EQ(Loaded(4), (BarPosition{BAR_TOP, 90, 0, 410, 32}));
}

// The dialog passes the new enable string, the old one and the button strings. Comparing the first
// two shows which bars were just switched on, here only bar 1; such a bar floats instead of
// pushing into a row, while bar 4, on before and after, keeps its edge.
TEST_F(ControlBarSettingsTest, TheDialogsChoicesAndTheResetOfTheLayout) {
  StorePosition(1, {BAR_TOP, 100, 0, 358, 53});
  StorePosition(4, {BAR_LEFT, 0, 40, 410, 32});
  // One string for each bar before the symbol bar, which has no buttons to choose.
  std::vector<std::string> strings(kSymbolBar, "1");
  strings[2] = "110111111111";
  std::vector<const char*> buttons;
  // The pointers lead into strings, so they are gathered only after the texts are final; a later
  // change could move a text and leave its pointer stale.
  for (const std::string& text : strings) buttons.push_back(text.c_str());
  ASSERT_TRUE(SaveBarChoices("110011101101", "100011101101", buttons.data()));
  char enable[kControlBars + 1];
  LoadIconBarEnable(enable);
  EXPECT_STREQ(enable, "110011101101");
  // Bar 1 was off and comes back floating at its stored place; bar 4 stays where it was.
  EXPECT_EQ(Loaded(1), (BarPosition{BAR_FLOATING, 100, 0, 358, 53}));
  EXPECT_EQ(Loaded(4), (BarPosition{BAR_LEFT, 0, 40, 410, 32}));
  // The twelfth digit, which the default string lacks, brings out the graphics bar's last command.
  EXPECT_EQ(LoadShownBarCommands(2).back(), 1370);
  EXPECT_EQ(LoadShownBarCommands(0), std::vector<std::int32_t>{1101});

  ASSERT_TRUE(ResetControlBarLayout());
  LoadIconBarEnable(enable);
  EXPECT_STREQ(enable, "100011101101");
  char stored[8];
  // The reset removes the button string, so that loading falls back to the default 11110000 and
  // its four commands.
  EXPECT_FALSE(GetSetting("ZVQEL", "ControlBar0", stored, sizeof stored));
  EXPECT_EQ(LoadShownBarCommands(0), (std::vector<std::int32_t>{1101, 1110, 1112, 1113}));
  for (int bar = 0; bar < kControlBars; ++bar) {
    BarPosition fallback;
    GetDefaultBarPosition(bar, fallback);
    EXPECT_EQ(Loaded(bar), fallback) << bar;
    // Unlike the button string, the positions are written out: their keys are present after the
    // reset and hold the defaults.
    EXPECT_TRUE(GetSetting("ZVQEL", ControlBarKey(bar, "DY").c_str(), stored, sizeof stored));
  }
}

}  // namespace
