// The password hash of a user record. The stored half of argon2id's 64 bytes checks a typed
// password; the other half is the user's secret, handed to the caller and never stored.
// Passwords are compared upper-cased, so the hash is made of the upper-cased text.
#include "users/UserPassword.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/File.h"
#include "platform/Crypto.h"
#include "platform/PasswordCost.h"
#include "platform/RandomBytes.h"
#include "platform/SecureBuffer.h"
#include "users/UserRecordLayout.h"

using namespace userdb;

namespace {

// The field starts with this byte; zero there means no hash is stored, and any other value counts
// as a format this code cannot check. The ops cost follows in bytes 1-4, the memory cost in bytes
// 5-8, then the salt and the hash half. Stored records depend on these positions.
constexpr unsigned char kFormatArgon2id = 1;
constexpr std::size_t kCostsAt = 1;
constexpr std::size_t kSaltAt = 9;
constexpr std::size_t kHashAt = kSaltAt + platform::kPasswordSaltBytes;
constexpr std::size_t kHashBytes = 32;
// Reaches from record offset 272 to 295; the user's details begin at 296, so clearing more would
// damage them.
constexpr int kOldFieldsSize = 24;  // the seed and the 20 bytes of the old password

// Lowest byte first whatever the machine's byte order: 0x01020304 is stored as 04 03 02 01.
void PutLong(unsigned char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t GetLong(const unsigned char* at) {
  // The top byte is widened to unsigned before its shift, since 0x80 or more moved up 24 bits
  // would run into an int's sign bit.
  return at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

/// The text upper-cased (ASCII letters only, a double-byte character left alone) in secret
/// memory.
platform::SecureBuffer UpperCased(const char* text) {
  // Needs a non-null text. When the secure memory cannot be had, the result is returned early and
  // Derive judges it by its size.
  platform::SecureBuffer upper;
  const std::size_t size = std::strlen(text);
  if (!upper.Assign(text, size)) return upper;
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char byte = upper.Data()[i];
    // The byte after a lead byte is skipped because it may look like a letter: A4 61 stays as it
    // is, while a lone 61 becomes 41. A lead byte that ends the text has no partner and is kept.
    if (byte >= 0x81 && byte <= 0xFE && i + 1 < size) {
      ++i;
    } else if (byte >= 'a' && byte <= 'z') {
      upper.Data()[i] = static_cast<unsigned char>(byte - 'a' + 'A');
    }
  }
  return upper;
}

bool Derive(const char* text, const platform::PasswordSalt& salt, std::uint32_t ops,
            std::uint32_t memoryKiB, platform::SecureBuffer& key) {
  const platform::SecureBuffer upper = UpperCased(text);
  const std::string_view view(reinterpret_cast<const char*>(upper.Data()), upper.Size());
  // An empty copy of a text that is not empty means the copying failed; going on would hash the
  // empty password instead.
  return (upper.Size() != 0 || !*text) &&
         platform::DerivePasswordKey(view, salt, ops, memoryKiB, key);
}

bool ReadStored(File& stream, std::int32_t index, PasswordField& field,
                unsigned char (&old)[kOldFieldsSize]) {
  // A bad index gives offset -1, which SeekTo refuses. Both areas must arrive whole, so a record
  // cut short by the file's end is never taken for one without a password.
  return SeekTo(stream, RecordOffset(index, kPasswordHash)) &&
         stream.Read(field.data(), field.size()) == static_cast<std::int32_t>(field.size()) &&
         SeekTo(stream, RecordOffset(index, kPasswordSeed)) &&
         stream.Read(old, kOldFieldsSize) == kOldFieldsSize;
}

bool AllZero(const unsigned char* bytes, std::size_t size) {
  return std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; });
}

// Only meaningful once the caller has found the argon2id format byte.
PasswordVerifier VerifierOf(const PasswordField& field) {
  PasswordVerifier verifier;
  std::copy(field.begin() + kSaltAt, field.begin() + kHashAt, verifier.salt.begin());
  verifier.opsCost = GetLong(field.data() + kCostsAt);
  verifier.memoryKiB = GetLong(field.data() + kCostsAt + 4);
  std::copy(field.begin() + kHashAt, field.begin() + kHashAt + kHashBytes,
            verifier.verifier.begin());
  return verifier;
}

}  // namespace

