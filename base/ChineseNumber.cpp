// Chinese numerals: digit conversions, whole numbers with units, and page-number styles.
#include "base/ChineseNumber.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/Big5View.h"
#include "base/StringExtras.h"
#include "base/StringUtil.h"
#include "platform/Big5.h"

// Converts between decimal digits and Chinese numerals in both directions, and builds page-number
// texts from the same pieces. Character-wise converters map each code through MapText and write
// with Store; whole numbers are written by NumberText in groups of four digits and read back by
// ParseChineseNumber, one ParseChineseGroup at a time. The tables are shared by both directions
// and are indexed by digit value or by Unit. Each table entry must take exactly two bytes, because
// lookups step by 2 * index.
const char LowerNumerals[] = "○一二三四五六七八九";
const char UpperNumerals[] = "零壹貳參肆伍陸柒捌玖";
const char LowerUnits[] = "兆億萬千百十零";
const char UpperUnits[] = "兆億萬仟佰拾零";

namespace {

// The ten full-width digits have consecutive codes, 0xA2AF to 0xA2B8, so a digit's value is its
// distance from this one.
constexpr int kFullWidthZero = 0xA2AF;
constexpr int kMaxOutput = NumeralTextSize - 1;
constexpr std::size_t kShortInput = 254;
constexpr std::size_t kAnyInput = static_cast<std::size_t>(-1);

// Positions of the units in LowerUnits / UpperUnits.
enum Unit { kTrillion, kHundredMillion, kTenThousand, kThousand, kHundred, kTen, kZero };

// Needs a zero-terminated text: at the terminator it returns 0, and a lead byte without a trail
// byte comes back as a one-byte code.
int CodeAt(const char* text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (Big5View::CharLength(text) == 1) return lead;
  return lead << 8 | static_cast<unsigned char>(text[1]);
}

// Two-byte codes start with a lead byte of at least 0x81, so the value alone tells the length.
int CodeLength(int code) { return code > 0xFF ? 2 : 1; }

int NthCode(const char* table, int index) { return CodeAt(table + 2 * index); }

void AppendCode(std::string& out, int code) {
  if (code > 0xFF) out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
}

void AppendNth(std::string& out, const char* table, int index) {
  out.append(table + 2 * index, 2);
}

int TableIndex(const char* table, int size, int code) {
  for (int i = 0; i < size; ++i) {
    if (NthCode(table, i) == code) return i;
  }
  return -1;
}

int LowerValue(int code) { return TableIndex(LowerNumerals, 10, code); }
int UpperValue(int code) { return TableIndex(UpperNumerals, 10, code); }

// Copies the result, cut to the output limit on a character boundary; `out` may alias the input.
void Store(const std::string& result, char* out) {
  assert(out != nullptr && "converters need an output buffer");
  // The caller's buffer must hold NumeralTextSize bytes; the limit leaves the last one for the
  // terminator.
  const std::size_t length = platform::Big5CutLength(result, kMaxOutput);
  std::memmove(out, result.data(), length);
  out[length] = '\0';
}

// Walks the text character by character (within `limit` bytes) and replaces each character
// by what `map` returns.
template <typename Map>
std::string MapText(const char* text, std::size_t limit, Map map) {
  std::string result;
  std::size_t i = 0;
  while (text != nullptr && i < limit && text[i] != '\0') {
    const int code = CodeAt(text + i);
    const std::size_t length = CodeLength(code);
    // A two-byte character that crosses the limit is dropped whole: with a limit of 254, one
    // starting at offset 253 would need byte 254 as well.
    if (i + length > limit) break;
    AppendCode(result, map(code));
    i += length;
  }
  return result;
}

// MapText into a converter's buffer; the input is read completely before `out` is written.
template <typename Map>
void MapCharacters(const char* text, char* out, std::size_t limit, Map map) {
  Store(MapText(text, limit, map), out);
}

int AsciiOfNumeral(int code) {
  // Both numeral sets are accepted, so ○ and 零 each become '0'; other characters, units included,
  // pass unchanged.
  const int value = ChineseDigitValue(code);
  return value < 0 ? code : '0' + value;
}

int AsciiOfFullWidth(int code) {
  return IsFullWidthDigit(code) ? '0' + (code - kFullWidthZero) : code;
}

// The group's digits t, h, e, u of step 1-4 of the written form.
std::string GroupText(int n, const char* digits, const char* units) {
  assert(n >= 0 && n <= 9999 && "a group holds four digits");
  const int t = n / 1000 % 10, h = n / 100 % 10, e = n / 10 % 10, u = n % 10;
  // The common and formal tables are told apart by their character for ten, since only the common
  // form shortens 10 to 19.
  const bool lowerTens = NthCode(units, kTen) == NthCode(LowerUnits, kTen);
  std::string out;
  if (t > 0) {
    AppendNth(out, digits, t);
    AppendNth(out, units, kThousand);
  }
  if (h > 0) {
    AppendNth(out, digits, h);
    AppendNth(out, units, kHundred);
  } else if (t > 0 && e > 0) {
    // One 零 stands for the missing hundreds when tens follow: 1050 gives 一千零五十. With the tens
    // missing too, the later branch writes it instead, so 1005 gives 一千零五 with a single 零.
    AppendNth(out, units, kZero);
  }
  if (e > 0) {
    // In the common form 12 is 十二, without a leading 一, but 112 is 一百一十二; the formal form of 12
    // keeps the digit, 壹拾貳.
    if (!(lowerTens && n <= 19)) AppendNth(out, digits, e);
    AppendNth(out, units, kTen);
  } else if (u > 0 && (t > 0 || h > 0)) {
    AppendNth(out, units, kZero);
  }
  if (u > 0 || n == 0) AppendNth(out, digits, u);
  return out;
}

std::string NumberText(long long value, const char* digits, const char* units) {
  // The range keeps the negation below from overflowing and the top group within four digits.
  assert(value > -10'000'000'000'000'000LL && value < 10'000'000'000'000'000LL &&
         "four groups of four digits");
  if (value == 0) return GroupText(0, digits, units);
  std::string out;
  if (value < 0) {
    out = "負";
    value = -value;
  }
  static constexpr long long kScale[] = {1'000'000'000'000LL, 100'000'000LL, 10'000LL, 1LL};
  static constexpr int kUnit[] = {kTrillion, kHundredMillion, kTenThousand, -1};
  bool written = false, zeroPassed = false;
  for (int i = 0; i < 4; ++i) {
    const int group = static_cast<int>(value / kScale[i] % 10'000);
    if (group == 0) {
      // An empty group counts only after something was written, so leading zero groups leave no 零,
      // and trailing ones add nothing: 20000 is just 二萬.
      zeroPassed = written;
      continue;
    }
    // A gap between groups is marked once, whether a whole group was empty or this one has no
    // thousands: 100000005 gives 一億零五, and 20350 gives 二萬零三百五十.
    if (zeroPassed || (written && group < 1000)) AppendNth(out, units, kZero);
    out += GroupText(group, digits, units);
    if (kUnit[i] >= 0) AppendNth(out, units, kUnit[i]);
    written = true;
    zeroPassed = false;
  }
  return out;
}

std::string Decimal(long long value) {
  // The longest long long takes 20 characters with its sign, plus the terminator.
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%lld", value);
  return buffer;
}

// The characters of a group, normalised: 兩 to 二 and the formal units to the common ones.
int NormalisedCode(int code) {
  if (code == CodeAt("兩")) return NthCode(LowerNumerals, 2);
  // Only these three units differ between the two tables; 兆, 億, 萬 and 零 are the same in both.
  for (int unit : {kThousand, kHundred, kTen}) {
    if (code == NthCode(UpperUnits, unit)) return NthCode(LowerUnits, unit);
  }
  return code;
}

// 1-9 for a numeral of either set (after normalising), else -1.
int NonZeroValue(int code) {
  const int value = ChineseDigitValue(code);
  return value > 0 ? value : -1;
}

// A cursor over the normalised characters of one group, filled and driven by ParseChineseGroup.
struct GroupReader {
  int codes[8] = {};  // zero after the collected characters
  int count = 0;
  int pos = 0;

  // Past the collected characters this gives 0, which matches no table entry, so the readers need
  // no bounds checks of their own.
  int Peek(int ahead = 0) const { return pos + ahead < count ? codes[pos + ahead] : 0; }
  bool Is(int ahead, int unit) const { return Peek(ahead) == NthCode(LowerUnits, unit); }

  // v followed by the unit: adds v * scale; a 零 after a thousand or hundred is skipped.
  void ReadUnit(int unit, int scale, int& value) {
    const int v = NonZeroValue(Peek());
    // Without a match neither value nor pos changes, so the next smaller unit can try the same
    // characters.
    if (v < 0 || !Is(1, unit)) return;
    value += v * scale;
    pos += 2;
    if (unit != kTen && Is(0, kZero)) ++pos;
  }
};

// The index is the style number, shared with kStyles and the cases of PageText and TotalText; all
// must change together.
const char* const kStyleNames[PageNumberStyleCount] = {
    "不加印",           "第十二頁(共三十頁)", "第一二頁(共三十頁)", "第一二頁(共三○頁)",
    "第十二頁",         "第一二頁",           "十二頁",             "一二頁",
    "十二",             "一二",               "第12頁(共30頁)",     "第12/30頁",
    "第12頁",           "12頁",               "12/30",              "12",
    "-12-",             "<12>",               "~12~",               "P12",
    "P.12"};

// The text is prefix, page, middle, then total and suffix. An empty suffix still writes the total,
// as in 12/30, while closing marks of styles without a total sit in middle, as in -12-.
struct PageStyle {
  const char* prefix;
  const char* middle;
  const char* suffix;  // null: the total is not written
};

const PageStyle kStyles[PageNumberStyleCount] = {
    {"", "", nullptr},       {"第", "頁（共", "頁）"}, {"第", "頁（共", "頁）"},
    {"第", "頁（共", "頁）"}, {"第", "頁", nullptr},    {"第", "頁", nullptr},
    {"", "頁", nullptr},     {"", "頁", nullptr},      {"", "", nullptr},
    {"", "", nullptr},       {"第", "頁（共", "頁）"}, {"第", "/", "頁"},
    {"第", "頁", nullptr},    {"", "頁", nullptr},      {"", "/", ""},
    {"", "", nullptr},       {"-", "-", nullptr},      {"<", ">", nullptr},
    {"~", "~", nullptr},     {"P", "", nullptr},       {"P.", "", nullptr}};

std::string ChineseDigitsOf(int value) {
  char buffer[NumeralTextSize];
  // Digit by digit, 12 becomes 一二, where ChineseNumberOf gives 十二.
  DigitsToChineseLower(Decimal(value).c_str(), buffer);
  return buffer;
}

std::string ChineseNumberOf(int value) { return NumberText(value, LowerNumerals, LowerUnits); }

std::string PageText(int style, int page) {
  switch (style) {
    case 1: case 4: case 6: case 8: return ChineseNumberOf(page);
    case 2: case 3: case 5: case 7: case 9: return ChineseDigitsOf(page);
    default: return Decimal(page);
  }
}

std::string TotalText(int style, int total) {
  switch (style) {
    // Style 2 writes its page digit by digit but its total with units, so page 12 of 30 reads 一二
    // and 三十.
    case 1: case 2: return ChineseNumberOf(total);
    case 3: return ChineseDigitsOf(total);
    default: return Decimal(total);
  }
}

// Every Chinese number of the text as its decimal digits, until the result has grown past
// `limit` bytes.
std::string NumbersToDigits(const char* text, std::size_t limit) {
  std::string result;
  for (const char* p = text; p != nullptr && *p != '\0' && result.size() <= limit;) {
    double value = 0;
    int length = 0;
    // A successful parse takes at least one character, so the loop moves on. Numerals without
    // units parse one at a time and join up again: 一二 gives 1 then 2, hence "12", while 十二 gives
    // "12" in one parse.
    if (ParseChineseNumber(p, value, length)) {
      char digits[64];
      FormatWholeNumber(value, digits);
      result += digits;
      p += length;
    } else {
      const int size = CodeLength(CodeAt(p));
      result.append(p, size);
      p += size;
    }
  }
  return result;
}

}  // namespace

bool IsChineseDigit(int code) { return LowerValue(code) >= 0; }

bool IsFullWidthDigit(int code) {
  return code >= kFullWidthZero && code <= kFullWidthZero + 9;
}

int ChineseDigitValue(int code) {
  const int lower = LowerValue(code);
  return lower >= 0 ? lower : UpperValue(code);
}

int DigitCodeKind(int code) {
  if (IsDigitCode(code)) return 3;
  if (IsFullWidthDigit(code)) return 0;
  // Ten belongs to the units rather than the digit tables, so it is tested separately for both
  // sets.
  if (IsChineseDigit(code) || code == NthCode(LowerUnits, kTen)) return 1;
  if (UpperValue(code) >= 0 || code == NthCode(UpperUnits, kTen)) return 2;
  return -1;
}

void ChineseDigitsToAscii(const char* text, char* out) {
  // Units stay as they are: 二十 becomes "2十", whereas ChineseNumbersToDigits gives "20".
  MapCharacters(text, out, kShortInput, AsciiOfNumeral);
}

void DigitsToChineseLower(const char* text, char* out) {
  MapCharacters(text, out, kShortInput, [](int code) {
    return IsDigitCode(code) ? NthCode(LowerNumerals, code - '0') : code;
  });
}

void DigitsToChineseUpper(const char* text, char* out) {
  MapCharacters(text, out, kShortInput, [](int code) {
    return IsDigitCode(code) ? NthCode(UpperNumerals, code - '0') : code;
  });
}

void UpperDigitsToLower(const char* text, char* out) {
  MapCharacters(text, out, kShortInput, [](int code) {
    const int value = UpperValue(code);
    return value < 0 ? code : NthCode(LowerNumerals, value);
  });
}

void LowerDigitsToUpper(const char* text, char* out) {
  MapCharacters(text, out, kShortInput, [](int code) {
    const int value = LowerValue(code);
    return value < 0 ? code : NthCode(UpperNumerals, value);
  });
}

void FullWidthDigitsToAscii(const char* text, char* out) {
  MapCharacters(text, out, kAnyInput, AsciiOfFullWidth);
}

void AsciiDigitsToFullWidth(const char* text, char* out) {
  // Each digit grows from one byte to two, so the result can exceed the output limit even when the
  // input did not; Store then cuts it.
  MapCharacters(text, out, kAnyInput,
                [](int code) { return IsDigitCode(code) ? kFullWidthZero + (code - '0') : code; });
}

void NumeralsToAscii(const char* text, char* out) {
  ChineseDigitsToAscii(text, out);
  // The second pass reads and writes the same buffer, which works because MapText finishes its
  // result before Store touches out.
  FullWidthDigitsToAscii(out, out);
}

void FormatChineseGroup(int value, char* out, const char* digits, const char* units) {
  const std::string text = GroupText(value, digits, units);
  std::memcpy(out, text.c_str(), text.size() + 1);
}

void FormatChineseNumberLower(long long value, char* out) {
  const std::string text = NumberText(value, LowerNumerals, LowerUnits);
  // Nothing is cut here, so the buffer must take the longest text: a sign, four groups of seven
  // characters and three units, 32 characters or 64 bytes, plus the terminator.
  std::memcpy(out, text.c_str(), text.size() + 1);
}

void FormatChineseNumberUpper(long long value, char* out) {
  const std::string text = NumberText(value, UpperNumerals, UpperUnits);
  std::memcpy(out, text.c_str(), text.size() + 1);
}

bool ParseChineseGroup(const char* text, int& value, int& length) {
  GroupReader r;
  // Seven characters are the longest group, as in 一千二百三十四. A one-byte code, the terminator
  // included, ends the collection, so the two-byte step cannot pass the end.
  for (const char* p = text; p != nullptr && r.count < 7; p += 2) {
    const int code = CodeAt(p);
    if (code <= 0xFF) break;
    r.codes[r.count++] = NormalisedCode(code);
  }
  // A group starts with a nonzero numeral or a bare ten; on failure value and length are left
  // untouched.
  if (r.count == 0 || (NonZeroValue(r.Peek()) < 0 && !r.Is(0, kTen))) return false;
  int sum = 0;
  r.ReadUnit(kThousand, 1000, sum);
  r.ReadUnit(kHundred, 100, sum);
  const int before = r.pos;
  r.ReadUnit(kTen, 10, sum);
  // A ten without a digit before it counts as one ten, at the start or after a larger unit: 十二 is
  // 12 and 一百十二 is 112.
  if (r.pos == before && r.Is(0, kTen)) {
    sum += 10;
    ++r.pos;
  }
  if (NonZeroValue(r.Peek()) > 0) {
    sum += NonZeroValue(r.Peek());
    ++r.pos;
  }
  value = sum;
  // Each collected character took two bytes. Characters after the group, such as 萬, are left to
  // the caller.
  length = 2 * r.pos;
  return true;
}

bool ParseChineseNumber(const char* text, double& value, int& length) {
  if (text == nullptr) return false;
  const int first = CodeAt(text);
  // A leading zero is a complete number of one character, so what follows it is parsed afresh.
  if (first == NthCode(LowerUnits, kZero) || first == NthCode(LowerNumerals, 0)) {
    value = 0;
    length = 2;
    return true;
  }
  int group = 0, used = 0;
  if (!ParseChineseGroup(text, group, used)) return false;
  double sum = 0;
  int pos = used;
  static constexpr double kScale[] = {1e12, 1e8, 1e4};
  // The units are tried from large to small, each once. For 二萬零三百五十 the group 2 meets 萬 and adds
  // 20000, the 零 is skipped, and the next group gives 350: 20350 from 14 bytes.
  for (int unit : {kTrillion, kHundredMillion, kTenThousand}) {
    if (CodeAt(text + pos) != NthCode(LowerUnits, unit)) continue;
    // With this bound the largest sum is 9000999999999999, below 2^53, so the double holds it
    // exactly.
    if (unit == kTrillion && group > 9000) return false;
    sum += group * kScale[unit];
    pos += 2;
    if (CodeAt(text + pos) == NthCode(LowerUnits, kZero)) pos += 2;
    // A number may end on its unit; then the sum so far is the result.
    if (!ParseChineseGroup(text + pos, group, used)) {
      value = sum;
      length = pos;
      return true;
    }
    pos += used;
  }
  value = sum + group;
  length = pos;
  return true;
}

void ChineseNumbersToDigits(const char* text, char* out) {
  // The conversion may run past the limit by its last piece, and Store cuts it back.
  Store(NumbersToDigits(text, kMaxOutput), out);
}

std::string ChineseDigitsToAscii(std::string_view text) {
  // The copy supplies the terminator that CodeAt relies on, so a zero byte inside the view ends
  // the text.
  return MapText(std::string(text).c_str(), kAnyInput, AsciiOfNumeral);
}

std::string ChineseNumbersToDigits(std::string_view text) {
  return NumbersToDigits(std::string(text).c_str(), kAnyInput);
}

const char* PageNumberStyleName(int style) {
  return style >= 0 && style < PageNumberStyleCount ? kStyleNames[style] : "";
}

bool IsChinesePageNumberStyle(int style) { return style <= 9; }

void FormatPageNumber(int style, int page, int total, char* out) {
  std::string text;
  // Style 0 and numbers outside the table give an empty text. Style 3 with page 12 of 30 gives
  // 第一二頁（共三○頁）.
  if (style > 0 && style < PageNumberStyleCount) {
    const PageStyle& s = kStyles[style];
    text = s.prefix + PageText(style, page) + s.middle;
    if (s.suffix != nullptr) text += TotalText(style, total) + s.suffix;
  }
  std::memcpy(out, text.c_str(), text.size() + 1);
}
