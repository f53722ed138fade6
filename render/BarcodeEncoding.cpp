// Barcode encoding: sizing, check characters and the placement of bars and characters.
#include "render/BarcodeEncoding.h"

#include <string>
#include <vector>

#include "render/BarcodeSymbols.h"

namespace {

// Where the remainder of the width goes: Half centres, All puts it on the left.
enum class Shift { None, Half, All };

Shift AlignShift(int alignment) {
  if (alignment == 1) return Shift::Half;
  if (alignment == 2) return Shift::All;
  return Shift::None;
}

int Shifted(int x, long long remainder, Shift shift) {
  if (shift == Shift::Half) return x + static_cast<int>(remainder / 2);
  if (shift == Shift::All) return x + static_cast<int>(remainder);
  return x;
}

std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The guard bars reach down to the text band; the digits' bars stop this much above it.
constexpr int EanDigitBarShortening = 20;
constexpr int EanMinimumBarHeight = 31;

constexpr unsigned EanGuard = 0b101;
constexpr unsigned EanCentreGuard = 0b01010;
constexpr unsigned UPCEEndGuard = 0b010101;

// The digits of an EAN or UPC text of `dataLength` digits with or without its check digit,
// the check digit appended; empty when the text is refused.
template <typename Check>
std::string WithCheckDigit(std::string_view text, std::size_t dataLength, Check check) {
  if ((text.size() != dataLength && text.size() != dataLength + 1) || !AllDigits(text)) return {};
  const char digit = static_cast<char>('0' + check(text));
  if (text.size() == dataLength + 1 && text.back() != digit) return {};
  return std::string(text.substr(0, dataLength)) + digit;
}

void EanDigits(BarcodeLayout& out, std::string_view digits, unsigned parity, EanSet set,
               int& x, int module, int y, int barHeight, int textY) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const bool setB = parity >> (digits.size() - 1 - i) & 1;
    out.AddChar(x, textY, digits[i]);
    out.DrawModules(EanPattern(setB ? EanSet::B : set, digits[i] - '0'), 7, x, module, y,
                    barHeight - EanDigitBarShortening);
  }
}

bool EncodeCode39(BarcodeLayout& out, int x, int y, int width, int height, std::string_view text,
                  int textHeight, bool check, bool withText, Shift shift) {
  const int barHeight = height - textHeight;
  text = UpToZero(text);
  if (width <= 0 || barHeight <= 0 || text.empty()) return false;
  const bool leadingStar = text.front() == '*';
  if (leadingStar) text.remove_prefix(1);
  const bool trailingStar = !text.empty() && text.back() == '*';
  if (trailingStar) text.remove_suffix(1);
  if (text.empty()) return false;

  std::vector<int> values;
  int sum = 0;
  for (char c : text) {
    values.push_back(Code39Value(c));
    if (values.back() < 0) return false;
    sum += values.back();
  }
  // Each symbol is 6 narrow and 3 wide elements followed by a narrow gap: 13 narrow units.
  const long long units = (static_cast<long long>(values.size()) + 2 + (check ? 1 : 0)) * 13;
  const int narrow = static_cast<int>(width / units);
  if (narrow <= 0) return false;
  x = Shifted(x, width - units * narrow, shift);

  const int textY = y + barHeight;
  auto symbol = [&](int value) {
    out.DrawBarElements(Code39Pattern(value), 9, true, x, narrow, y, barHeight);
    x += narrow;
  };
  if (withText && leadingStar) out.AddChar(x, textY, '*');
  symbol(Code39StartStop);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (withText) out.AddChar(x, textY, text[i]);
    symbol(values[i]);
  }
  if (check) {
    if (withText) out.AddChar(x, textY, Code39Char(sum % 43));
    symbol(sum % 43);
  }
  if (withText && trailingStar) out.AddChar(x, textY, '*');
  out.DrawBarElements(Code39Pattern(Code39StartStop), 9, true, x, narrow, y, barHeight);
  return true;
}

}  // namespace

bool EncodeBarcode39(BarcodeLayout& out, int x, int y, int width, int height,
                     std::string_view text, int textHeight, bool check, int alignment) {
  return EncodeCode39(out, x, y, width, height, text, textHeight, check, true,
                      alignment != 0 ? Shift::Half : Shift::None);
}

bool EncodeBarcode39Bars(BarcodeLayout& out, int x, int y, int width, int height,
                         std::string_view text, int textHeight, bool check, int alignment) {
  return EncodeCode39(out, x, y, width, height, text, textHeight, check, false,
                      AlignShift(alignment));
}

