// The grade and size conversions against exact decimal arithmetic in Python, their bounds,
// and the preset grades.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "dialogs/FontGrade.h"
#include "testsupport/ToolRunner.h"

namespace {

using platform::test::RunToolCapturing;

// Prints the grade of every size 0..2600, then the size of every grade 0..1000, one a line,
// each rounded half up in exact decimal arithmetic.
constexpr const char* kDecimalTable = R"(
from decimal import Decimal, ROUND_HALF_UP
factor = Decimal("0.39370078740157477")
for size in range(2601):
    print((Decimal(size) * factor).quantize(Decimal(1), rounding=ROUND_HALF_UP))
for grade in range(1001):
    print((Decimal(grade) * Decimal("2.54")).quantize(Decimal(1), rounding=ROUND_HALF_UP))
)";

TEST(FontGradeTest, ConversionsEqualExactDecimalRoundingHalfUp) {
  const auto run = RunToolCapturing({"/usr/bin/python3", "-c", kDecimalTable});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  for (int size = 0; size <= 2600; ++size) {
    int want = -1;
    ASSERT_TRUE(lines >> want);
    ASSERT_EQ(GradeOfSize(size), want) << "size " << size;
  }
  for (int grade = 0; grade <= 1000; ++grade) {
    int want = -1;
    ASSERT_TRUE(lines >> want);
    ASSERT_EQ(SizeOfGrade(grade), want) << "grade " << grade;
  }
}

TEST(FontGradeTest, BoundsAndTheSizesTheDialogsShow) {
  struct Case {
    long long value;
    int size;
    int grade;
  } const cases[] = {
      {-5, 15, 6},
      {0, 15, 6},
      {5, 15, 6},
      {6, 15, 6},
      {15, 15, 15},
      {16, 16, 16},
      {999, 999, 999},
      {1000, 1000, 999},
      {2537, 2537, 999},
      {2538, 2537, 999},
      {-4000000000LL, 15, 6},
      {4000000000LL, 2537, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(BoundFontSize(c.value), c.size);
    EXPECT_EQ(BoundGrade(c.value), c.grade);
  }
  EXPECT_EQ(SizeOfGrade(64), 163);  // grade 64 is 1.63 cm
  EXPECT_EQ(GradeOfSize(162), 64);  // and 1.62 cm is grade 64 as well
  EXPECT_EQ(GradeOfSize(160), 63);
  EXPECT_EQ(GradeOfSize(158), 62);
  EXPECT_EQ(SizeOfGrade(6), 15);
  EXPECT_EQ(GradeOfSize(-162), -64);
}

TEST(FontGradeTest, PresetsInTheirOrderAndNothingOutsideTheList) {
  const int grades[kPresetGradeCount] = {64, 40, 32, 24, 20, 16, 12, 8};
  for (int i = 0; i < kPresetGradeCount; ++i) {
    EXPECT_EQ(PresetGrade(i), grades[i]);
    EXPECT_EQ(PresetIndexOfGrade(grades[i]), i);
    EXPECT_EQ(std::stoi(PresetGradeText(i)), grades[i]);
  }
  EXPECT_STREQ(PresetGradeText(0), "64 (初號字)");
  EXPECT_STREQ(PresetGradeText(7), "8 (七號字)");
  for (const int outside : {-1, 8, 1000}) {
    EXPECT_STREQ(PresetGradeText(outside), "");
    EXPECT_EQ(PresetGrade(outside), 0);
  }
  EXPECT_EQ(PresetIndexOfGrade(63), -1);
}

}  // namespace
