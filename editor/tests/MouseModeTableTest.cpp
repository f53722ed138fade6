#include "editor/MouseModeTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using mouse_mode::Hit;
using mouse_mode::Start;

TEST(MouseModeTable, PressesByMode) {
  struct Case {
    int mode;
    Hit hit;
    Start start;
  };
  const Case cases[] = {
      {1201, Hit::Nothing, Start::Box},
      {1202, Hit::Table, Start::FixedTable},
      {1203, Hit::Table, Start::Immediate},
      {1210, Hit::Crossing, Start::PatternBox},
      {1216, Hit::Crossing, Start::Line},
      {1218, Hit::Cell, Start::Immediate},
      {1220, Hit::Ruling, Start::RulingPick},
      {1222, Hit::TwoRulings, Start::TwoLineDistance},
      {1240, Hit::Diagonal, Start::LineTriangleFill},
      {1305, Hit::Nothing, Start::BezierCurve},
      {1331, Hit::Nothing, Start::Line},
      {1332, Hit::Nothing, Start::Circle},
      {1360, Hit::FigureHandle, Start::ChangeGraphShape},
      {1370, Hit::Inert, Start::None},
      {1402, Hit::Placing, Start::None},
      {1420, Hit::ImageOrGraphic, Start::FixedBox},
      {1501, Hit::Text, Start::TextClick},
      {1741, Hit::Nothing, Start::Box},
      {1801, Hit::RulingOrFigureLine, Start::MoveRulingOrLine},
      {1824, Hit::Object, Start::ScaleBox},
      {1831, Hit::TableOrGraphic, Start::FixedObject},
      {1841, Hit::PageBox, Start::MoveBox},
      {1860, Hit::Nothing, Start::Box},
      {1903, Hit::Repeat, Start::Immediate},
      {1916, Hit::Cell, Start::CellPick},
      {2086, Hit::Nothing, Start::Box},
      {9999, Hit::Inert, Start::None},
  };
  for (const Case& c : cases) {
    const mouse_mode::Row row = mouse_mode::Find(c.mode);
    EXPECT_EQ(row.hit, c.hit) << c.mode;
    EXPECT_EQ(row.start, c.start) << c.mode;
  }
}

TEST(MouseModeTable, EveryModeOnceAndOnlyTheBoxModesNeedAReadyBox) {
  std::set<int> modes;
  std::set<int> ready;
  for (int i = 0; i < mouse_mode::Count(); ++i) {
    const mouse_mode::Row row = mouse_mode::At(i);
    EXPECT_TRUE(modes.insert(row.mode).second) << row.mode;
    if (row.needsReadyBox) ready.insert(row.mode);
    // A mode that needs nothing starts a tracker; a mode that is inert starts nothing.
    if (row.hit == Hit::Nothing) {
      EXPECT_NE(row.start, Start::None) << row.mode;
    }
    if (row.hit == Hit::Inert) {
      EXPECT_EQ(row.start, Start::None) << row.mode;
    }
  }
  EXPECT_EQ(ready, (std::set<int>{1823, 1824, 1825, 1841, 1843, 1844, 1845}));
  EXPECT_EQ(modes.size(), 80u);
}

// One rule over every mode the table knows: the modes whose press hits a table's rulings (the
// table tools that rework them, the ruling mover and the cell text copy and merge) take the
// caret out of a cell's text first.
TEST(MouseModeTable, TheModesThatHitRulingsEndCellEditing) {
  const std::set<int> ending = {1210, 1211, 1216, 1220, 1221, 1222,
                                1223, 1224, 1225, 1801, 1912, 1914};
  for (int i = 0; i < mouse_mode::Count(); ++i) {
    const int mode = mouse_mode::At(i).mode;
    EXPECT_EQ(mouse_mode::EndsCellEditing(mode), ending.count(mode) == 1) << mode;
  }
}

TEST(MouseModeTable, PositionsShowTwoDecimalsAndTheSign) {
  EXPECT_EQ(mouse_mode::FormatPosition(5, 120), "0.05,1.20");
  EXPECT_EQ(mouse_mode::FormatPosition(5, -120), "0.05,-1.20");
  EXPECT_EQ(mouse_mode::FormatPosition(1234, 0), "12.34,0.00");
  EXPECT_EQ(mouse_mode::FormatPosition(-7, -100000), "-0.07,-1000.00");
}

TEST(MouseModeTable, SizesRoundHalfUpToHundredthsOfAnInch) {
  EXPECT_EQ(mouse_mode::SizeInHundredthInch(0), 0);
  EXPECT_EQ(mouse_mode::SizeInHundredthInch(40), 16);   // 15.748
  EXPECT_EQ(mouse_mode::SizeInHundredthInch(50), 20);   // 19.685
  EXPECT_EQ(mouse_mode::SizeInHundredthInch(127), 50);  // 49.9999... rounds to 50
}

// The caret word's size shows in brackets only when it shows as another number.
TEST(MouseModeTable, TheStatusShowsTheCaretWordsSizeInBracketsWhenItDiffers) {
  const struct {
    int size, wordSize;
    const char* shown;
  } cases[] = {{41, 30, "16(12)級"}, {41, 41, "16級"}, {40, 41, "16級"}, {0, 25, "0(10)級"}};
  for (const auto& c : cases)
    EXPECT_EQ(mouse_mode::SizeStatusText(c.size, c.wordSize), c.shown)
        << c.size << "/" << c.wordSize;
}

}  // namespace
