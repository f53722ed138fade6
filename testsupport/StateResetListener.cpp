// The listener that resets the program state around the tests.
#include "testsupport/StateResetListener.h"

#include "platform/PasswordCost.h"
#include "platform/StateReset.h"
#include "testsupport/EnvironmentSnapshot.h"

namespace testsupport {
namespace {

EnvironmentSnapshot& StartingEnvironment() {
  static EnvironmentSnapshot snapshot;
  return snapshot;
}

void RestoreEnvironment() { StartingEnvironment().Restore(); }

// The password hash is slow on purpose; the tests hash with the least cost it takes.
void LowerPasswordCost() { platform::SetPasswordCost({1, 8}); }

}  // namespace

StateResetListener::StateResetListener() {
  StartingEnvironment().Take();
  // After the libraries' resets (registered during static initialisation); none of them
  // reads the environment, so the order does not matter.
  platform::RegisterStateReset("environment", &RestoreEnvironment);
  platform::RegisterStateReset("password cost for tests", &LowerPasswordCost);
  LowerPasswordCost();
}

void StateResetListener::OnTestStart(const ::testing::TestInfo&) { platform::ResetAllState(); }

void StateResetListener::OnTestProgramEnd(const ::testing::UnitTest&) { platform::ResetAllState(); }

}  // namespace testsupport
