// Outline item numbers of a text stream: recognising the number at the start of a paragraph,
// writing the next one, renumbering all of them in order, and the hanging indents of a style.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/ChineseNumber.h"
#include "base/StringExtras.h"
#include "input/FootnoteCode.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"
#include "text/BracketPairs.h"
#include "text/FrameText.h"
#include "text/ItemNumber.h"

namespace {

constexpr int kIdeographicComma = 0xA142;  // 、
constexpr int kFullWidthPoint = 0xA144;    // ．
constexpr int kFullWidthZero = 0xA2AF;     // ０
// The highest number of the digit and numeral forms, and of the numbered symbols.
constexpr int kMaxItemNumber = 99;
constexpr int kMaxSymbolNumber = 100;
constexpr int kLetterCount = 26;

int ItemCodeAt(BaseTextStream& stream, std::int32_t index) {
  const BaseWord* word = stream.GetWord(index);
  return word != nullptr ? word->GetCode() : -1;
}

// The kind index of a numeral character, -1 for anything else.
int ItemKind(int code) {
  if (code < 0) return -1;
  const int kind = DigitCodeKind(code);
  if (kind >= 0) return kind;
  if (code >= 'a' && code <= 'z') return ItemNumber::kIndexLowerLetter;
  if (code >= 'A' && code <= 'Z') return ItemNumber::kIndexUpperLetter;
  return -1;
}

// Letters allow one character, digits two, Chinese numerals three (九十九).
std::size_t MaxCharacters(int kind) {
  switch (kind) {
    case ItemNumber::kIndexLowerLetter:
    case ItemNumber::kIndexUpperLetter:
      return 1;
    case ItemNumber::kIndexChinese:
    case ItemNumber::kIndexUpperChinese:
      return 3;
    default:
      return 2;
  }
}

std::string TextOf(const std::vector<int>& codes) {
  std::string text;
  for (int code : codes) {
    if (code > 0xFF) text += static_cast<char>(code >> 8);
    text += static_cast<char>(code & 0xFF);
  }
  return text;
}

std::vector<int> CodesOf(const char* text) {
  std::vector<int> codes;
  for (const char* p = text; *p != '\0';) {
    const auto lead = static_cast<unsigned char>(*p++);
    if (lead >= 0x80 && *p != '\0') {
      codes.push_back(lead << 8 | static_cast<unsigned char>(*p++));
    } else {
      codes.push_back(lead);
    }
  }
  return codes;
}

// The number that one to three numerals of a kind stand for; 0 when they make none.
int NumberOf(int kind, const std::vector<int>& codes) {
  if (kind == ItemNumber::kIndexLowerLetter) return codes[0] - 'a' + 1;
  if (kind == ItemNumber::kIndexUpperLetter) return codes[0] - 'A' + 1;
  char digits[NumeralTextSize];
  const std::string text = TextOf(codes);
  if (kind == ItemNumber::kIndexFullWidth) {
    FullWidthDigitsToAscii(text.c_str(), digits);
  } else if (kind == ItemNumber::kIndexAscii) {
    text.copy(digits, text.size());
    digits[text.size()] = '\0';
  } else {
    ChineseNumbersToDigits(text.c_str(), digits);
  }
  char* end = nullptr;
  const long number = std::strtol(digits, &end, 10);
  return end != digits && *end == '\0' && number <= kMaxItemNumber ? static_cast<int>(number) : 0;
}

// The characters of the number n in a kind's form; empty when the kind has no such number.
std::vector<int> NumberCodes(int kind, int n) {
  if (n < 1 || n > kMaxItemNumber) return {};
  char text[80];
  switch (kind) {
    case ItemNumber::kIndexLowerLetter:
    case ItemNumber::kIndexUpperLetter:
      if (n > kLetterCount) return {};
      return {(kind == ItemNumber::kIndexLowerLetter ? 'a' : 'A') + n - 1};
    case ItemNumber::kIndexChinese:
      FormatChineseNumberLower(n, text);
      return CodesOf(text);
    case ItemNumber::kIndexUpperChinese: {
      // 拾 to 拾玖: the formal numbers from ten to nineteen drop their leading 壹.
      FormatChineseNumberUpper(n, text);
      std::vector<int> codes = CodesOf(text);
      if (n >= 10 && n <= 19) codes.erase(codes.begin());
      return codes;
    }
    default: {
      std::vector<int> codes = CodesOf(std::to_string(n).c_str());
      if (kind == ItemNumber::kIndexFullWidth) {
        for (int& code : codes) code = kFullWidthZero + code - '0';
      }
      return codes;
    }
  }
}

bool IsTerminator(int code, bool bracketed, int closing) {
  if (bracketed) return code == closing;
  return code == '.' || code == kIdeographicComma || code == kFullWidthPoint;
}

// Dotted numbers: up to 16 levels of one or two digits, each followed by "."; a last level
// without its dot counts after a dotted one and ends the number.
bool ParseDotted(BaseTextStream& stream, std::int32_t index, ItemNumber& item) {
  std::int32_t i = index;
  int dots = 0;
  while (item.levelCount < ItemNumber::kMaxLevels) {
    const std::int32_t start = i;
    int number = 0;
    while (i - start < 2 && IsDigitCode(ItemCodeAt(stream, i)))
      number = number * 10 + ItemCodeAt(stream, i++) - '0';
    if (i == start) break;
    const bool dot = ItemCodeAt(stream, i) == '.';
    if (!dot && dots == 0) break;
    if (item.levelCount == 0) {
      item.firstNumeral = stream.GetWord(start);
      item.numeralIndex = start;
    }
    item.levels[item.levelCount] = number;
    item.levelDigits[item.levelCount] = i - start;
    ++item.levelCount;
    if (!dot) break;
    if (dots++ == 0) {
      item.terminator = stream.GetWord(i);
      item.terminatorIndex = i;
    }
    ++i;
  }
  if (dots == 0) return false;
  // A last number 0 (2.0) stands for the level before it.
  const int level = item.levelCount - (item.levels[item.levelCount - 1] == 0 ? 2 : 1);
  if (level < 0) return false;
  item.value = ItemNumber::kDotted | level << 8 | item.levels[level];
  return true;
}

// An optional opening bracket, one to three numerals of one kind, then the terminator within
// four positions of the first numeral.
bool ParseOther(BaseTextStream& stream, std::int32_t index, ItemNumber& item) {
  std::uint16_t closing = 0;
  const int first = ItemCodeAt(stream, index);
  const bool bracketed =
      first >= 0 && GetClosingBracket(static_cast<std::uint16_t>(first), &closing);
  const std::int32_t numeralIndex = bracketed ? index + 1 : index;
  std::vector<int> codes;
  int kind = -1;
  std::int32_t i = numeralIndex;
  for (;; ++i) {
    const int code = ItemCodeAt(stream, i);
    if (!codes.empty() && IsTerminator(code, bracketed, closing)) break;
    const int k = ItemKind(code);
    if (k < 0 || (kind >= 0 && k != kind)) return false;
    kind = k;
    codes.push_back(code);
    if (codes.size() > MaxCharacters(kind)) return false;
  }
  const int number = NumberOf(kind, codes);
  if (number < 1) return false;
  item.value = number | ItemNumber::KindBitsOf(kind) | (bracketed ? ItemNumber::kBracketed : 0);
  item.bracket = bracketed ? stream.GetWord(index) : nullptr;
  item.firstNumeral = stream.GetWord(numeralIndex);
  item.numeralIndex = numeralIndex;
  item.terminator = stream.GetWord(i);
  item.terminatorIndex = i;
  return true;
}

// Inserts copies of template words one after the other; on failure takes them all out again.
class WordInserter {
 public:
  WordInserter(BaseTextStream& stream, std::int32_t index, FontData* fonts)
      : stream(stream), index(index), fonts(fonts) {}

