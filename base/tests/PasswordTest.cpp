// Stored passwords and the password prompt: what the 20 bytes hold, which typed texts match,
// and what the prompt's answers make of an access check.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "base/PasswordDigest.h"
#include "base/PasswordPrompt.h"
#include "platform/Sha256.h"

namespace {

using Field = std::array<unsigned char, PasswordFieldSize>;

Field Stored(const char* password) {
  Field field;
  field.fill(0xEE);
  EXPECT_TRUE(MakePasswordDigest(password, field.data()));
  return field;
}

TEST(PasswordDigestTest, TypedTextsAgainstStoredPasswords) {
  const struct {
    const char* password;
    const char* typed;
    bool matches;
  } cases[] = {
      {"s3cret", "s3cret", true},
      {"s3cret", "S3cret", false},   // exact, case counts
      {"s3cret", "s3cre", false},    // a prefix is not the password
      {"s3cret", "s3cret ", false},  // nor a longer text
      {"s3cret", "", false},
      {"公文密碼", "公文密碼", true},  // Big5 bytes as typed
      {"公文密碼", "公文", false},
      {"12345678901234567890", "12345678901234567890", true},  // the longest the prompt takes
      {"", "", true},                                          // no password
      {"", "x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.password) + " / " + c.typed);
    const Field field = Stored(c.password);
    EXPECT_EQ(HasPasswordDigest(field.data()), *c.password != '\0');
    EXPECT_EQ(PasswordMatches(field.data(), c.typed), c.matches);
  }
}

TEST(PasswordDigestTest, FieldHoldsMarkerSaltAndTruncatedDigestNeverTheText) {
  const Field first = Stored("abcdefgh");
  const Field second = Stored("abcdefgh");
  EXPECT_EQ(first[0], 0x01);
  // A fresh salt each time: the same password is stored differently.
  EXPECT_NE(first, second);
  for (const Field& field : {first, second}) {
    // Bytes 9..19 are the first 11 bytes of SHA-256 over the salt (bytes 1..8) and the text.
    std::string input(reinterpret_cast<const char*>(field.data()) + 1, 8);
    input += "abcdefgh";
    const platform::Sha256Digest digest = platform::Sha256(input.data(), input.size());
    EXPECT_TRUE(std::equal(field.begin() + 9, field.end(), digest.begin()));
    EXPECT_EQ(std::search(field.begin(), field.end(), input.begin() + 8, input.end()), field.end());
  }
  EXPECT_EQ(Stored(""), Field{});
  EXPECT_EQ(Stored(nullptr), Field{});
}

TEST(PasswordDigestTest, AFieldNotOfOurMakingMatchesNothing) {
  Field clearText{};
  std::memcpy(clearText.data(), "abc", 3);  // a password kept in the clear
  EXPECT_TRUE(HasPasswordDigest(clearText.data()));
  for (const char* typed : {"abc", "", "\x01"})
    EXPECT_FALSE(PasswordMatches(clearText.data(), typed));

  Field damaged = Stored("abc");
  damaged[12] ^= 0x40;
  EXPECT_FALSE(PasswordMatches(damaged.data(), "abc"));
}

// The prompt's answers, as the window layer would give them.
struct Answer {
  bool confirmed;
  const char* text;
};
Answer gAnswer;
int gAsked = 0;
int gBufferSize = 0;
std::string gNote;

bool Answering(platform::TWindow*, char* buffer, int bufferSize, const char* note) {
  ++gAsked;
  gBufferSize = bufferSize;
  gNote = note != nullptr ? note : "";
  EXPECT_EQ(buffer[0], '\0');  // emptied before it asks
  std::strncpy(buffer, gAnswer.text, static_cast<std::size_t>(bufferSize));
  return gAnswer.confirmed;
}

TEST(PasswordPromptTest, AccessByThePromptsAnswer) {
  const Field field = Stored("s3cret");
  const struct {
    bool hooked;
    Answer answer;
    bool granted;
  } cases[] = {
      {false, {true, "s3cret"}, false},  // no windows: cancelled, refused, never waited on
      {true, {false, "s3cret"}, false},  // cancelled with the right text typed
      {true, {true, "s3cret"}, true},
      {true, {true, "wrong"}, false},
      {true, {true, ""}, false},
      // A routine that fills the whole buffer is read up to its bound: 20 bytes, no more.
      {true, {true, "12345678901234567890s3cret"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.answer.text) + (c.hooked ? "" : " (no prompt)"));
    gAnswer = c.answer;
    gAsked = 0;
    SetPasswordPromptHook(c.hooked ? &Answering : nullptr);
    EXPECT_EQ(AskPassword(nullptr, field.data(), 20, "表格：公文"), c.granted);
    EXPECT_EQ(gAsked, c.hooked ? 1 : 0);
    if (c.hooked) {
      EXPECT_EQ(gBufferSize, 21);
      EXPECT_EQ(gNote, "表格：公文");
    }
  }
}

TEST(PasswordPromptTest, WithoutARoutineThePromptIsCancelledAndTheBufferEmpty) {
  char buffer[8] = "old";
  EXPECT_FALSE(PromptPassword(nullptr, buffer, sizeof buffer, nullptr));
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(SetPasswordPromptHook(&Answering), nullptr);
  EXPECT_EQ(SetPasswordPromptHook(nullptr), &Answering);
}

}  // namespace
