#include "dispatch/StringVariable.h"

#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

constexpr int kOpening = 0xA165;          // 〔
constexpr int kClosing = 0xA166;          // 〕
constexpr int kVerticalOpening = 0xA167;  // ︹
constexpr int kVerticalClosing = 0xA168;  // ︺

int CodeAt(BaseTextStream& stream, std::int32_t index) {
  const BaseWord* word = stream.GetWord(index);
  return word != nullptr ? word->GetCode() : -1;
}

/// The number of the variable whose digits start at `index`, with the index of its closing
/// bracket; false at the first word that is neither a digit nor a closing bracket, or past
/// the digits a number may have, with `index` there.
bool ReadVariableNumber(BaseTextStream& stream, std::int32_t& index, int& number) {
  number = 0;
  for (int digits = 0;; ++index, ++digits) {
    const int code = CodeAt(stream, index);
    if (code == kClosing || code == kVerticalClosing) return true;
    if (code < '0' || code > '9' || digits == kStringVariableDigits) return false;
    number = number * 10 + (code - '0');
  }
}

}  // namespace

bool FindStringVariable(BaseTextStream& stream, std::int32_t from, std::int32_t& first,
                        std::int32_t& last, int& number) {
  const std::int32_t end = stream.GetCount() - 1;
  std::int32_t start = from + 1;
  while (start <= end) {
    std::int32_t found = 0, foundLast = 0;
    if (!stream.Find("字串變數", found, foundLast, false, true, start, end)) return false;
    const int before = CodeAt(stream, found - 1);
    if (before != kOpening && before != kVerticalOpening) {
      start = foundLast + 1;
      continue;
    }
    std::int32_t index = foundLast + 1;
    if (!ReadVariableNumber(stream, index, number)) {
      start = index;
      continue;
    }
    first = found - 1;
    last = index;
    if (number == 0) number = 1;
    return true;
  }
  return false;
}
