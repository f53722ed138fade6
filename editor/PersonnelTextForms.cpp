/*
 * Turns record fields into the pieces of text the order lines are put together from: full-width
 * codes, counts, brackets, dates and person lines. The four width converters share one pass over
 * the text and differ only in the function they hand to it. CountForm and CodeForm feed the person
 * wordings further down. No state is kept between calls.
 */
#include "editor/PersonnelTextForms.h"

#include <cctype>

#include "base/Big5View.h"
#include "base/ChineseNumber.h"
#include "base/DateTime.h"
#include "text/CharacterConversion.h"

namespace personnel_text {

namespace {

// Each single-byte character through the conversion; a code that became a double-byte one
// is written as its two bytes. Double-byte characters pass untouched.
template <typename Convert>
std::string ConvertSingleBytes(const std::string& text, Convert convert) {
  std::string out;
  // One byte becomes at most two, so twice the length is enough room.
  out.reserve(text.size() * 2);
  for (const Big5Char c : Big5View(text)) {
    if (c.IsDoubleByte() || c.broken) {
      out += text.substr(c.offset, c.length);
      continue;
    }
    const std::uint16_t code = convert(static_cast<unsigned char>(c.code));
    // The high byte goes out first, as Big5 text stores it: a code 0xA2CF is written as A2, then
    // CF.
    if (code >= 0x100) out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  }
  return out;
}

std::uint16_t FullDigit(std::uint16_t c) { return ConvertCharacterCode(kDigitsToFull, c); }
std::uint16_t FullLetter(std::uint16_t c) { return ConvertCharacterCode(kLettersToFull, c); }

}  // namespace

std::string CodeForm(const std::string& text) {
  return ConvertSingleBytes(text, [](unsigned char c) {
    // Upper-casing has to come first, while the letter is still one byte.
    return FullLetter(FullDigit(static_cast<std::uint16_t>(std::toupper(c))));
  });
}

std::string FullForm(const std::string& text) {
  return ConvertSingleBytes(text, [](unsigned char c) { return FullLetter(FullDigit(c)); });
}

std::string FullLetters(const std::string& text) {
  return ConvertSingleBytes(text, [](unsigned char c) { return FullLetter(c); });
}

std::string FullDigits(const std::string& text) {
  return ConvertSingleBytes(text, [](unsigned char c) { return FullDigit(c); });
}

std::string CountForm(int count) {
  char out[NumeralTextSize];
  DigitsToChineseLower(std::to_string(count).c_str(), out);
  return out;
}

std::string Bracketed(const std::string& text) { return "︵" + text + "︶"; }

std::string OrBlank(const std::string& text) { return text.empty() ? "空白。" : text + "。"; }

std::string SecondToken(const std::string& text) {
  const char* separators = " \t";
  const std::size_t firstStart = text.find_first_not_of(separators);
  if (firstStart == std::string::npos) return {};
  const std::size_t firstEnd = text.find_first_of(separators, firstStart);
  // A first token that runs to the end leaves no second one; trailing blanks after it are caught
  // by the next search.
  if (firstEnd == std::string::npos) return {};
  const std::size_t start = text.find_first_not_of(separators, firstEnd);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find_first_of(separators, start);
  const std::string token = text.substr(start, end == std::string::npos ? end : end - start);
  // The limit is taken through Big5View because byte 119 can fall inside a double-byte character.
  return token.substr(0, Big5View(token).CutLength(119));
}

std::string LongDate(const std::string& text) {
  int year = 0, month = 0, day = 0;
  ParseDateText(text.c_str(), year, month, day);
  // The fields start at 0, so a parse that leaves the month or day unset ends here and the text
  // comes back as typed.
  if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31) return text;
  char out[DateTextSize];
  FormatDate(0, year, month, day, out);
  return out;
}

std::string PersonsOf(const std::string& firstName, std::size_t count) {
  if (count == 1) return firstName + "一員";
  // Twelve persons read 等一二員, since CountForm writes digit by digit.
  return firstName + "等" + CountForm(static_cast<int>(count)) + "員";
}

PersonnelLine PersonLine(int number, bool numbered, const std::string& name,
                         const std::string& id) {
  const std::string person = name + Bracketed(CodeForm(id));
  return Line(numbered ? CountForm(number) + "、" + person : person, 1, 0, 0);
}

}  // namespace personnel_text
