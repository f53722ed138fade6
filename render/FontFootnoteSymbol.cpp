// Footnote codes to numbered symbols: the canonical number of the convention split into its
// frame, numerals and number.
#include "render/FontFootnoteSymbol.h"

#include <cstdint>
#include <iterator>

#include "input/FootnoteCode.h"
#include "platform/Big5.h"

namespace {

constexpr platform::SymbolFrame kFrames[] = {
    platform::SymbolFrame::NegativeCircled, platform::SymbolFrame::Circled,
    platform::SymbolFrame::Squared,         platform::SymbolFrame::Parenthesised,
    platform::SymbolFrame::FullStop,
};

// The user-defined areas of code page 950 sit in the private-use area of Unicode.
bool IsUserDefined(int code) {
  if (code < 0x8100 || code > 0xFFFF) return false;
  const char32_t ch = platform::Big5ToUnicode(static_cast<std::uint16_t>(code));
  return ch >= 0xE000 && ch <= 0xF8FF;
}

}  // namespace

bool FootnoteSymbolOf(int convention, int code, platform::NumberedSymbol& symbol) {
  if (!IsUserDefined(code)) return false;
  std::uint32_t number = static_cast<std::uint32_t>(code);
  if (!FootnoteCodeToNumber(convention, number)) return false;
  const std::uint32_t style = number >> 8 & 0x7;
  if (style >= std::size(kFrames)) return false;
  symbol.frame = kFrames[style];
  const bool chinese = (number >> 11 & 1) != 0;
  symbol.numerals = chinese ? platform::SymbolNumerals::Chinese : platform::SymbolNumerals::Digits;
  symbol.number = static_cast<int>(number & 0xFF);
  return true;
}
