// Barcode symbol tables, as the published symbology standards define them.
#include "render/BarcodeSymbols.h"

#include <array>
#include <string>

#include "base/StringExtras.h"

namespace {

constexpr char Code39Extra[] = "-. $/+%";

constexpr std::array<unsigned, 44> Code39Patterns = {
    0x034, 0x121, 0x061, 0x160, 0x031, 0x130, 0x070, 0x025, 0x124, 0x064,  // 0-9
    0x109, 0x049, 0x148, 0x019, 0x118, 0x058, 0x00D, 0x10C, 0x04C, 0x01C,  // A-J
    0x103, 0x043, 0x142, 0x013, 0x112, 0x052, 0x007, 0x106, 0x046, 0x016,  // K-T
    0x181, 0x0C1, 0x1C0, 0x091, 0x190, 0x0D0,                              // U-Z
    0x085, 0x184, 0x0C4, 0x0A8, 0x0A2, 0x08A, 0x02A,                       // - . sp $ / + %
    0x094};                                                                // *

constexpr char CodabarExtra[] = "$-ABCD+.:/*";

constexpr std::array<unsigned, 21> CodabarPatterns = {
    0x03, 0x06, 0x09, 0x60, 0x12, 0x42, 0x21, 0x24, 0x30, 0x48,  // 0-9
    0x18, 0x0C,                                                  // $ -
    0x1A, 0x29, 0x0B, 0x0E,                                      // A-D
    0x15, 0x54, 0x45, 0x51,                                      // + . : /
    0x55};                                                       // *, all four bars wide

constexpr std::array<unsigned, 10> Interleaved25Patterns = {0x06, 0x11, 0x09, 0x18, 0x05,
                                                            0x14, 0x0C, 0x03, 0x12, 0x0A};

constexpr std::array<unsigned, 10> EanSetA = {0x0D, 0x19, 0x13, 0x3D, 0x23,
                                              0x31, 0x2F, 0x3B, 0x37, 0x0B};

constexpr std::array<unsigned, 10> EAN13Parities = {0x00, 0x0B, 0x0D, 0x0E, 0x13,
                                                     0x19, 0x1C, 0x15, 0x16, 0x1A};
constexpr std::array<unsigned, 10> UPCEParities = {0x38, 0x34, 0x32, 0x31, 0x2C,
                                                   0x26, 0x23, 0x2A, 0x29, 0x25};

// Bar and space widths of each symbol, as the standard tabulates them.
constexpr std::array<const char*, 106> Code128Widths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232"};

constexpr unsigned WidthsToModules(const char* widths) {
  unsigned modules = 0;
  bool bar = true;
  for (const char* w = widths; *w; ++w, bar = !bar) {
    for (int i = 0; i < *w - '0'; ++i) modules = modules << 1 | (bar ? 1U : 0U);
  }
  return modules;
}

constexpr std::array<unsigned, 106> Code128Patterns = [] {
  std::array<unsigned, 106> patterns{};
  for (std::size_t i = 0; i < patterns.size(); ++i) patterns[i] = WidthsToModules(Code128Widths[i]);
  return patterns;
}();

constexpr int Code128CodeC = 99;
constexpr int Code128CodeB = 100;
constexpr int Code128CodeA = 101;

int Digit(std::string_view digits, std::size_t i) { return digits[i] - '0'; }

int IndexIn(const char* table, char c) {
  for (int i = 0; table[i]; ++i) {
    if (table[i] == c) return i;
  }
  return -1;
}

// The UPC and EAN check digit: weight 3 on the digits at even (tripled 0) or odd (tripled 1)
// indexes, 1 on the others.
int WeightedCheck(std::string_view digits, std::size_t tripled) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) sum += Digit(digits, i) * (i % 2 == tripled ? 3 : 1);
  return (10 - sum % 10) % 10;
}

// A table entry, 0 for an index outside the table.
template <std::size_t N>
unsigned Entry(const std::array<unsigned, N>& table, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : 0;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 32; }
bool IsHigh(char c) { return static_cast<unsigned char>(c) >= 96; }

std::size_t DigitRun(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - from;
}

// Code set B when a character only B has comes before the next control character.
bool NeedsSetB(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (IsControl(text[i])) return false;
    if (IsHigh(text[i])) return true;
  }
  return false;
}

int StartSet(std::string_view text) {
  if (DigitRun(text, 0) >= 4) return Code128StartC;
  for (char c : text) {
    if (IsControl(c)) return Code128StartA;
    if (IsHigh(c)) return Code128StartB;
  }
  return Code128StartA;
}

}  // namespace