bool EncodeEAN13(BarcodeLayout& out, int x, int y, int width, int height, std::string_view text,
                 int textHeight, int alignment) {
  const int barHeight = height - textHeight;
  if (barHeight < EanMinimumBarHeight || width <= 0) return false;
  const std::string digits = WithCheckDigit(UpToZero(text), 12, EAN13CheckDigit);
  const int module = width / 126;  // 7 for the first digit, 95 of bars, the rest left empty
  if (digits.empty() || module <= 0) return false;
  x = Shifted(x, width % 126, AlignShift(alignment));

  const int textY = y + barHeight;
  out.AddChar(x, textY, digits[0]);
  x += 7 * module;
  out.DrawModules(EanGuard, 3, x, module, y, barHeight);
  EanDigits(out, std::string_view(digits).substr(1, 6), EAN13Parity(digits[0] - '0'), EanSet::A,
            x, module, y, barHeight, textY);
  out.DrawModules(EanCentreGuard, 5, x, module, y, barHeight);
  EanDigits(out, std::string_view(digits).substr(7, 6), 0, EanSet::C, x, module, y, barHeight,
            textY);
  out.DrawModules(EanGuard, 3, x, module, y, barHeight);
  return true;
}

bool EncodeEAN8(BarcodeLayout& out, int x, int y, int width, int height, std::string_view text,
                int textHeight, int alignment) {
  const int barHeight = height - textHeight;
  if (barHeight < EanMinimumBarHeight || width <= 0) return false;
  const std::string digits = WithCheckDigit(UpToZero(text), 7, EAN8CheckDigit);
  const int module = width / 67;
  if (digits.empty() || module <= 0) return false;
  x = Shifted(x, width % 67, AlignShift(alignment));

  const int textY = y + barHeight;
  out.DrawModules(EanGuard, 3, x, module, y, barHeight);
  EanDigits(out, std::string_view(digits).substr(0, 4), 0, EanSet::A, x, module, y, barHeight,
            textY);
  out.DrawModules(EanCentreGuard, 5, x, module, y, barHeight);
  EanDigits(out, std::string_view(digits).substr(4, 4), 0, EanSet::C, x, module, y, barHeight,
            textY);
  out.DrawModules(EanGuard, 3, x, module, y, barHeight);
  return true;
}

bool EncodeUPCA(BarcodeLayout& out, int x, int y, int width, int height, std::string_view text,
                int textHeight, int alignment) {
  if (UpToZero(text).substr(0, 1) != "0") return false;
  return EncodeEAN13(out, x, y, width, height, text, textHeight, alignment);
}

bool EncodeUPCE(BarcodeLayout& out, int x, int y, int width, int height, std::string_view text,
                int textHeight, int alignment) {
  const int barHeight = height - textHeight;
  text = UpToZero(text);
  if (barHeight < EanMinimumBarHeight || width <= 0 || text.substr(0, 1) != "0") return false;
  const std::string digits = WithCheckDigit(text, 7, UPCECheckDigit);
  const int module = width / 56;
  if (digits.empty() || module <= 0) return false;
  x = Shifted(x, width % 56, AlignShift(alignment));

  const int textY = y + barHeight;
  out.AddChar(x, textY, digits[0]);
  x += 4 * module;
  out.DrawModules(EanGuard, 3, x, module, y, barHeight);
  EanDigits(out, std::string_view(digits).substr(1, 6), UPCEParity(digits[7] - '0'), EanSet::A,
            x, module, y, barHeight, textY);
  out.AddChar(x, textY, digits[7]);
  out.DrawModules(UPCEEndGuard, 6, x, module, y, barHeight);
  return true;
}

