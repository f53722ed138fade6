// The listener that resets the program state around the tests.
#include "testsupport/StateResetListener.h"

#include "platform/StateReset.h"
#include "testsupport/EnvironmentSnapshot.h"

namespace testsupport {
namespace {

EnvironmentSnapshot& StartingEnvironment() {
  static EnvironmentSnapshot snapshot;
  return snapshot;
}

void RestoreEnvironment() { StartingEnvironment().Restore(); }

}  // namespace

StateResetListener::StateResetListener() {
  StartingEnvironment().Take();
  // After the libraries' resets (registered during static initialisation); none of them
  // reads the environment, so the order does not matter.
  platform::RegisterStateReset("environment", &RestoreEnvironment);
}

void StateResetListener::OnTestStart(const ::testing::TestInfo&) { platform::ResetAllState(); }

void StateResetListener::OnTestProgramEnd(const ::testing::UnitTest&) { platform::ResetAllState(); }

}  // namespace testsupport
