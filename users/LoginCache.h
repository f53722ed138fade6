// The login cache "zvqel.sif" in the Windows directory: the last sign-in, for a workstation
// that cannot reach the server for up to 14 days. The body's 1062 bytes (the day of writing,
// then the fields scrambled with that day) are followed by a seal: a tag, the user's
// password salt and costs, the password's verifier and a keyed hash over everything before
// it, keyed with the user's secret. Only the user's password opens it; a changed byte or a
// cache made without the secret is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "users/LoginPrompts.h"
#include "users/LoginResult.h"
#include "users/UserPassword.h"

namespace platform {
class SecureBuffer;
}

constexpr std::int32_t kLoginCacheBodySize = 1062;
constexpr std::int32_t kLoginCacheSize = kLoginCacheBodySize + 4 + 16 + 8 + 32 + 32;
/// Days after the day of writing on which the cache still signs in.
constexpr int kLoginCacheDays = 14;

/// "zvqel.sif" in the Windows directory.
std::string LoginCachePath();

/// True when the cache file opens and its day d satisfies d <= today <= d + 14.
bool IsLoginCacheCurrent();

/// Takes a cache's bytes apart without the password: its size, its day against `today`,
/// the end tag 4129 and the seal's tag. The rights of a cached administrator come back as
/// document editing. False when anything is wrong.
[[nodiscard]] bool ParseLoginCache(const unsigned char* bytes, std::size_t size, int today,
                                   LoginResult& result, PasswordVerifier& verifier);

/// Whether the keyed hash at the end of the bytes was made with this secret.
bool LoginCacheSealedWith(const unsigned char* bytes, std::size_t size,
                          const platform::SecureBuffer& secret);

/// Signs in from the cache: asks the cached user's password until it matches ("密碼不正確"
/// otherwise; false when cancelled or when it cannot be checked), then accepts the cache only
/// when its seal was made with that password's secret, which is kept for the run. The
/// result's system path is empty (offline); `verifier` is the cached one.
[[nodiscard]] bool ReadLoginCache(const LoginPrompts& prompts, LoginResult& result,
                                  PasswordVerifier& verifier);

/// Writes the cache with today's day, mode 0600, sealed with the secret. A user without a
/// password (no secret) is never cached: false, and nothing is written.
[[nodiscard]] bool WriteLoginCache(const LoginResult& result, const PasswordVerifier& verifier,
                                   const platform::SecureBuffer& secret);