int Code39Value(char character) {
  if (IsDigit(character)) return character - '0';
  if (character >= 'A' && character <= 'Z') return character - 'A' + 10;
  if (character >= 'a' && character <= 'z') return character - 'a' + 10;
  const int extra = IndexIn(Code39Extra, character);
  return extra < 0 ? -1 : 36 + extra;
}

char Code39Char(int value) {
  if (value >= 0 && value <= 9) return static_cast<char>('0' + value);
  if (value >= 10 && value <= 35) return static_cast<char>('A' + value - 10);
  if (value >= 36 && value <= 42) return Code39Extra[value - 36];
  return 0;
}

unsigned Code39Pattern(int value) { return Entry(Code39Patterns, value); }

int CodabarValue(char character) {
  if (IsDigit(character)) return character - '0';
  if (character >= 'a' && character <= 'd') character = static_cast<char>(character - 'a' + 'A');
  const int extra = IndexIn(CodabarExtra, character);
  return extra < 0 ? -1 : 10 + extra;
}

unsigned CodabarPattern(int value) { return Entry(CodabarPatterns, value); }

unsigned Interleaved25Pattern(int digit) { return Entry(Interleaved25Patterns, digit); }

unsigned EanPattern(EanSet set, int digit) {
  const unsigned a = Entry(EanSetA, digit);
  const unsigned c = ~a & 0x7F;
  if (set == EanSet::A) return a;
  if (set == EanSet::C) return c;
  unsigned reversed = 0;  // set B is set C read backwards
  for (int bit = 0; bit < 7; ++bit) reversed = reversed << 1 | (c >> bit & 1);
  return reversed;
}

unsigned EAN13Parity(int firstDigit) { return Entry(EAN13Parities, firstDigit); }

unsigned UPCEParity(int checkDigit) { return Entry(UPCEParities, checkDigit); }

int EAN13CheckDigit(std::string_view digits) { return WeightedCheck(digits.substr(0, 12), 1); }

int EAN8CheckDigit(std::string_view digits) { return WeightedCheck(digits.substr(0, 7), 0); }

int UPCECheckDigit(std::string_view digits) {
  if (digits.size() < 7) return -1;
  // The UPC-A number "0 d1 .. d6" stands for, by its last data digit d6.
  const std::string d(digits.substr(1, 6));
  std::string upca;
  switch (d[5]) {
    case '0': case '1': case '2':
      upca = d.substr(0, 2) + d[5] + "0000" + d.substr(2, 3);
      break;
    case '3':
      upca = d.substr(0, 3) + "00000" + d.substr(3, 2);
      break;
    case '4':
      upca = d.substr(0, 4) + "00000" + d[4];
      break;
    default:
      upca = d.substr(0, 5) + "0000" + d[5];
      break;
  }
  return WeightedCheck("0" + upca, 0);
}

int Code128Value(char character) {
  const int c = static_cast<unsigned char>(character);
  if (c >= 128) return -1;
  return c >= 32 ? c - 32 : c + 64;
}

unsigned Code128Pattern(int value) { return Entry(Code128Patterns, value); }

std::vector<int> Code128Values(std::string_view text) {
  for (char c : text) {
    if (Code128Value(c) < 0) return {};
  }
  std::vector<int> values{StartSet(text)};
  int set = values.front();
  auto change = [&](int to, int code) {
    values.push_back(code);
    set = to;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (set == Code128StartC) {
      if (DigitRun(text, i) >= 2) {
        values.push_back(Digit(text, i) * 10 + Digit(text, i + 1));
        i += 2;
        continue;
      }
      if (NeedsSetB(text, i)) change(Code128StartB, Code128CodeB);
      else change(Code128StartA, Code128CodeA);
    }
    const char c = text[i];
    if (IsControl(c) && set != Code128StartA) {
      change(Code128StartA, Code128CodeA);
    } else if (IsHigh(c) && set != Code128StartB) {
      change(Code128StartB, Code128CodeB);
    } else if (DigitRun(text, i) >= 6) {
      change(Code128StartC, Code128CodeC);
      continue;
    }
    values.push_back(Code128Value(c));
    ++i;
  }
  int sum = values.front();
  for (std::size_t pos = 1; pos < values.size(); ++pos) sum += static_cast<int>(pos) * values[pos];
  values.push_back(sum % 103);
  return values;
}
