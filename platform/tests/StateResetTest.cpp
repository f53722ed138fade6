// The state reset between tests: a registered reset runs before each test, and the
// environment comes back as the program found it. The two tests leave state behind on
// purpose; whichever runs second sees it gone, in either order (when the whole program runs
// in one process, as the shuffled run of scripts/test does).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/StateReset.h"

namespace platform {
namespace {

int gLeftBehind = 0;
[[maybe_unused]] const bool kStateResetTestResetRegistered =
    RegisterStateReset("test leftovers", [] { gLeftBehind = 0; });

void LeaveStateBehind() {
  EXPECT_EQ(gLeftBehind, 0);
  EXPECT_EQ(std::getenv("ZV_STATE_RESET_TEST"), nullptr);
  gLeftBehind = 1;
  setenv("ZV_STATE_RESET_TEST", "left behind", 1);
}

TEST(StateReset, EachTestStartsFresh) { LeaveStateBehind(); }
TEST(StateReset, AndSoDoesTheNext) { LeaveStateBehind(); }
}  // namespace
}  // namespace platform
