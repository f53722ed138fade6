// The SHA-256 digest, for checks that must not keep a secret in the clear.
#pragma once

#include <array>
#include <cstddef>

namespace platform {

using Sha256Digest = std::array<unsigned char, 32>;

/// The SHA-256 digest of `size` bytes at `data` (FIPS 180-4).
Sha256Digest Sha256(const void* data, std::size_t size);

}  // namespace platform
