/*
 * Checks Big5 text character by character and refuses it at the first one that does not fit.
 * IsXmlName holds the first character to a stricter rule than the rest, while IsXmlSystemLiteral
 * builds on IsXmlPrintable.
 */
#include "exchange/XmlName.h"

#include "base/Big5View.h"
#include "base/StringExtras.h"

namespace {

// The two Big5 blocks of Chinese characters; the two duplicate characters of the second
// map to compatibility ideographs, which the older name rules do not take.
bool IsIdeograph(std::uint16_t code) {
  // Both codes lie inside the second range below, so they must be ruled out first.
  if (code == 0xC94A || code == 0xDDFC) return false;
  return (code >= 0xA440 && code <= 0xC67E) || (code >= 0xC940 && code <= 0xF9D5);
}

bool IsNameStart(const Big5Char& c) {
  if (c.IsDoubleByte()) return IsIdeograph(c.code);
  const char byte = static_cast<char>(c.code);
  return !c.broken && (IsAsciiLetter(byte) || byte == '_');
}

bool IsNameChar(const Big5Char& c) {
  if (IsNameStart(c)) return true;
  const char byte = static_cast<char>(c.code);
  return !c.IsDoubleByte() && !c.broken && (IsDigit(byte) || byte == '.' || byte == '-');
}

}  // namespace

bool IsXmlName(std::string_view big5) {
  if (big5.empty()) return false;
  // Only the beginning counts: "XmlA" is refused, "aXml" passes.
  if (big5.size() >= 3 && LowerAscii(big5[0]) == 'x' && LowerAscii(big5[1]) == 'm' &&
      LowerAscii(big5[2]) == 'l') {
    return false;
  }
  const Big5View view(big5);
  bool first = true;
  for (const Big5Char c : view) {
    // A digit, "." or "-" passes only after the first character: "a2" is a name, "2a" is not.
    if (first ? !IsNameStart(c) : !IsNameChar(c)) return false;
    first = false;
  }
  return true;
}

bool IsXmlPrintable(const Big5Char& c) {
  if (c.IsDoubleByte()) return true;
  return !c.broken && c.code >= 0x20 && c.code < 0x7F;
}

bool IsXmlSystemLiteral(std::string_view big5) {
  if (big5.empty()) return false;
  for (const Big5Char c : Big5View(big5)) {
    if (!IsXmlPrintable(c) || c.code == '"' || c.code == '#') return false;
  }
  return true;
}
