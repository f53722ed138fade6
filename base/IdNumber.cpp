// The check of national identity numbers.
#include "base/IdNumber.h"

#include <cstring>

#include "base/Error.h"
#include "base/StringExtras.h"

namespace {

// The value of each first letter, A to Z; the letters added last (W, Z, I, O) sit out of order.
constexpr int kLetterValue[26] = {10, 11, 12, 13, 14, 15, 16, 17, 34, 18, 19, 20, 21,
                                  22, 35, 23, 24, 25, 26, 27, 28, 29, 32, 30, 31, 33};

bool Fail(const char* text) {
  PostErrorText(text);
  return false;
}

}  // namespace

bool CheckIdNumber(const char* text) {
  if (text == nullptr || std::strlen(text) != 10) return Fail("身份證字號長度不對");
  if (!IsAsciiUpper(text[0])) return Fail("身份證字號首字必須為英文字母");
  for (int i = 1; i < 10; ++i) {
    if (!IsDigit(text[i])) return Fail("身份證字號後9碼必須為數字");
  }
  const int n = kLetterValue[text[0] - 'A'];
  int sum = n / 10 + n % 10 * 9;
  for (int i = 1; i <= 8; ++i) sum += (text[i] - '0') * (9 - i);
  if (text[9] - '0' != (10 - sum % 10) % 10) return Fail("身份證字號不正確");
  return true;
}