  /// A copy of the word with the code (its own code when code is negative).
  bool Put(const BaseWord* model, int code = -1) {
    if (failed || model == nullptr) return Fail();
    BaseWord* copy = stream.NewWordCopy(*model);
    if (copy == nullptr) return Fail();
    if (code >= 0) copy->SetCode(code);
    if (!stream.InsertWord(index + inserted, copy, fonts)) {
      delete copy;
      return Fail();
    }
    ++inserted;
    return true;
  }
  bool Fail() {
    if (!failed) {
      for (; inserted > 0; --inserted) static_cast<void>(stream.DeleteWord(index));
    }
    failed = true;
    return false;
  }
  /// The index after the inserted words, or the index where nothing was inserted.
  std::int32_t End() const { return failed ? index : index + inserted; }
  std::int32_t Inserted() const { return inserted; }

 private:
  BaseTextStream& stream;
  std::int32_t index;
  FontData* fonts;
  std::int32_t inserted = 0;
  bool failed = false;
};

// The numbers each class of items has reached while the items are renumbered in order, and
// the caret, which follows the insertions and deletions.
class ItemRenumbering {
 public:
  ItemRenumbering(BaseTextStream& stream, int convention, FontData* fonts, std::int32_t caret)
      : stream(stream), convention(convention), fonts(fonts), caret(caret) {}

