// Tests of the identity-number check: the message of the first failing test, and the letter
// values that do not follow the alphabet.
#include <gtest/gtest.h>

#include "base/Error.h"
#include "base/IdNumber.h"
#include "platform/Big5.h"
#include "testsupport/Big5Print.h"

namespace {

struct IdCase {
  const char* text;
  const char* message;  // null: accepted
};

TEST(IdNumberTest, AcceptsOrNamesTheFirstFailure) {
  const char* const kLength = "身份證字號長度不對";
  const char* const kLetter = "身份證字號首字必須為英文字母";
  const char* const kDigits = "身份證字號後9碼必須為數字";
  const char* const kWrong = "身份證字號不正確";
  const IdCase cases[] = {
      {"A123456789", nullptr}, {"B200000013", nullptr},
      {"I198765437", nullptr},  // I and O come after Z in the letter values
      {"O200000006", nullptr}, {"W100000001", nullptr},
      {"Z111111114", nullptr}, {"A123456788", kWrong},
      {"W100000002", kWrong},  {"I198765430", kWrong},
      {"a123456789", kLetter}, {"1123456789", kLetter},
      {"中文身分證", kLetter},  // ten bytes of Big5
      {"A12345678", kLength},  {"A1234567890", kLength},
      {"", kLength},           {"A12345678X", kDigits},
      {"AB23456789", kDigits}, {"a12345678X", kLetter},  // the letter is tested before the digits
  };
  for (const IdCase& c : cases) {
    SCOPED_TRACE(platform::Big5ToUtf8(c.text));
    ClearError();
    EXPECT_EQ(CheckIdNumber(c.text), c.message == nullptr);
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.message != nullptr ? c.message : ""));
  }
  ClearError();
  EXPECT_FALSE(CheckIdNumber(nullptr));
  EXPECT_EQ(Big5(GetErrorText()), Big5(kLength));
}

}  // namespace
