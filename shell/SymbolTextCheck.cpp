// Checking a symbol string typed by the user.
#include "shell/SymbolTextCheck.h"

#include "base/Big5View.h"

SymbolTextCheck CheckSymbolText(std::string_view text, std::span<const std::string> slots,
                                int slot) {
  // A zero byte would end the stored text early: the characters after it would be lost.
  if (text.find('\0') != std::string_view::npos) return SymbolTextCheck::NotChinese;
  for (const Big5Char character : Big5View(text)) {
    if (!character.IsDoubleByte() || character.broken) return SymbolTextCheck::NotChinese;
  }
  for (std::size_t other = 0; other < slots.size(); ++other) {
    if (static_cast<int>(other) != slot && slots[other] == text) return SymbolTextCheck::Exists;
  }
  return SymbolTextCheck::Accepted;
}

const char* SymbolTextMessage(SymbolTextCheck check) {
  switch (check) {
    case SymbolTextCheck::NotChinese:
      return "符號限制只能使用中文字";
    case SymbolTextCheck::Exists:
      return "輸入的字串已存在";
    case SymbolTextCheck::Accepted:
      break;
  }
  return "";
}
