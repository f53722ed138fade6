// The cryptographic primitives: the password hash checked against the reference argon2
// library (its Python bindings and its command-line program), sealing and keyed hashes.
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "platform/PasswordCost.h"
#include "platform/StateReset.h"
#include "testsupport/ToolRunner.h"

namespace {

using platform::test::RunToolCapturing;

std::string Hex(const unsigned char* bytes, std::size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < size; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

platform::PasswordSalt SaltOf(const char* text) {
  platform::PasswordSalt salt{};
  std::memcpy(salt.data(), text, salt.size());
  return salt;
}

std::string OurKey(const std::string& password, const platform::PasswordSalt& salt,
                   std::uint32_t ops, std::uint32_t memoryKiB) {
  platform::SecureBuffer key;
  if (!platform::DerivePasswordKey(password, salt, ops, memoryKiB, key)) return "failed";
  return Hex(key.Data(), key.Size());
}

std::string Python(const std::string& script) {
  const auto run = RunToolCapturing({"/usr/bin/python3", "-c", script});
  return run.status == 0 ? run.out : "python failed: " + run.err;
}

TEST(CryptoTest, PasswordKeyIsTheReferenceArgon2id) {
  struct Case {
    std::string password;
    const char* salt;
    std::uint32_t ops;
    std::uint32_t memoryKiB;
  };
  const Case cases[] = {
      {"SECRET", "0123456789abcdef", 1, 8},
      {"", "saltsaltsaltsalt", 2, 64},
      {std::string("\xa4\xa4\xa4\xe5 PASS\x01", 10), "\x01\x02\xff\x80zzzzzzzzzzzz", 3, 1024},
  };
  if (!std::ifstream("/usr/lib/python3/dist-packages/argon2/__init__.py"))
    GTEST_SKIP() << "python3-argon2 is not installed";
  for (const Case& c : cases) {
    const platform::PasswordSalt salt = SaltOf(c.salt);
    const std::string script =
        "import argon2.low_level as a\n"
        "print(a.hash_secret_raw(bytes.fromhex('" +
        Hex(reinterpret_cast<const unsigned char*>(c.password.data()), c.password.size()) +
        "'), bytes.fromhex('" + Hex(salt.data(), salt.size()) +
        "'), time_cost=" + std::to_string(c.ops) + ", memory_cost=" + std::to_string(c.memoryKiB) +
        ", parallelism=1, hash_len=64, type=a.Type.ID).hex())\n";
    EXPECT_EQ(OurKey(c.password, salt, c.ops, c.memoryKiB) + "\n", Python(script)) << c.salt;
  }
}

TEST(CryptoTest, PasswordKeyIsWhatTheArgon2ProgramGives) {
  if (!platform::test::OnPath("argon2")) GTEST_SKIP() << "argon2 is not installed";
  // The program takes the salt as a printable argument and the password on its input.
  const std::string script =
      "import subprocess\n"
      "r = subprocess.run(['argon2', 'printablesalt16b', '-id', '-t', '2', '-k', '256', '-p',"
      " '1', '-l', '64', '-r'], input=b'CORRECT HORSE', capture_output=True)\n"
      "print(r.stdout.decode().strip())\n";
  EXPECT_EQ(OurKey("CORRECT HORSE", SaltOf("printablesalt16b"), 2, 256) + "\n", Python(script));
}

TEST(CryptoTest, CostsOutsideTheHashsBoundsAreRefused) {
  platform::SecureBuffer key(4);
  EXPECT_FALSE(platform::DerivePasswordKey("x", SaltOf("0123456789abcdef"), 0, 8, key));
  EXPECT_TRUE(key.Empty());
  EXPECT_FALSE(platform::DerivePasswordKey("x", SaltOf("0123456789abcdef"), 1, 7, key));
  // Costs read from a file are bounded further: a foreign record may not ask for terabytes.
  EXPECT_FALSE(platform::StoredPasswordCostAllowed({1, 0xffffffffu}));
  EXPECT_FALSE(platform::StoredPasswordCostAllowed({1000, 8}));
  EXPECT_TRUE(platform::StoredPasswordCostAllowed(platform::GetPasswordCost()));
}

TEST(CryptoTest, PasswordCostIsLoweredForTestsAndResetToTheDefault) {
  const platform::PasswordCost lowered = platform::GetPasswordCost();
  platform::SetPasswordCost({7, 9});
  EXPECT_EQ(7u, platform::GetPasswordCost().opsCost);
  platform::ResetAllState();
  // The tests' main lowers the cost again after every reset, so hashing stays quick.
  EXPECT_EQ(lowered.opsCost, platform::GetPasswordCost().opsCost);
  EXPECT_EQ(lowered.memoryKiB, platform::GetPasswordCost().memoryKiB);
  EXPECT_TRUE(platform::PasswordCostsAccepted(lowered.opsCost, lowered.memoryKiB));
}

TEST(CryptoTest, SealedBytesOpenOnlyWithTheirKeyAndExtraText) {
  platform::SecureBuffer key(platform::kSealKeyBytes);
  std::memset(key.Data(), 0x42, key.Size());
  const std::string plain = "the user's secret";
  std::vector<unsigned char> sealed;
  ASSERT_TRUE(platform::SealBytes(key, plain.data(), plain.size(), "seal 1", sealed));
  ASSERT_EQ(plain.size() + platform::kSealNonceBytes + platform::kSealTagBytes, sealed.size());

  platform::SecureBuffer opened;
  ASSERT_TRUE(platform::OpenSealedBytes(key, sealed.data(), sealed.size(), "seal 1", opened));
  EXPECT_EQ(plain, std::string(reinterpret_cast<char*>(opened.Data()), opened.Size()));

  EXPECT_FALSE(platform::OpenSealedBytes(key, sealed.data(), sealed.size(), "seal 2", opened));
  EXPECT_TRUE(opened.Empty());
  for (std::size_t at : {std::size_t{0}, platform::kSealNonceBytes, sealed.size() - 1}) {
    std::vector<unsigned char> changed = sealed;
    changed[at] ^= 1;
    EXPECT_FALSE(platform::OpenSealedBytes(key, changed.data(), changed.size(), "seal 1", opened))
        << at;
  }
  EXPECT_FALSE(platform::OpenSealedBytes(key, sealed.data(), 39, "seal 1", opened));
  key.Data()[0] ^= 1;
  EXPECT_FALSE(platform::OpenSealedBytes(key, sealed.data(), sealed.size(), "seal 1", opened));

  // Two seals of the same bytes differ: each draws its own nonce.
  std::vector<unsigned char> again;
  key.Data()[0] ^= 1;
  ASSERT_TRUE(platform::SealBytes(key, plain.data(), plain.size(), "seal 1", again));
  EXPECT_NE(sealed, again);
}

TEST(CryptoTest, KeyedHashIsBlake2b) {
  // BLAKE2b-512 of "abc" without a key (RFC 7693, appendix A).
  unsigned char out[64];
  ASSERT_TRUE(platform::KeyedHash("abc", 3, nullptr, 0, out, sizeof out));
  EXPECT_EQ(
      "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
      "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923",
      Hex(out, sizeof out));
  unsigned char keyed[32];
  ASSERT_TRUE(platform::KeyedHash("abc", 3, "0123456789abcdef", 16, keyed, sizeof keyed));
  EXPECT_NE(Hex(out, 32), Hex(keyed, 32));
  EXPECT_FALSE(platform::KeyedHash("abc", 3, "short", 5, keyed, sizeof keyed));
  EXPECT_FALSE(platform::KeyedHash("abc", 3, nullptr, 0, keyed, 8));
}

TEST(CryptoTest, SecureBufferCopiesAndMoves) {
  platform::SecureBuffer buffer;
  ASSERT_TRUE(buffer.Assign("abcd", 4));
  platform::SecureBuffer moved = std::move(buffer);
  EXPECT_TRUE(buffer.Empty());
  ASSERT_EQ(4u, moved.Size());
  EXPECT_EQ(0, std::memcmp(moved.Data(), "abcd", 4));
  moved.Release();
  EXPECT_TRUE(moved.Empty());
  char typed[] = "typed";
  platform::WipeBytes(typed, 5);
  EXPECT_EQ(std::string(5, '\0'), std::string(typed, 5));
}

}  // namespace
