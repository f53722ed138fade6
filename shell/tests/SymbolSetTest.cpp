// Choosing the symbol set of the symbol bar and filling its row.
#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "shell/DefaultSymbolText.h"
#include "shell/SymbolSet.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace {

std::string Blanks(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "　";
  return text;
}

class SymbolSetTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path())); }
  void Store(int set, const std::string& text) {
    ASSERT_TRUE(SetSetting("ZVQEL", ("SymbolText" + std::to_string(set)).c_str(), text.c_str()));
  }
  platform::test::TempDir windows;
  SymbolSet symbols;
};

TEST_F(SymbolSetTest, TheBuiltInSetsAreTwentySymbolsEach) {
  for (int set = 0; set < kSymbolSets; ++set) {
    const std::string text = GetDefaultSymbolText(set);
    EXPECT_EQ(text.size(), set < 9 ? 40u : 0u) << set;
  }
  EXPECT_STREQ(GetDefaultSymbolText(-1), "");
  EXPECT_STREQ(GetDefaultSymbolText(20), "");
  symbols.Select(3, +1);
  EXPECT_EQ(Big5(symbols.Row()), Big5(GetDefaultSymbolText(3)));
  EXPECT_EQ(Big5(symbols.Symbol(6)), Big5("㊣"));
}

TEST_F(SymbolSetTest, IndexesWrapAndEmptySetsAreSkippedInTheStepsDirection) {
  Store(5, "A");  // the marker alone: an empty set
  Store(12, "A★☆");
  struct Case {
    int index;
    int step;
    int reached;
  };
  const Case cases[] = {
      {5, +1, 6},                 // "next" from set 4 lands on set 6
      {5, -1, 4},   {9, +1, 12},  // 9 to 11 have no built-in symbols
      {11, -1, 8},  {13, +1, 0},  // through 19 and round to 0
      {-1, -1, 12},               // below 0 reads as 19, then down to 12
      {20, +1, 0},  {25, -1, 0},  // far above 19 reads as 0, not as 5
      {12, +1, 12},
  };
  for (const Case& c : cases) {
    symbols.Select(c.index, c.step);
    EXPECT_EQ(symbols.Index(), c.reached) << c.index << ' ' << c.step;
  }
  EXPECT_EQ(Big5(symbols.Row()), Big5("★☆" + Blanks(18)));
}

TEST_F(SymbolSetTest, EveryEmptySetLeavesTheStartWithABlankRow) {
  for (int set = 0; set < kSymbolSets; ++set) Store(set, "A");
  symbols.Select(7, +1);
  EXPECT_EQ(symbols.Index(), 7);
  EXPECT_EQ(Big5(symbols.Row()), Big5(Blanks(20)));
}

TEST_F(SymbolSetTest, RowsAreFilledAndCutToTwentySymbolsAndFortyBytes) {
  struct Case {
    std::string stored;
    std::string row;
    std::string symbol19;
  };
  const std::string seventeen = "一二三四五六七八九十甲乙丙丁戊己庚";
  const std::string twenty = seventeen + "辛壬癸";
  const Case cases[] = {
      {"A" + seventeen, seventeen + Blanks(3), "　"},
      {"A" + twenty, twenty, "癸"},
      {"A" + twenty.substr(0, 39), twenty.substr(0, 38) + Blanks(1), "　"},  // odd stored
      {"A" + std::string("abcdefghijklmnopqrstuvwxyz"),
       "abcdefghijklmnopqrst" + std::string(20, ' '), "t"},
      {"Aa" + twenty, "a" + twenty.substr(0, 38) + " ", "壬"},  // no symbol split in two
      // A double-byte marker goes whole; the read's 41 bytes then hold 19 symbols.
      {"公" + twenty, twenty.substr(0, 38) + Blanks(1), "　"},
  };
  for (const Case& c : cases) {
    Store(8, c.stored);
    symbols.Select(8, +1);
    EXPECT_EQ(Big5(symbols.Row()), Big5(c.row)) << Big5(c.stored).bytes;
    EXPECT_EQ(symbols.Row().size(), SymbolSet::kRowBytes);
    EXPECT_EQ(Big5(symbols.Symbol(19)), Big5(c.symbol19));
  }
  EXPECT_EQ(symbols.Symbol(20), "");
  EXPECT_EQ(symbols.Symbol(-1), "");
}

}  // namespace
