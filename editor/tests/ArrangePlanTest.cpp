// Arranged copies: the offsets against i × (width + gap), j × (height + gap), and the paper
// test at its edge.
#include "editor/ArrangePlan.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(ArrangePlan, CopiesStandAtWholeStepsExceptTheOriginal) {
  const ArrangePlan plan{3, 2, 50, -20};
  const int width = 300, height = 200;
  const auto offsets = plan.Offsets(width, height);
  std::set<std::pair<int, int>> want;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j)
      if (i != 0 || j != 0) want.emplace(i * (width + 50), j * (height - 20));
  EXPECT_EQ(offsets.size(), 5u);
  const std::set<std::pair<int, int>> got(offsets.begin(), offsets.end());
  EXPECT_EQ(got, want);
}

TEST(ArrangePlan, OneEitherWayIsNothingToDo) {
  EXPECT_TRUE((ArrangePlan{1, 1, 0, 0}.IsEmpty()));
  EXPECT_TRUE((ArrangePlan{0, 1, 0, 0}.IsEmpty()));
  EXPECT_FALSE((ArrangePlan{2, 1, 0, 0}.IsEmpty()));
  EXPECT_FALSE((ArrangePlan{1, 2, 0, 0}.IsEmpty()));
  EXPECT_TRUE((ArrangePlan{1, 1, 0, 0}.Offsets(10, 10).empty()));
}

TEST(ArrangePlan, FitsWhenTheLastCopyEndsOnThePaper) {
  // A box 100 wide and 50 high at (20, 30); two across with a gap of 10 end at
  // 20 + 100 + 10 + 100 = 230, three down with a gap of 5 at 30 + 3 × 55 − 5 = 190.
  struct Case {
    int pageWidth, pageHeight;
    bool fits;
  };
  const ArrangePlan plan{2, 3, 10, 5};
  const Case cases[] = {{230, 190, true}, {229, 190, false}, {230, 189, false}, {2100, 2970, true}};
  for (const Case& c : cases)
    EXPECT_EQ(plan.Fits(20, 30, 120, 80, c.pageWidth, c.pageHeight), c.fits)
        << c.pageWidth << "x" << c.pageHeight;
}

}  // namespace