bool EncodeInterleaved25(BarcodeLayout& out, int x, int y, int width, int height,
                         std::string_view text, int textHeight, int alignment) {
  const int barHeight = height - textHeight;
  text = UpToZero(text);
  if (width <= 0 || barHeight <= 0 || text.empty() || !AllDigits(text)) return false;
  // An odd count gets a leading zero, since the digits are coded in pairs.
  const std::string digits = std::string(text.size() % 2, '0').append(text);
  // Each digit is 2 wide and 3 narrow elements; start and stop take 4 narrow units each.
  const long long units = static_cast<long long>(digits.size()) * 7 + 8;
  const int narrow = static_cast<int>(width / units);
  if (narrow <= 0) return false;
  x = Shifted(x, width - units * narrow, alignment != 0 ? Shift::Half : Shift::None);

  const int textY = y + barHeight;
  out.DrawBarElements(0b0000, 4, true, x, narrow, y, barHeight);
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const unsigned bars = Interleaved25Pattern(digits[i] - '0');
    const unsigned spaces = Interleaved25Pattern(digits[i + 1] - '0');
    unsigned pattern = 0;
    for (int bit = 4; bit >= 0; --bit) pattern = pattern << 2 | (bars >> bit & 1) << 1 | (spaces >> bit & 1);
    out.AddChar(x, textY, digits[i]);
    out.AddChar(x + 7 * narrow, textY, digits[i + 1]);
    out.DrawBarElements(pattern, 10, true, x, narrow, y, barHeight);
  }
  out.DrawBarElements(0b100, 3, true, x, narrow, y, barHeight);
  return true;
}

bool EncodeCodabar(BarcodeLayout& out, int x, int y, int width, int height,
                   std::string_view text, int textHeight, int alignment) {
  constexpr int startStopA = 12;
  constexpr int maxSymbols = 32;
  auto isStartStop = [](int value) { return value >= 12 && value <= 15; };
  // Narrow units of a symbol with its gap: 2 wide elements, 3 wide, or the four wide bars of '*'.
  auto units = [](int value) { return value <= 11 ? 10 : value == 20 ? 12 : 11; };

  const int barHeight = height - textHeight;
  text = UpToZero(text);
  if (width <= 0 || barHeight <= 0 || text.empty()) return false;
  std::vector<int> values;
  for (std::size_t i = 0; i < text.size(); ++i) {
    values.push_back(CodabarValue(text[i]));
    if (values.back() < 0) return false;
    if (isStartStop(values.back()) && i != 0 && i != text.size() - 1) return false;
  }
  const bool addStart = !isStartStop(values.front());
  const bool addStop = !isStartStop(values.back());
  if (values.size() == 1 && (addStart || addStop)) return false;
  if (values.size() + addStart + addStop > maxSymbols) return false;

  int total = (addStart + addStop) * units(startStopA);
  for (int value : values) total += units(value);
  const int narrow = width / total;
  if (narrow <= 0) return false;
  x = Shifted(x, width - total * narrow, AlignShift(alignment));

  const int textY = y + barHeight;
  auto symbol = [&](int value) {
    out.DrawBarElements(CodabarPattern(value), 7, true, x, narrow, y, barHeight);
    x += narrow;
  };
  if (addStart) symbol(startStopA);
  for (std::size_t i = 0; i < values.size(); ++i) {
    out.AddChar(x, textY, text[i]);
    symbol(values[i]);
  }
  if (addStop) symbol(startStopA);
  return true;
}

bool EncodeCode128(BarcodeLayout& out, int x, int y, int width, int height,
                   std::string_view text, int textHeight, int alignment) {
  constexpr std::size_t maxLength = 30;
  const int barHeight = height - textHeight;
  text = UpToZero(text);
  if (width <= 0 || barHeight <= 0 || text.empty() || text.size() > maxLength) return false;
  const int modules = Code128Symbols(out, x, y, 0, barHeight, text, false);
  if (modules <= 0) return false;
  const int module = width / modules;
  if (module <= 0) return false;
  x = Shifted(x, width - modules * module, AlignShift(alignment));
  Code128Symbols(out, x, y, module, barHeight, text, true);

  // The characters are spread evenly over the bars, each taken as textHeight wide.
  const int count = static_cast<int>(text.size());
  const int step =
      count > 1 ? textHeight + (modules * module - textHeight * count) / (count - 1) : 0;
  for (int j = 0; j < count; ++j) {
    const unsigned char c = static_cast<unsigned char>(text[j]);
    if (c > 32 && c != 127) out.AddChar(x + j * step, y + barHeight, text[j]);
  }
  return true;
}

int Code128Symbols(BarcodeLayout& out, int x, int y, int module, int barHeight,
                   std::string_view text, bool draw) {
  text = UpToZero(text);
  if (text.empty()) return 0;
  const std::vector<int> values = Code128Values(text);
  if (values.empty()) return 0;
  if (draw) {
    for (int value : values) out.DrawModules(Code128Pattern(value), 11, x, module, y, barHeight);
    out.DrawModules(Code128Stop, Code128StopModules, x, module, y, barHeight);
  }
  return static_cast<int>(values.size()) * 11 + Code128StopModules;
}
