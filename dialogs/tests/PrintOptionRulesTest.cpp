// The print-option number rules against the same rules evaluated independently in Python for
// every page count, first and last page up to six pages, and the recipients file name.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "dialogs/PrintOptionRules.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

// One line per case: count first last, then OK's verdict, then first, seal first and seal
// last after a step of the first page, then last, seal first and seal last after a step of
// the last page. The seal range starts at pages 2 to 4.
constexpr const char* kOracle = R"(
for count in range(0, 7):
    for first in range(0, 8):
        for last in range(0, 8):
            ok = 1 <= first <= last <= count
            f = min(min(max(first, 1), count), last)
            l = min(max(max(last, 1), first), count)
            print(count, first, last, int(ok),
                  f, max(2, f), max(4, f),
                  l, min(2, l), min(4, l))
)";

TEST(PrintOptionRulesTest, ChecksAndStepsAgreeWithTheInequalitiesForEveryRangeUpToSixPages) {
  platform::test::TempDir dir;
  const std::string out = dir / "oracle.txt";
  ASSERT_EQ(platform::test::RunToolTo({"python3", "-c", kOracle}, out), 0);
  std::istringstream lines(platform::test::ReadWholeFile(out));
  int rows = 0;
  int count, first, last, ok, f, fSealFirst, fSealLast, l, lSealFirst, lSealLast;
  while (lines >> count >> first >> last >> ok >> f >> fSealFirst >> fSealLast >> l >> lSealFirst >>
         lSealLast) {
    ++rows;
    const std::string what =
        std::to_string(count) + " " + std::to_string(first) + "-" + std::to_string(last);
    EXPECT_EQ(PrintEntriesValid({first, last, 2, 4}, count, 1, 1), ok == 1) << what;

    PrintPages stepped{first, last, 2, 4};
    ClampFirstPage(stepped, count);
    EXPECT_EQ(stepped.first, f) << what;
    EXPECT_EQ(stepped.sealFirst, fSealFirst) << what;
    EXPECT_EQ(stepped.sealLast, fSealLast) << what;

    stepped = {first, last, 2, 4};
    ClampLastPage(stepped, count);
    EXPECT_EQ(stepped.last, l) << what;
    EXPECT_EQ(stepped.sealFirst, lSealFirst) << what;
    EXPECT_EQ(stepped.sealLast, lSealLast) << what;
  }
  EXPECT_EQ(rows, 7 * 8 * 8);
}

TEST(PrintOptionRulesTest, CountsSealStepsAndTheNarrowingAtOk) {
  EXPECT_FALSE(PrintEntriesValid({1, 2, 1, 2}, 3, 0, 1));  // no copies
  EXPECT_FALSE(PrintEntriesValid({1, 2, 1, 2}, 3, 1, 0));  // no transcript copies
  EXPECT_EQ(ClampCount(0), 1);
  EXPECT_EQ(ClampCount(123456), 123456);

  struct Case {
    PrintPages in;
    PrintPages sealFirstStep;
    PrintPages sealLastStep;
    PrintPages narrowed;
  };
  const Case cases[] = {
      // A seal range wider than the print range is narrowed to it.
      {{2, 4, 1, 6}, {2, 4, 2, 6}, {2, 4, 1, 4}, {2, 4, 2, 4}},
      // A seal range with its first page above its last stays so at OK.
      {{1, 6, 5, 3}, {1, 6, 3, 3}, {1, 6, 5, 5}, {1, 6, 5, 3}},
      {{3, 5, 0, 9}, {3, 5, 3, 9}, {3, 5, 0, 5}, {3, 5, 3, 5}},
  };
  for (const Case& c : cases) {
    PrintPages pages = c.in;
    ClampSealFirstPage(pages);
    EXPECT_EQ(pages.sealFirst, c.sealFirstStep.sealFirst) << c.in.sealFirst;
    pages = c.in;
    ClampSealLastPage(pages);
    EXPECT_EQ(pages.sealLast, c.sealLastStep.sealLast) << c.in.sealLast;
    pages = c.in;
    NarrowSealRange(pages);
    EXPECT_EQ(pages.sealFirst, c.narrowed.sealFirst) << c.in.sealFirst;
    EXPECT_EQ(pages.sealLast, c.narrowed.sealLast) << c.in.sealLast;
  }
}

TEST(PrintOptionRulesTest, ARecipientsFileReplacesOnlyTheLastExtension) {
  EXPECT_EQ(RecipientsFileName("a.b.doc"), "a.b.txt");
  EXPECT_EQ(RecipientsFileName("受文者"), "受文者.txt");
  EXPECT_EQ(RecipientsFileName("list.txt"), "list.txt");
}

}  // namespace
