// Footnote code keypad rules: digit handling, glyph texts and button places.
#include "input/FootnoteKeypad.h"

#include <cstdlib>

#include "input/FootnoteCode.h"

namespace {

constexpr std::uint32_t NumberedCode(int index, int n) {
  return 0x1000 + static_cast<std::uint32_t>(index / 5) * 0x800 +
         static_cast<std::uint32_t>(index % 5) * 0x100 + static_cast<std::uint32_t>(n);
}

// Three digits other than 100, or more, are cut to the last two.
bool NeedsTrim(const std::string& text) {
  return text.size() > 3 || (text.size() == 3 && std::atoi(text.c_str()) != 100);
}

}  // namespace

void KeypadAddDigit(std::string& number, char digit) {
  number += digit;
  if (NeedsTrim(number)) number.erase(0, number.size() - 2);
}

bool TrimKeypadText(const std::string& text, std::string& trimmed) {
  if (!NeedsTrim(text)) return false;
  trimmed = text.substr(text.size() - 2);
  return true;
}

int KeypadNumber(const std::string& text) {
  const int n = std::atoi(text.substr(0, 3).c_str());
  return n <= 0 ? 1 : n;
}

std::string KeypadGlyph(int convention, int displayType, int index, int n) {
  std::uint32_t code = NumberedCode(index, n);
  if (!NumberToFootnoteCode(convention, code)) return "　";
  const int target = DisplayTypeToFootnoteType(displayType);
  if (target >= 0) {
    code = NumberedCode(index, n);
    if (!NumberToFootnoteCode(target, code)) return "　";
  }
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

KeypadButtonBox KeypadButtonPlace(int index, int h) {
  const int width = h * 30 / 16;
  const int height = h * 23 / 16 - 1;
  return {h * 8 / 16 + (index / 5) * width, h * 4 / 16 + (index % 5) * height, width, height};
}

bool KeypadResultCode(int convention, int index, int n, std::uint32_t& code) {
  std::uint32_t numbered = NumberedCode(index, n);
  if (!NumberToFootnoteCode(convention, numbered)) return false;
  code = numbered;
  return true;
}
