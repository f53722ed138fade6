// One secret per run, wiped by its destructor at exit and by the test state reset.
#include "users/SignedInSecret.h"

#include <utility>

#include "platform/StateReset.h"

namespace {

platform::SecureBuffer& Secret() {
  static platform::SecureBuffer secret;
  return secret;
}

[[maybe_unused]] const bool kSignedInSecretResetRegistered =
    platform::RegisterStateReset("signed-in user secret", &DropSignedInUserSecret);

}  // namespace

const platform::SecureBuffer& GetSignedInUserSecret() { return Secret(); }

void KeepSignedInUserSecret(platform::SecureBuffer&& secret) { Secret() = std::move(secret); }

void DropSignedInUserSecret() { Secret().Release(); }
