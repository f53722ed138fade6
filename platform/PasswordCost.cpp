// The password hash's costs: three passes over 64 MiB, about a fifth of a second on a desk
// machine of today, slow enough that guessing from a copied database costs dearly.
#include "platform/PasswordCost.h"

#include "platform/StateReset.h"

namespace platform {
namespace {

constexpr PasswordCost kDefaultCost{3, 64 * 1024};
constexpr PasswordCost kMostCost{16, 1024 * 1024};
PasswordCost gCost = kDefaultCost;

void ResetPasswordCost() { gCost = kDefaultCost; }

[[maybe_unused]] const bool kPasswordCostResetRegistered =
    RegisterStateReset("password cost", &ResetPasswordCost);

}  // namespace

PasswordCost GetPasswordCost() { return gCost; }

void SetPasswordCost(PasswordCost cost) { gCost = cost; }

bool StoredPasswordCostAllowed(PasswordCost cost) {
  return cost.opsCost <= kMostCost.opsCost && cost.memoryKiB <= kMostCost.memoryKiB;
}

}  // namespace platform
