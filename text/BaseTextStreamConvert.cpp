// The conversions of a text stream's words: characters one by one (digits, numerals,
// full-width forms), numbers between digits and Chinese numbers, footnote symbols between
// code conventions, and the delimited runs that the exchange code picks words out by.
#include "text/BaseTextStream.h"

#include <algorithm>
#include <cstdint>

#include "base/ChineseNumber.h"
#include "base/StringExtras.h"
#include "base/StringUtil.h"
#include "input/FootnoteCode.h"
#include "text/BaseWord.h"
#include "text/BracketPairs.h"
#include "text/CharacterConversion.h"

namespace {

// Runs of digits worth more than this stay as they are: the Chinese number forms end below
// 10^16.
constexpr double kLargestNumber = 9e15;
// A Chinese number is read from at most this many characters.
constexpr int kMaxNumberCharacters = 31;

int CodeAt(BaseTextStream& stream, std::int32_t index) { return stream.GetWord(index)->GetCode(); }

// Notes the first changed word of a conversion and invalidates the layout from it, once: the
// words after it are changed later in the scan.
void NoteChange(BaseTextStream& stream, std::int32_t index, std::int32_t& firstChanged) {
  if (firstChanged >= 0) return;
  firstChanged = index;
  stream.InvalidateFrom(index);
}

// The font index a kind gives the words it changes; -1 when it leaves the font.
int FontFor(const BaseTextStream& stream, int kind) {
  int chineseFont = 0, englishFont = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t color = 0, backColor = 0;
  stream.GetDefaultFormat(chineseFont, englishFont, size, scale, style, direction, color,
                          backColor);
  switch (ConversionFontOf(kind)) {
    case ConversionFont::kDefaultChinese:
      return chineseFont;
    case ConversionFont::kDefaultEnglish:
      return englishFont;
    case ConversionFont::kUnchanged:
      break;
  }
  return -1;
}

std::int32_t ConvertCharacters(BaseTextStream& stream, int kind, std::int32_t first,
                               std::int32_t last) {
  const int font = FontFor(stream, kind);
  std::int32_t firstChanged = -1;
  for (std::int32_t i = first; i <= last; ++i) {
    BaseWord* word = stream.GetWord(i);
    const int code = word->GetCode();
    const int converted = ConvertCharacterCode(kind, static_cast<std::uint16_t>(code));
    if (converted == code) continue;
    NoteChange(stream, i, firstChanged);
    word->SetCode(converted);
    if (font >= 0) word->SetFont(font);
  }
  return firstChanged;
}

// Puts `text` in place of the `replaced` words at index as words of the default format.
// The number of words inserted, or -1 when the insertion failed (nothing changed then).
std::int32_t ReplaceWords(BaseTextStream& stream, std::int32_t index, std::int32_t replaced,
                          const char* text) {
  const std::int32_t before = stream.GetCount();
  if (!stream.InsertText(text, index, false, 0, 0, 0, BaseWord::kNoShadeColor)) return -1;
  const std::int32_t inserted = stream.GetCount() - before;
  stream.DeleteRange(index + inserted, index + inserted + replaced - 1);
  return inserted;
}

// Kinds 5 and 6: each run of ASCII digits becomes a Chinese number, and each "." outside
// the digits the full-width point.
std::int32_t NumbersToChinese(BaseTextStream& stream, bool upper, std::int32_t first,
                              std::int32_t last) {
  std::int32_t firstChanged = -1, firstRun = -1;
  std::int32_t d = first;
  while (d <= last) {
    if (!IsDigitCode(CodeAt(stream, d))) {
      if (CodeAt(stream, d) == '.') {
        NoteChange(stream, d, firstChanged);
        stream.GetWord(d)->ChangeCode(kFullWidthPoint);
      }
      ++d;
      continue;
    }
    const std::int32_t q = d;
    double value = 0;
    bool tooLarge = false;
    for (; d <= last && IsDigitCode(CodeAt(stream, d)); ++d) {
      // A digit after the value has reached the limit makes it ten times that at least.
      if (value >= kLargestNumber) {
        tooLarge = true;
      } else {
        value = value * 10 + (CodeAt(stream, d) - '0');
      }
    }
    if (!tooLarge && value <= kLargestNumber) {
      char text[80];
      const auto number = static_cast<long long>(value);
      upper ? FormatChineseNumberUpper(number, text) : FormatChineseNumberLower(number, text);
      NoteChange(stream, q, firstChanged);
      const std::int32_t inserted = ReplaceWords(stream, q, d - q, text);
      if (inserted < 0) break;
      if (firstRun < 0) firstRun = q;
      last += inserted - (d - q);
      d += inserted - (d - q);
    }
    // d is the word that ended the run; the scan goes on after it.
    if (d <= last && CodeAt(stream, d) == '.') {
      NoteChange(stream, d, firstChanged);
      stream.GetWord(d)->ChangeCode(kFullWidthPoint);
    }
    ++d;
  }
  return firstRun;
}

// A run of Chinese numerals starts at a numeral of either set, 十 or 拾.
bool StartsChineseNumber(int code) {
  if (code < kFirstDoubleByteCode) return false;
  const int kind = DigitCodeKind(code);
  return kind == 1 || kind == 2;
}

// The double-byte words from index on (within last, at most kMaxNumberCharacters) as text.
void CollectNumberText(BaseTextStream& stream, std::int32_t index, std::int32_t last,
                       char (&text)[2 * kMaxNumberCharacters + 1]) {
  int length = 0;
  for (std::int32_t i = index; i <= last && length < 2 * kMaxNumberCharacters; ++i) {
    const int code = CodeAt(stream, i);
    if (code < kFirstDoubleByteCode) break;
    text[length++] = static_cast<char>(code >> 8);
    text[length++] = static_cast<char>(code & 0xFF);
  }
  text[length] = '\0';
}

// Kind 7: each Chinese number becomes its decimal digits, and each ．the ASCII point.
std::int32_t ChineseToNumbers(BaseTextStream& stream, std::int32_t first, std::int32_t last) {
  std::int32_t firstChanged = -1, firstRun = -1;
  std::int32_t c = first;
  while (c <= last) {
    const int code = CodeAt(stream, c);
    if (code == kFullWidthPoint) {
      NoteChange(stream, c, firstChanged);
      stream.GetWord(c)->ChangeCode('.');
      ++c;
      continue;
    }
    if (!StartsChineseNumber(code)) {
      ++c;
      continue;
    }
    char text[2 * kMaxNumberCharacters + 1];
    CollectNumberText(stream, c, last, text);
    double value = 0;
    int length = 0;
    if (!ParseChineseNumber(text, value, length) || length < 2) break;
    char digits[32];
    FormatWholeNumber(value, digits);
    NoteChange(stream, c, firstChanged);
    const std::int32_t consumed = length / 2;
    const std::int32_t inserted = ReplaceWords(stream, c, consumed, digits);
    if (inserted < 0) break;
    if (firstRun < 0) firstRun = c;
    last += inserted - consumed;
    c += inserted;
  }
  return firstRun;
}

bool IsDelimiter(const std::uint16_t* delimiters, int code) {
  for (const std::uint16_t* d = delimiters; d != nullptr && *d != 0; ++d) {
    if (*d == code) return true;
  }
  return false;
}

// The index after the bracketed part that the opening bracket at `at` starts: past the
// first later word with the partner code, or the end of the text.
std::int32_t SkipBracketed(BaseTextStream& stream, std::int32_t at, int partner) {
  for (std::int32_t k = at + 1; k < stream.GetCount(); ++k) {
    if (CodeAt(stream, k) == partner) return k + 1;
  }
  return stream.GetCount();
}

}  // namespace

