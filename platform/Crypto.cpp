// The primitives: argon2id for passwords on the reference library, whose memory we supply;
// BLAKE2b and XChaCha20-Poly1305 on libsodium.
#include "platform/Crypto.h"

#include <argon2.h>
#include <sodium.h>

#include "platform/LargePages.h"

namespace platform {
namespace {

// The library is made ready once when the program starts; each call checks the outcome.
const bool kSodiumReady = sodium_init() >= 0;

bool Ready() { return kSodiumReady || sodium_init() >= 0; }

// The hash's tens of megabytes on large pages: on small ones, faulting them in cost more
// than the hash itself (16,000 faults for 64 MiB, over half the sign-in's time).
int AllocatePasswordMemory(std::uint8_t** memory, std::size_t size) {
  *memory = static_cast<std::uint8_t*>(AllocateLargePages(size));
  return *memory != nullptr ? ARGON2_OK : ARGON2_MEMORY_ALLOCATION_ERROR;
}

// The library wipes the memory before it hands it back.
void FreePasswordMemory(std::uint8_t* memory, std::size_t /*size*/) { FreeLargePages(memory); }

}  // namespace

bool PasswordCostsAccepted(std::uint32_t opsCost, std::uint32_t memoryKiB) {
  const unsigned long long memoryBytes = static_cast<unsigned long long>(memoryKiB) * 1024;
  return opsCost >= crypto_pwhash_argon2id_OPSLIMIT_MIN &&
         opsCost <= crypto_pwhash_argon2id_OPSLIMIT_MAX &&
         memoryBytes >= crypto_pwhash_argon2id_MEMLIMIT_MIN &&
         memoryBytes <= crypto_pwhash_argon2id_MEMLIMIT_MAX;
}

bool DerivePasswordKey(std::string_view password, const PasswordSalt& salt, std::uint32_t opsCost,
                       std::uint32_t memoryKiB, SecureBuffer& key) {
  static_assert(kPasswordSaltBytes == crypto_pwhash_argon2id_SALTBYTES);
  key.Release();
  if (!Ready() || !PasswordCostsAccepted(opsCost, memoryKiB) || password.size() > UINT32_MAX)
    return false;
  SecureBuffer out(kPasswordKeyBytes);
  if (out.Empty()) return false;
  // An empty view may carry no pointer; the hash wants one all the same. The library reads
  // the password only: it writes to it just when asked to wipe it, which we do not ask.
  const char* text = password.empty() ? "" : password.data();
  argon2_context context{};
  context.out = out.Data();
  context.outlen = static_cast<std::uint32_t>(out.Size());
  context.pwd = reinterpret_cast<std::uint8_t*>(const_cast<char*>(text));
  context.pwdlen = static_cast<std::uint32_t>(password.size());
  context.salt = const_cast<unsigned char*>(salt.data());
  context.saltlen = static_cast<std::uint32_t>(salt.size());
  context.t_cost = opsCost;
  context.m_cost = memoryKiB;
  context.lanes = 1;
  context.threads = 1;
  context.version = ARGON2_VERSION_13;
  context.allocate_cbk = &AllocatePasswordMemory;
  context.free_cbk = &FreePasswordMemory;
  context.flags = ARGON2_DEFAULT_FLAGS;
  if (argon2_ctx(&context, Argon2_id) != ARGON2_OK) return false;
  key = std::move(out);
  return true;
}

bool KeyedHash(const void* data, std::size_t size, const void* key, std::size_t keySize,
               unsigned char* out, std::size_t outSize) {
  if (!Ready() || outSize < crypto_generichash_BYTES_MIN || outSize > crypto_generichash_BYTES_MAX)
    return false;
  if (keySize != 0 &&
      (keySize < crypto_generichash_KEYBYTES_MIN || keySize > crypto_generichash_KEYBYTES_MAX))
    return false;
  return crypto_generichash(out, outSize, static_cast<const unsigned char*>(data), size,
                            static_cast<const unsigned char*>(key), keySize) == 0;
}

bool SealBytes(const SecureBuffer& key, const void* plain, std::size_t size, std::string_view extra,
               std::vector<unsigned char>& sealed) {
  static_assert(kSealKeyBytes == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
  static_assert(kSealNonceBytes == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
  static_assert(kSealTagBytes == crypto_aead_xchacha20poly1305_ietf_ABYTES);
  sealed.clear();
  if (!Ready() || key.Size() != kSealKeyBytes) return false;
  sealed.resize(kSealNonceBytes + size + kSealTagBytes);
  randombytes_buf(sealed.data(), kSealNonceBytes);
  unsigned long long written = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kSealNonceBytes, &written,
                                             static_cast<const unsigned char*>(plain), size,
                                             reinterpret_cast<const unsigned char*>(extra.data()),
                                             extra.size(), nullptr, sealed.data(), key.Data());
  sealed.resize(kSealNonceBytes + written);
  return true;
}

bool OpenSealedBytes(const SecureBuffer& key, const unsigned char* sealed, std::size_t size,
                     std::string_view extra, SecureBuffer& plain) {
  plain.Release();
  if (!Ready() || key.Size() != kSealKeyBytes || size < kSealNonceBytes + kSealTagBytes)
    return false;
  const std::size_t cipherSize = size - kSealNonceBytes;
  SecureBuffer out(cipherSize - kSealTagBytes);
  if (cipherSize > kSealTagBytes && out.Empty()) return false;
  // A one-byte scratch stands in for an empty result, which the buffer does not allocate.
  unsigned char scratch = 0;
  unsigned long long opened = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          out.Empty() ? &scratch : out.Data(), &opened, nullptr, sealed + kSealNonceBytes,
          cipherSize, reinterpret_cast<const unsigned char*>(extra.data()), extra.size(), sealed,
          key.Data()) != 0)
    return false;
  plain = std::move(out);
  return true;
}

}  // namespace platform