  void Renumber(const ItemNumber& item) {
    if (ItemNumber::IsDotted(item.value)) {
      RenumberDotted(item);
    } else if (ItemNumber::IsSymbol(item.value)) {
      RenumberSymbol(item);
    } else {
      RenumberOther(item);
    }
  }
  std::int32_t Caret() const { return caret; }

 private:
  // Per class (bits 8-11 of the value): 1 restarts it; another number takes the count the
  // class has reached (or starts it). The number the item gets.
  int NextNumber(int value) {
    int& next = counters[value >> 8 & 0x0F];
    const int n = ItemNumber::NumberOf(value);
    if (n == 1) {
      next = 2;
      return 1;
    }
    if (next == 0) next = n;
    return next++;
  }

  void RenumberSymbol(const ItemNumber& item) {
    const int n = NextNumber(item.value);
    if (n == ItemNumber::NumberOf(item.value) || n > kMaxSymbolNumber) return;
    std::uint32_t code = static_cast<std::uint32_t>((item.value & ~0xFF) | n);
    if (!NumberToFootnoteCode(convention, code)) return;
    stream.InvalidateFrom(item.numeralIndex);
    item.firstNumeral->SetCode(static_cast<int>(code));
  }

  void RenumberOther(const ItemNumber& item) {
    const int n = NextNumber(item.value);
    const std::vector<int> codes = NumberCodes(ItemNumber::KindIndexOf(item.value), n);
    if (codes.empty()) return;
    Rewrite(item.numeralIndex, item.terminatorIndex - item.numeralIndex, codes, *item.firstNumeral);
  }

  // The levels go on from the previous dotted item: one deeper starts at 1, the same or a
  // shallower level counts on; 1. restarts the outline.
  void RenumberDotted(const ItemNumber& item) {
    const int level = ItemNumber::LevelOf(item.value);
    if (level == 0 && ItemNumber::NumberOf(item.value) == 1) {
      levels[0] = 1;
    } else if (previousLevel >= level) {
      ++levels[level];
    } else {
      for (int k = previousLevel + 1; k <= level; ++k) levels[k] = 1;
    }
    previousLevel = level;
    if (levels[level] > kMaxItemNumber) return;
    std::int32_t at = item.numeralIndex;
    for (int k = 0; k <= level; ++k) {
      const std::vector<int> codes = NumberCodes(ItemNumber::kIndexAscii, levels[k]);
      if (!Rewrite(at, item.levelDigits[k], codes, *item.firstNumeral)) return;
      at += static_cast<std::int32_t>(codes.size());
      if (ItemCodeAt(stream, at) == '.') ++at;
    }
  }

  // The `count` characters at the index become `codes`: differing ones take the new code,
  // missing ones are inserted after them as copies of the model, surplus ones deleted.
  bool Rewrite(std::int32_t index, std::int32_t count, const std::vector<int>& codes,
               const BaseWord& model) {
    const auto wanted = static_cast<std::int32_t>(codes.size());
    for (std::int32_t k = 0; k < std::min(count, wanted); ++k) {
      BaseWord* word = stream.GetWord(index + k);
      if (word->GetCode() == codes[k]) continue;
      stream.InvalidateFrom(index + k);
      word->SetCode(codes[k]);
    }
    for (std::int32_t k = count; k < wanted; ++k) {
      WordInserter inserter(stream, index + k, fonts);
      if (!inserter.Put(&model, codes[k])) return false;
      if (index + k <= caret) ++caret;
    }
    for (std::int32_t k = wanted; k < count; ++k) {
      if (!stream.DeleteWord(index + wanted)) return false;
      if (index + wanted < caret) --caret;
    }
    return true;
  }

  BaseTextStream& stream;
  int convention;
  FontData* fonts;
  std::int32_t caret;
  std::array<int, 16> counters{};
  std::array<int, ItemNumber::kMaxLevels> levels{};
  int previousLevel = -1;
};

// 一 .. 九 and 十 (the tens of 十一 .. 十九 and of 十、 itself).
bool StartsChineseNumeral(int code) { return IsChineseDigit(code) || code == Big5Code("十"); }

}  // namespace

