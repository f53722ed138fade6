// The costs that new password hashes are made with, held in one place. Tests lower them
// (the hash is made slow on purpose); stored hashes carry their own costs.
#pragma once

#include <cstdint>

namespace platform {

struct PasswordCost {
  std::uint32_t opsCost;
  std::uint32_t memoryKiB;
};

/// The costs for hashes made now.
PasswordCost GetPasswordCost();
/// Replaces them until the program state is reset.
void SetPasswordCost(PasswordCost cost);

/// Whether costs read from a stored hash are within what a check may spend: a file written
/// elsewhere could otherwise ask for hours of work or terabytes of memory.
bool StoredPasswordCostAllowed(PasswordCost cost);

}  // namespace platform
