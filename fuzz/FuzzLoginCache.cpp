// Runs the login cache's reader over arbitrary bytes: its fields, its day and its seal, on
// the day it names and the days around, and the password check where the stored costs are
// cheap. Nothing may be read outside the bytes given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/SecureBuffer.h"
#include "users/LoginCache.h"
#include "users/UserPassword.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int day = size >= 4 ? static_cast<int>(data[0] | data[1] << 8 | data[2] << 16 |
                                               static_cast<std::uint32_t>(data[3]) << 24)
                            : 0;
  for (const int offset : {0, 14, 15}) {
    // The day and its offset are added in 64 bits, as the reader compares them; a day past
    // the last one a day number can name is that last one.
    const auto today = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{day} + offset, std::numeric_limits<int>::max()));
    LoginResult result;
    PasswordVerifier verifier;
    if (!ParseLoginCache(data, size, today, result, verifier)) continue;
    if (verifier.opsCost > 2 || verifier.memoryKiB > 64) continue;
    platform::SecureBuffer secret;
    if (CheckPasswordVerifier(verifier, "pw", secret) == PasswordCheck::Match)
      static_cast<void>(LoginCacheSealedWith(data, size, secret));
  }
  platform::SecureBuffer key;
  static const unsigned char kKey[32] = {1, 2, 3};
  if (key.Assign(kKey, sizeof kKey)) static_cast<void>(LoginCacheSealedWith(data, size, key));
  return 0;
}