namespace userdb {

bool MakePasswordField(const char* password, PasswordField& field) {
  // All zeros is itself a valid field, meaning no password. It is also what a failure below leaves
  // behind, so the field may be written only after a true result.
  field.fill(0);
  if (!password || !*password) return true;
  const platform::PasswordCost cost = platform::GetPasswordCost();
  platform::PasswordSalt salt{};
  platform::SecureBuffer key;
  // The salt comes first: if no random bytes are delivered, nothing is hashed under the zero salt.
  if (!platform::RandomBytes(salt.data(), salt.size()) ||
      !Derive(password, salt, cost.opsCost, cost.memoryKiB, key))
    return false;
  field[0] = kFormatArgon2id;
  PutLong(field.data() + kCostsAt, cost.opsCost);
  PutLong(field.data() + kCostsAt + 4, cost.memoryKiB);
  std::copy(salt.begin(), salt.end(), field.begin() + kSaltAt);
  // Only bytes 0-31 of the key go into the field.
  std::copy(key.Data(), key.Data() + kHashBytes, field.begin() + kHashAt);
  return true;
}

}  // namespace userdb

bool WriteUserPassword(File& stream, std::int32_t index, const char* password) {
  PasswordField field{};
  // The index is tested before the slow hashing, and the field is complete before the first write,
  // so a failed hash leaves the record untouched. The old bytes are cleared last; should that
  // fail, the new format byte still decides the check.
  return RecordOffset(index, 0) >= 0 && MakePasswordField(password, field) &&
         SeekTo(stream, RecordOffset(index, kPasswordHash)) &&
         stream.Write(field.data(), static_cast<std::int32_t>(field.size())) &&
         SeekTo(stream, RecordOffset(index, kPasswordSeed)) && WriteZeros(stream, kOldFieldsSize);
}

bool HasUserPassword(File& stream, std::int32_t index) {
  PasswordField field{};
  unsigned char old[kOldFieldsSize] = {};
  if (!ReadStored(stream, index, field, old)) return false;
  // Unknown formats and old-style passwords count too.
  return field[0] != 0 || !AllZero(old, sizeof old);
}

bool ReadPasswordVerifier(File& stream, std::int32_t index, PasswordVerifier& verifier) {
  PasswordField field{};
  unsigned char old[kOldFieldsSize] = {};
  if (!ReadStored(stream, index, field, old) || field[0] != kFormatArgon2id) return false;
  verifier = VerifierOf(field);
  return true;
}

PasswordCheck CheckPasswordVerifier(const PasswordVerifier& verifier, const char* typed,
                                    platform::SecureBuffer& secret) {
  secret.Release();
  const std::uint32_t ops = verifier.opsCost;
  const std::uint32_t memoryKiB = verifier.memoryKiB;
  // The costs come from the record, so they are tested before the hash spends that time and
  // memory: 65536 KiB would mean 64 MiB.
  if (!platform::PasswordCostsAccepted(ops, memoryKiB) ||
      !platform::StoredPasswordCostAllowed({ops, memoryKiB}))
    return PasswordCheck::Unverifiable;
  platform::SecureBuffer key;
  if (!Derive(typed ? typed : "", verifier.salt, ops, memoryKiB, key))
    return PasswordCheck::Unverifiable;
  // Compared in full whatever differs first, so the time tells nothing of the stored hash.
  unsigned char difference = 0;
  // Differing bits pile up: 0x41 against 0x43 leaves 2, which later equal bytes cannot clear.
  for (std::size_t i = 0; i < kHashBytes; ++i) difference |= key.Data()[i] ^ verifier.verifier[i];
  if (difference != 0) return PasswordCheck::Mismatch;
  static_cast<void>(secret.Assign(key.Data() + kHashBytes, kHashBytes));
  return PasswordCheck::Match;
}

bool ReadPasswordToCheck(File& stream, std::int32_t index, const char* typed,
                         PasswordVerifier& verifier, PasswordCheck& outcome) {
  PasswordField field{};
  unsigned char old[kOldFieldsSize] = {};
  // Stays the answer for an unreadable record or an unknown format. After a true result it is
  // still this value and says nothing.
  outcome = PasswordCheck::Unverifiable;
  if (!ReadStored(stream, index, field, old)) return false;
  if (field[0] == 0) {
    // A password in the old field was written by another program, in a form we cannot check.
    if (AllZero(old, sizeof old))
      outcome = typed && *typed ? PasswordCheck::Mismatch : PasswordCheck::Match;
    return false;
  }
  if (field[0] != kFormatArgon2id) return false;
  verifier = VerifierOf(field);
  return true;
}

PasswordCheck CheckUserPassword(File& stream, std::int32_t index, const char* typed,
                                platform::SecureBuffer& secret) {
  // Emptied here as well because the early return below skips CheckPasswordVerifier; a user
  // without a password thus matches with an empty secret.
  secret.Release();
  PasswordVerifier verifier;
  PasswordCheck outcome = PasswordCheck::Unverifiable;
  if (!ReadPasswordToCheck(stream, index, typed, verifier, outcome)) return outcome;
  return CheckPasswordVerifier(verifier, typed, secret);
}
