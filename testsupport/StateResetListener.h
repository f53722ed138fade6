// Returns the program's state to what a fresh process has before each test, so that no test
// depends on the tests that ran before it in the same process.
#pragma once

#include <gtest/gtest.h>

namespace testsupport {

/// Before each test, and once after the last (so that no hook holding a finished test's
/// fixture outlives it), runs every registered reset (platform/StateReset.h) and puts the
/// environment back as the program found it.
class StateResetListener : public ::testing::EmptyTestEventListener {
 public:
  /// Notes the environment as it is now.
  StateResetListener();

  void OnTestStart(const ::testing::TestInfo& test) override;
  void OnTestProgramEnd(const ::testing::UnitTest& unit) override;
};

}  // namespace testsupport
