// Field texts read word by word.
#include "shell/FieldItems.h"

#include <cstdint>
#include <functional>

#include "base/Big5View.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

// Walks a field's words as character codes and turns them into byte strings. EachCode does the
// walk and hands each code to a lambda, which sorts it through IsBreak, IsItemSeparator and
// CharBytes and can end the walk by returning false. Big5Cut trims the collected text at the end,
// so a lambda may overshoot the byte limit.
constexpr int kFrameBreak = 3;
constexpr int kPageBreak = 4;
constexpr std::uint16_t kItemSeparators[] = {',', 0xA140, 0xA141, 0xA142, 0xA143};

bool IsBreak(int code) {
  return code == BaseWord::kLineEnd || code == kFrameBreak || code == kPageBreak;
}

bool IsItemSeparator(int code) {
  if (IsBreak(code)) return true;
  for (const std::uint16_t separator : kItemSeparators)
    if (code == separator) return true;
  return false;
}

/// The bytes of a text character; empty for objects and control codes.
std::string CharBytes(int code) {
  // The high byte goes first, the order of Big5 text: code 0xA140 becomes the bytes A1 40.
  if (code >= BaseWord::kFirstDoubleByte)
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  if ((code >= 32 && code < 256) || code == BaseWord::kTab) return std::string(1, char(code));
  return {};
}

/// Calls `each` with the code of every word in order; stops when it returns false.
void EachCode(BaseTextStream* field, const std::function<bool(int)>& each) {
  if (field == nullptr) return;
  for (std::int32_t i = 0; i < field->GetCount(); ++i) {
    const BaseWord* word = field->GetWord(i);
    if (word != nullptr && !each(word->GetCode())) return;
  }
}

}  // namespace

std::vector<std::string> RecipientFieldItems(BaseTextStream* field, std::size_t maxBytes) {
  std::vector<std::string> items;
  std::string item;
  const auto finish = [&] {
    if (!item.empty()) items.push_back(Big5Cut(item.c_str(), maxBytes));
    item.clear();
  };
  EachCode(field, [&](int code) {
    if (IsItemSeparator(code))
      finish();
    else
      item += CharBytes(code);
    return true;
  });
  // No separator need follow the last item, so it is closed here; after a trailing separator item
  // is already empty and nothing is added.
  finish();
  return items;
}

std::string FieldFirstRun(BaseTextStream* field, std::size_t maxBytes) {
  std::string text;
  EachCode(field, [&](int code) {
    if (IsBreak(code)) return false;
    text += CharBytes(code);
    // The walk stops only past the limit: with maxBytes 4, three double-byte characters are
    // collected, 6 bytes, before Big5Cut trims them.
    return text.size() <= maxBytes;
  });
  return Big5Cut(text.c_str(), maxBytes);
}

std::string FieldJoinedLines(BaseTextStream* field, std::size_t maxBytes) {
  std::string text;
  EachCode(field, [&](int code) {
    // Empty lines are kept, so two breaks in a row give ", , ".
    text += IsBreak(code) ? std::string(", ") : CharBytes(code);
    return text.size() <= maxBytes;
  });
  return Big5Cut(text.c_str(), maxBytes);
}
