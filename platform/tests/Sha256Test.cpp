// The digest against published test vectors (written out as hex), and the random source.
#include "platform/Sha256.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/HexText.h"
#include "platform/RandomBytes.h"

namespace platform {
namespace {

TEST(Sha256Test, PublishedVectorsAndAnEmbeddedZero) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view input;
    const char* digest;
  } cases[] = {
      {""sv, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc"sv, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"sv,
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      // The length counts, not the terminator: a zero byte inside is hashed.
      {"a\0b"sv, "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.input));
    const Sha256Digest digest = Sha256(c.input.data(), c.input.size());
    EXPECT_EQ(LowerHex(digest.data(), digest.size()), c.digest);
  }
}

TEST(RandomBytesTest, FillsEveryByteAndDiffersBetweenCalls) {
  // Two 32-byte draws agree, or one stays all zero, with odds of 2^-256: never by chance.
  std::array<unsigned char, 32> first{};
  std::array<unsigned char, 32> second{};
  ASSERT_TRUE(RandomBytes(first.data(), first.size()));
  ASSERT_TRUE(RandomBytes(second.data(), second.size()));
  EXPECT_NE(first, second);
  EXPECT_NE(first, (std::array<unsigned char, 32>{}));
  EXPECT_TRUE(RandomBytes(first.data(), 0));

  const std::string hex = RandomHex(8);
  EXPECT_EQ(hex.size(), 16U);
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << hex;
  EXPECT_NE(hex, RandomHex(8));
}

}  // namespace
}  // namespace platform
