// The passwords of the user database: a salted argon2id hash in the record's reserved
// bytes, never the password itself. Nothing reads a password back; a typed one is checked.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Crypto.h"

class File;

/// What checking a typed password found.
enum class PasswordCheck : std::uint8_t {
  Match,         ///< the typed text is the password (or the user has none and typed none)
  Mismatch,      ///< it is not
  Unverifiable,  ///< the record's password cannot be checked (written by another program,
                 ///< unknown format or costs, or the record could not be read)
};

/// Hashes the text (ASCII letters upper-cased) with a new salt and the current costs into
/// the record; an empty or null text stores no password. Clears the old password fields.
[[nodiscard]] bool WriteUserPassword(File& stream, std::int32_t index, const char* password);

/// True when the record holds a password of any kind.
bool HasUserPassword(File& stream, std::int32_t index);

/// Checks the typed text (ASCII letters upper-cased, as when it was written). On a match of
/// a stored password, `secret` receives the user's 32-byte secret, which is never stored;
/// otherwise it is emptied.
PasswordCheck CheckUserPassword(File& stream, std::int32_t index, const char* typed,
                                platform::SecureBuffer& secret);

/// What checks a password without the record: the salt, the costs and the stored half of
/// the hash. The login cache carries one.
struct PasswordVerifier {
  platform::PasswordSalt salt{};
  std::uint32_t opsCost = 0;
  std::uint32_t memoryKiB = 0;
  std::array<unsigned char, 32> verifier{};
};

/// The record's verifier; false when the record holds no password of ours or cannot be read.
[[nodiscard]] bool ReadPasswordVerifier(File& stream, std::int32_t index,
                                        PasswordVerifier& verifier);

/// Reads what CheckUserPassword checks the typed text against. True with `verifier` filled when
/// the record holds a hash of ours, which CheckPasswordVerifier then decides; false with the
/// check's `outcome` when the record decides alone (no password, another program's, unreadable).
bool ReadPasswordToCheck(File& stream, std::int32_t index, const char* typed,
                         PasswordVerifier& verifier, PasswordCheck& outcome);

/// Checks the typed text against a verifier as CheckUserPassword does against a record:
/// Unverifiable when its costs are refused or the hash cannot be made.
PasswordCheck CheckPasswordVerifier(const PasswordVerifier& verifier, const char* typed,
                                    platform::SecureBuffer& secret);

namespace userdb {

/// The record's bytes 17-79: format byte, the two costs, the salt and the hash's first half.
using PasswordField = std::array<unsigned char, 63>;

/// The field for a new password (all zeros for an empty or null one), made with a fresh
/// salt and the current costs. False when hashing failed.
[[nodiscard]] bool MakePasswordField(const char* password, PasswordField& field);

}  // namespace userdb
