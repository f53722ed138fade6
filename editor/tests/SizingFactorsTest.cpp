// Sizing factors and the shrink question as a table, at the edges that decide them.
#include "editor/SizingFactors.h"

#include <gtest/gtest.h>

namespace {

// Two overloads are checked, one taking old and new sizes, the other one percentage for both axes;
// each gives two factors and the flag to ask. Sizes below 1 are raised to 1 before dividing, so
// the divisor is never 0: from 10 to 0 gives 1 / 10 = 0.1. One axis below one half is enough to
// ask, while exactly 0.5 does not.
TEST(SizingFactors, SizesGiveFactorsAndTheQuestionBelowOneHalf) {
  struct Case {
    const char* name;
    int oldW, oldH, newW, newH;
    float fx, fy;
    bool asks;
  };
  const Case cases[] = {
      {"unchanged", 200, 100, 200, 100, 1.0f, 1.0f, false},
      {"doubled one way", 200, 100, 400, 100, 2.0f, 1.0f, false},
      {"exactly half", 200, 100, 100, 50, 0.5f, 0.5f, false},
      {"just below half across", 200, 100, 99, 100, 0.495f, 1.0f, true},
      {"just below half down", 200, 100, 200, 49, 1.0f, 0.49f, true},
      {"a new size of 0 becomes 1", 10, 10, 0, 10, 0.1f, 1.0f, true},
      {"a negative new size becomes 1", 10, 10, 10, -5, 1.0f, 0.1f, true},
      {"an old size of 0 counts as 1", 0, 0, 30, 1, 30.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    const SizingFactors f = SizingFactorsFor(c.oldW, c.oldH, c.newW, c.newH);
    EXPECT_FLOAT_EQ(f.fx, c.fx) << c.name;
    EXPECT_FLOAT_EQ(f.fy, c.fy) << c.name;
    EXPECT_EQ(f.asksShrink, c.asks) << c.name;
  }
}

// The percentage has a floor of 1 too: 0 and -7 both give 0.01 on both axes, and so they ask.
TEST(SizingFactors, PercentagesAskBelowFifty) {
  struct Case {
    int percent;
    float f;
    bool asks;
  };
  const Case cases[] = {{100, 1.0f, false}, {50, 0.5f, false}, {49, 0.49f, true},
                        {250, 2.5f, false}, {0, 0.01f, true},  {-7, 0.01f, true}};
  for (const Case& c : cases) {
    const SizingFactors f = SizingFactorsFor(c.percent);
    EXPECT_FLOAT_EQ(f.fx, c.f) << c.percent;
    EXPECT_FLOAT_EQ(f.fy, c.f) << c.percent;
    EXPECT_EQ(f.asksShrink, c.asks) << c.percent;
  }
}

}  // namespace