bool BaseTextStream::ParseItemNumber(std::int32_t index, int convention, bool dotted,
                                     ItemNumber& item) {
  item = ItemNumber{};
  BaseWord* word = GetWord(index);
  if (word == nullptr) return false;
  std::uint32_t code = static_cast<std::uint32_t>(word->GetCode());
  if (FootnoteCodeToNumber(convention, code)) {
    item.value = static_cast<int>(code);
    item.firstNumeral = word;
    item.numeralIndex = index;
    return true;
  }
  if (dotted && ParseDotted(*this, index, item)) return true;
  item = ItemNumber{};
  return ParseOther(*this, index, item);
}

std::int32_t BaseTextStream::RenumberItem(std::int32_t index, std::int32_t sourceIndex,
                                          int convention, const ItemNumber& item, FontData* fonts) {
  const int n = ItemNumber::NumberOf(item.value);
  WordInserter out(*this, index, fonts);
  if (ItemNumber::IsSymbol(item.value)) {
    std::uint32_t code = static_cast<std::uint32_t>(item.value + 1);
    if (n >= kMaxSymbolNumber || !NumberToFootnoteCode(convention, code)) return index;
    out.Put(item.firstNumeral, static_cast<int>(code));
    return out.End();
  }
  if (n >= kMaxItemNumber) return index;
  if (ItemNumber::IsDotted(item.value)) {
    const int level = ItemNumber::LevelOf(item.value);
    // The first levels as they stand at the source, up to and including the level-th dot;
    // the source moves on with the words inserted before it.
    for (std::int32_t k = 0, dots = 0; dots < level; ++k) {
      const std::int32_t at = sourceIndex + k + (index <= sourceIndex ? out.Inserted() : 0);
      const BaseWord* word = GetWord(at);
      if (word == nullptr || !out.Put(word)) return index;
      if (word->GetCode() == '.') ++dots;
    }
    for (int code : NumberCodes(ItemNumber::kIndexAscii, n + 1)) out.Put(item.firstNumeral, code);
    if (level == 0) out.Put(item.terminator);
    return out.End();
  }
  const std::vector<int> codes = NumberCodes(ItemNumber::KindIndexOf(item.value), n + 1);
  if (codes.empty()) return index;
  if (item.value & ItemNumber::kBracketed) out.Put(item.bracket);
  for (int code : codes) out.Put(item.firstNumeral, code);
  out.Put(item.terminator);
  return out.End();
}

bool BaseTextStream::ItemIndents(std::int32_t index, int convention, bool dotted, int& first,
                                 int& start, int& end) {
  std::int32_t p = std::clamp(index, 0, GetCount());
  while (p > 0 && !FrameText::IsParagraphEnd(GetWord(p - 1))) --p;
  ItemNumber item;
  if (!ParseItemNumber(p, convention, dotted, item)) return false;
  const int c0 = ItemCodeAt(*this, p);
  const int c1 = ItemCodeAt(*this, p + 1);
  end = 0;
  if (StartsChineseNumeral(c0)) {
    first = 1, start = 3;
    return true;
  }
  if (IsFullWidthDigit(c0)) {
    first = 3, start = 5;
    return true;
  }
  if (!GetClosingBracket(static_cast<std::uint16_t>(c0), nullptr)) return false;
  // A single-byte bracket takes half a character less.
  const int narrow = c0 < 0x100 ? 1 : 0;
  if (StartsChineseNumeral(c1)) {
    first = 2, start = 5 - narrow;
    return true;
  }
  if (IsFullWidthDigit(c1)) {
    first = 4, start = 7 - narrow;
    return true;
  }
  return false;
}

std::int32_t BaseTextStream::RenumberItems(std::int32_t caret, int convention, bool dotted,
                                           bool setIndents, FontData* fonts) {
  ItemRenumbering renumbering(*this, convention, fonts, caret);
  auto* frame = setIndents ? dynamic_cast<FrameText*>(this) : nullptr;
  for (std::int32_t p = 0; p < GetCount();) {
    ItemNumber item;
    if (ParseItemNumber(p, convention, dotted, item)) {
      renumbering.Renumber(item);
      int first = 0, start = 0, end = 0;
      if (frame != nullptr && ItemIndents(p, convention, dotted, first, start, end))
        frame->SetParagraphIndents(p, first, start, end);
    }
    while (p < GetCount() && !FrameText::IsParagraphEnd(GetWord(p))) ++p;
    ++p;
  }
  return renumbering.Caret();
}
