// The up-down step: the upper arrow raises, the lower lowers, within the field's range, and
// no step overflows.
#include "base/SpinStep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace spin_step_test {

TEST(SpinStepTest, UpperArrowRaisesLowerLowersWithinTheRange) {
  EXPECT_EQ(SpinStep(5, -1, 1), 6);
  EXPECT_EQ(SpinStep(1, +1, 1), 1);
  EXPECT_EQ(SpinStep(0, +1, 0), 0);
  EXPECT_EQ(SpinStep(999, -1, 6, 999), 999);
  EXPECT_EQ(SpinStep(kNoSpinBound, -1, 1), kNoSpinBound);
  EXPECT_EQ(SpinStep(-50, +1, -kNoSpinBound), -51);
  // A field read at the long's limit (a 20-digit number) steps without overflowing.
  constexpr std::int64_t kLongest = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(SpinStep(kLongest, -1, 2), kNoSpinBound);
  EXPECT_EQ(SpinStep(kLongest, -1, 2, kLongest), kLongest);
  EXPECT_EQ(SpinStep(-kLongest - 1, +1, -kLongest - 1, 0), -kLongest - 1);
}

}  // namespace spin_step_test