std::int32_t BaseTextStream::ConvertRange(int kind, std::int32_t first, std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  switch (kind) {
    case kNumbersToChineseLower:
    case kNumbersToChineseUpper:
      return NumbersToChinese(*this, kind == kNumbersToChineseUpper, first, last);
    case kChineseToNumbers:
      return ChineseToNumbers(*this, first, last);
    default:
      return IsCharacterConversion(kind) ? ConvertCharacters(*this, kind, first, last) : -1;
  }
}

std::int32_t BaseTextStream::ConvertSpecialCodes(int fromConvention, int toConvention,
                                                 std::int32_t first, std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  std::int32_t firstChanged = -1;
  for (std::int32_t i = first; i <= last; ++i) {
    BaseWord* word = GetWord(i);
    // An object word's code is no character; giving it another would drop its object.
    if (word->IsObjectCode()) continue;
    std::uint32_t code = static_cast<std::uint32_t>(word->GetCode());
    if (!ConvertFootnoteCode(fromConvention, toConvention, code)) continue;
    if (code == static_cast<std::uint32_t>(word->GetCode()) || code > 0xFFFF) continue;
    NoteChange(*this, i, firstChanged);
    word->SetCode(static_cast<int>(code));
  }
  return firstChanged;
}

void BaseTextStream::FindDelimitedRun(std::int32_t& index, std::int32_t& end,
                                      const std::uint16_t* delimiters, bool skipBrackets) {
  index = std::max(index, 0);
  while (index < count && IsDelimiter(delimiters, CodeAt(*this, index))) ++index;
  // The run's first word is no delimiter; it may open a bracketed part like any other.
  std::int32_t next = index;
  while (next < count) {
    const int code = CodeAt(*this, next);
    if (next > index && IsDelimiter(delimiters, code)) break;
    std::uint16_t partner = 0;
    if (skipBrackets && GetClosingBracket(static_cast<std::uint16_t>(code), &partner)) {
      next = SkipBracketed(*this, next, partner);
    } else {
      ++next;
    }
  }
  end = next - 1;
}
