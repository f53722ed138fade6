// The cryptographic primitives of the system: the slow password hash, keyed hashes and
// authenticated encryption. No library type shows here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/SecureBuffer.h"

namespace platform {

constexpr std::size_t kPasswordSaltBytes = 16;
constexpr std::size_t kPasswordKeyBytes = 64;
constexpr std::size_t kSealKeyBytes = 32;
constexpr std::size_t kSealNonceBytes = 24;
constexpr std::size_t kSealTagBytes = 16;

using PasswordSalt = std::array<unsigned char, kPasswordSaltBytes>;

/// The 64 bytes of argon2id (version 1.3, one lane) over `password` with `salt`, `opsCost`
/// passes over `memoryKiB` KiB of memory, into `key`. False when the costs are outside what
/// the hash accepts or the memory cannot be had; `key` is then empty.
[[nodiscard]] bool DerivePasswordKey(std::string_view password, const PasswordSalt& salt,
                                     std::uint32_t opsCost, std::uint32_t memoryKiB,
                                     SecureBuffer& key);

/// Whether DerivePasswordKey takes these costs; a stored record naming others is refused.
bool PasswordCostsAccepted(std::uint32_t opsCost, std::uint32_t memoryKiB);

/// BLAKE2b of `size` bytes with a key of 16 to 64 bytes (none: `keySize` 0), `outSize`
/// (16 to 64) bytes into `out`. False for sizes outside those bounds.
[[nodiscard]] bool KeyedHash(const void* data, std::size_t size, const void* key,
                             std::size_t keySize, unsigned char* out, std::size_t outSize);

/// XChaCha20-Poly1305 under a 32-byte key with a fresh random nonce: `sealed` becomes the
/// nonce, the ciphertext and the tag. `extra` is authenticated but not encrypted.
[[nodiscard]] bool SealBytes(const SecureBuffer& key, const void* plain, std::size_t size,
                             std::string_view extra, std::vector<unsigned char>& sealed);

/// Undoes SealBytes; false (and `plain` empty) when the key, the extra text or any byte of
/// `sealed` differs from what was sealed.
[[nodiscard]] bool OpenSealedBytes(const SecureBuffer& key, const unsigned char* sealed,
                                   std::size_t size, std::string_view extra, SecureBuffer& plain);

}  // namespace platform
