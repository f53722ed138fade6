// Stored passwords: marker, salt and truncated digest in one 20-byte field.
#include "base/PasswordDigest.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/RandomBytes.h"
#include "platform/Sha256.h"

namespace {

// Field layout: the marker byte, then the salt, then the first bytes of the digest.
constexpr unsigned char kMarker = 0x01;
constexpr int kSaltOffset = 1;
constexpr int kSaltSize = 8;
constexpr int kDigestOffset = kSaltOffset + kSaltSize;
constexpr int kDigestSize = PasswordFieldSize - kDigestOffset;

// The digest of salt and password, cut to the bytes the field keeps; `out` takes kDigestSize.
void SaltedDigest(const unsigned char* salt, const char* password, unsigned char* out) {
  const std::size_t length = std::strlen(password);
  std::vector<unsigned char> input(salt, salt + kSaltSize);
  input.insert(input.end(), password, password + length);
  platform::Sha256Digest digest = platform::Sha256(input.data(), input.size());
  std::copy_n(digest.begin(), kDigestSize, out);
  WipeSecret(input.data(), input.size());
  WipeSecret(digest.data(), digest.size());
}

}  // namespace

bool MakePasswordDigest(const char* password, unsigned char* field) {
  if (password == nullptr || *password == '\0') {
    std::fill_n(field, PasswordFieldSize, 0);
    return true;
  }
  unsigned char salt[kSaltSize];
  if (!platform::RandomBytes(salt, sizeof salt)) return false;
  field[0] = kMarker;
  std::copy_n(salt, kSaltSize, field + kSaltOffset);
  SaltedDigest(salt, password, field + kDigestOffset);
  return true;
}

bool HasPasswordDigest(const unsigned char* field) { return field[0] != 0; }

bool PasswordMatches(const unsigned char* field, const char* typed) {
  if (typed == nullptr) typed = "";
  if (!HasPasswordDigest(field)) return *typed == '\0';
  if (field[0] != kMarker) return false;
  unsigned char digest[kDigestSize];
  SaltedDigest(field + kSaltOffset, typed, digest);
  // Every byte is compared, so that the time taken tells nothing of where they differ.
  unsigned char difference = 0;
  for (int i = 0; i < kDigestSize; ++i) difference |= digest[i] ^ field[kDigestOffset + i];
  return difference == 0;
}

void WipeSecret(void* bytes, std::size_t size) {
  // Through a volatile pointer, so that the stores are not dropped as dead.
  volatile unsigned char* out = static_cast<volatile unsigned char*>(bytes);
  for (std::size_t i = 0; i < size; ++i) out[i] = 0;
}
