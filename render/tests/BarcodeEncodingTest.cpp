// Tests of the barcode encoders: module patterns against an outside encoder, check characters,
// refused input, sizing and alignment, and where the human-readable characters go.
#include "render/BarcodeEncoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "render/BarcodeSymbols.h"

namespace {

enum class Type { Code39, Code39Check, Code39Bars, EAN13, EAN8, UPCA, UPCE, I25, Codabar, Code128 };

bool Encode(Type type, BarcodeLayout& out, int x, int y, int width, int height,
            std::string_view text, int textHeight, int alignment) {
  switch (type) {
    case Type::Code39:
      return EncodeBarcode39(out, x, y, width, height, text, textHeight, false, alignment);
    case Type::Code39Check:
      return EncodeBarcode39(out, x, y, width, height, text, textHeight, true, alignment);
    case Type::Code39Bars:
      return EncodeBarcode39Bars(out, x, y, width, height, text, textHeight, false, alignment);
    case Type::EAN13: return EncodeEAN13(out, x, y, width, height, text, textHeight, alignment);
    case Type::EAN8: return EncodeEAN8(out, x, y, width, height, text, textHeight, alignment);
    case Type::UPCA: return EncodeUPCA(out, x, y, width, height, text, textHeight, alignment);
    case Type::UPCE: return EncodeUPCE(out, x, y, width, height, text, textHeight, alignment);
    case Type::I25:
      return EncodeInterleaved25(out, x, y, width, height, text, textHeight, alignment);
    case Type::Codabar: return EncodeCodabar(out, x, y, width, height, text, textHeight, alignment);
    case Type::Code128: return EncodeCode128(out, x, y, width, height, text, textHeight, alignment);
  }
  return false;
}

// The bars as a module string ('1' bar, '0' space) from the first bar to the end of the last,
// taking the narrowest bar as one module.
std::string Modules(const BarcodeLayout& layout) {
  const auto& bars = layout.Bars();
  if (bars.empty()) return {};
  int module = bars.front().width;
  for (const BarcodeBar& bar : bars) module = std::min(module, bar.width);
  const int left = bars.front().x;
  std::string modules((bars.back().x + bars.back().width - left) / module, '0');
  for (const BarcodeBar& bar : bars) {
    for (int i = 0; i < bar.width / module; ++i) modules.at((bar.x - left) / module + i) = '1';
  }
  return modules;
}

// zint's --dump output (hexadecimal, the last digit padded with zeros) as a module string
// ending in its last bar. zint draws the wide elements of Interleaved 2 of 5 three modules
// wide; `wideIsThree` makes them two, as ours are.
std::string ZintModules(std::string_view hex, bool wideIsThree) {
  std::string bits;
  for (char c : hex) {
    if (c == ' ') continue;
    const int value = c <= '9' ? c - '0' : c - 'A' + 10;
    for (int bit = 3; bit >= 0; --bit) bits += (value >> bit & 1) ? '1' : '0';
  }
  bits.erase(bits.find_last_of('1') + 1);
  if (!wideIsThree) return bits;
  std::string two;
  for (std::size_t i = 0; i < bits.size();) {
    std::size_t run = 1;
    while (i + run < bits.size() && bits[i + run] == bits[i]) ++run;
    two.append(run == 3 ? 2 : run, bits[i]);
    i += run;
  }
  return two;
}

std::string Text(const BarcodeLayout& layout) {
  std::string text;
  for (const BarcodeChar& c : layout.Chars()) text += c.code;
  return text;
}

std::vector<int> CharXs(const BarcodeLayout& layout) {
  std::vector<int> xs;
  for (const BarcodeChar& c : layout.Chars()) xs.push_back(c.x);
  return xs;
}

struct ZintCase {
  Type type;
  const char* text;
  const char* zint;  // zint 2.11.1 --dump, see tests/data/barcode-README.md
};

const ZintCase ZintCases[] = {
    {Type::Code39, "ABC", "96 D6 A5 AD 2D B4 A9 6D"},
    {Type::Code39, "*abc*", "96 D6 A5 AD 2D B4 A9 6D"},
    {Type::Code39, "0123456789", "96 D5 36 B4 AD 65 6D 95 53 5B 4D 56 6A A5 B6 96 AC B5 2D A"},
    {Type::Code39, "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
     "96 D6 A5 AD 2D B4 AA CB 6B 2A D9 55 36 D4 D5 A6 AB 35 AA 6B 53 6D 4A B4 DA D2 B6 95 59 B5 "
     "65 6B 2A D9 65 5A 6A D9 AA 96 B6 5A A6 D5 2D A"},
    {Type::Code39, "-. $/+%", "96 D4 AD B2 B5 35 A9 25 49 4A 52 54 92 96 D"},
    {Type::Code39Check, "CODE39", "96 D6 D2 B5 A5 59 6D 65 6C AA CB 59 AA 96 D"},
    {Type::Code39Check, "A-Z 9", "96 D6 A5 A5 6D 36 A9 AD 59 6A 92 52 DA"},
    {Type::Code39Check, "%%%", "96 D5 24 A9 25 49 29 29 4B 68"},
    {Type::EAN13, "590123412345", "A2 D3 B3 26 F4 EA B3 6C 85 72 74 4A"},
    {Type::EAN13, "4006381333931", "A3 53 AF 7A 25 9A A1 42 85 D2 16 6A"},
    {Type::EAN13, "012345678901", "A6 49 BD 46 C5 7A A2 48 E9 CB 36 CA"},
    {Type::EAN13, "112345678901", "A6 49 A1 46 E4 2A A2 48 E9 CB 36 6A"},
    {Type::EAN13, "212345678901", "A6 49 A1 3A C4 2A A2 48 E9 CB 37 2A"},
    {Type::EAN13, "312345678901", "A6 49 A1 3A E5 7A A2 48 E9 CB 37 4A"},
    {Type::EAN13, "412345678901", "A6 4D BD 46 E4 2A A2 48 E9 CB 34 8A"},
    {Type::EAN13, "512345678901", "A6 4D A1 46 C4 2A A2 48 E9 CB 34 4A"},
    {Type::EAN13, "612345678901", "A6 4D A1 3A C5 7A A2 48 E9 CB 35 0A"},
    {Type::EAN13, "712345678901", "A6 4D BD 3A C4 2A A2 48 E9 CB 34 EA"},
    {Type::EAN13, "812345678901", "A6 4D BD 3A E5 7A A2 48 E9 CB 35 CA"},
    {Type::EAN13, "912345678901", "A6 4D A1 46 E5 7A A2 48 E9 CB 34 2A"},
    {Type::EAN8, "5512345", "AC 58 99 26 A8 57 27 44 A"},
    {Type::EAN8, "9638507", "A2 D7 BD 6E A9 DC A2 5C A"},
    {Type::EAN8, "0000000", "A3 46 8D 1A AE 5C B9 72 A"},
    // zint's UPC-A of 03600029145.
    {Type::UPCA, "003600029145", "A3 5E AF 1A 34 6A B6 74 CD 72 76 CA"},
    // Every check digit (parity pattern) and every last data digit (expansion).
    {Type::UPCE, "0574097", "AE 48 9D 1A 2D DA A"},
    {Type::UPCE, "0085871", "A9 C4 B1 12 EC CA A"},
    {Type::UPCE, "0344001", "A8 4E A3 1A 9C CA A"},
    {Type::UPCE, "0615331", "A1 59 B1 7A F5 9A A"},
    {Type::UPCE, "0967299", "A5 D7 91 36 2C 5A A"},
    {Type::UPCE, "0579899", "AE 5D 8B 12 5C 5A A"},
    {Type::UPCE, "0961325", "A5 D7 99 7A 6D CA A"},
    {Type::UPCE, "0618677", "A1 4C 89 5E 45 DA A"},
    {Type::UPCE, "0851600", "A2 58 B3 5E 35 3A A"},
    {Type::UPCE, "0715570", "A4 4C B1 72 ED 3A A"},
    {Type::UPCE, "0849392", "A2 4E 8B 42 2C 9A A"},
    {Type::UPCE, "0564443", "AE 57 9D 46 75 EA A"},
    {Type::UPCE, "0880504", "A2 44 8D 62 34 EA A"},
    {Type::UPCE, "0782586", "A4 5B 93 62 24 2A A"},
    {Type::UPCE, "0792178", "A4 4B 9B 32 ED BA A"},
    {Type::UPCE, "0123456", "AC C9 BD 3A E5 7A A"},
    {Type::I25, "1234567890", "AE 8A E3 BA 28 E8 E2 A2 B8 EB A3 8B A"},
    {Type::I25, "0987654321", "AA 3B 8B AB 88 8E E2 A2 3A E8 EA E3 A"},
    {Type::I25, "12345", "A8 BB A2 38 AE 8B 8B BA"},
    {Type::Codabar, "A0123456789B", "B2 55 35 65 4B 65 56 96 A5 2B 4B 53 56 95 25 8"},
    {Type::Codabar, "C$-+.:/D", "A4 D6 55 35 6D B6 D6 B6 DA D4 C8"},
    {Type::Codabar, "40156", "B2 56 95 4D 59 6A 52 B5 92"},  // zint's A40156A
    {Type::Code128, "12345678", "D3 96 72 2C 71 6C 29 1D B1 D6"},
    {Type::Code128, "ab12", "D2 12 C2 43 4E 6C E5 67 31 D6"},
    {Type::Code128, "HELLO world", "D2 18 A2 34 46 E8 DD 1D B6 67 94 8F 52 7B 28 42 6E 59 8E B"},
    {Type::Code128, "abc123456def",
     "D2 12 C2 43 42 CB BD 67 22 C7 16 BD D0 9A C8 58 4B DD 8E B"},
    {Type::Code128, "A\tB", "D0 94 62 1A 45 8C 25 8E B"},
    {Type::Code128, "\t\n", "D0 90 D2 19 5C CC 75 8"},
    {Type::Code128, "a\x7F", "D2 12 C2 F4 62 EC 75 8"},
    // Check symbols 96 to 102, the values no data character of ours takes.
    {Type::Code128, "bb", "D2 12 1A 43 5E 2C 75 8"},
    {Type::Code128, "ac", "D2 12 C2 16 7A 8C 75 8"},
    {Type::Code128, "bc", "D2 12 1A 16 7A 2C 75 8"},
    {Type::Code128, "ad", "D2 12 C2 13 5D EC 75 8"},
    {Type::Code128, "bd", "D2 12 1A 13 5E EC 75 8"},
    {Type::Code128, "ae", "D2 12 C2 C8 75 EC 75 8"},
    {Type::Code128, "be", "D2 12 1A C8 7A EC 75 8"},
};

TEST(BarcodeEncodingTest, ModulesMatchZint) {
  for (const ZintCase& c : ZintCases) {
    SCOPED_TRACE(c.text);
    BarcodeLayout layout;
    ASSERT_TRUE(Encode(c.type, layout, 100, 50, 3000, 400, c.text, 40, 0));
    EXPECT_EQ(Modules(layout), ZintModules(c.zint, c.type == Type::I25));
    // A run of modules is one box: no bar touches the next.
    const auto& bars = layout.Bars();
    for (std::size_t i = 1; i < bars.size(); ++i) {
      EXPECT_LT(bars[i - 1].x + bars[i - 1].width, bars[i].x);
    }
  }
}

TEST(BarcodeEncodingTest, CheckDigitsAreAppendedOrVerified) {
  struct Case {
    Type type;
    const char* text;
    const char* shown;  // nullptr: refused
  };
  const Case cases[] = {
      {Type::EAN13, "590123412345", "5901234123457"},
      {Type::EAN13, "5901234123457", "5901234123457"},
      {Type::EAN13, "5901234123450", nullptr},
      {Type::UPCA, "003600029145", "0036000291452"},
      {Type::UPCA, "0036000291453", nullptr},
      {Type::EAN8, "5512345", "55123457"},
      {Type::EAN8, "55123457", "55123457"},
      {Type::EAN8, "55123456", nullptr},
      {Type::UPCE, "0123456", "01234565"},
      {Type::UPCE, "01234565", "01234565"},
      {Type::UPCE, "01234566", nullptr},
      {Type::Code39Check, "ABC", "ABCX"},  // (10 + 11 + 12) mod 43 = 33
      {Type::Code39Check, "%", "%%"},      // 42
      {Type::Code39Check, "*A*", "*AA*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BarcodeLayout layout;
    EXPECT_EQ(Encode(c.type, layout, 0, 0, 3000, 400, c.text, 40, 0), c.shown != nullptr);
    EXPECT_EQ(Text(layout), c.shown ? c.shown : "");
  }
  EXPECT_EQ(UPCECheckDigit("0123456"), 5);  // UPC-A 0 12345 00006
}

TEST(BarcodeEncodingTest, RefusedInputDrawsNothing) {
  struct Case {
    Type type;
    std::string text;
    int width;
    int height;  // text band 40
    bool accepted;
  };
  const std::string digits30(30, '7');
  const Case cases[] = {
      {Type::Code39, "AB#C", 3000, 400, false},
      {Type::Code39, "A*B", 3000, 400, false},
      {Type::Code39, "*", 3000, 400, false},
      {Type::Code39, "**", 3000, 400, false},
      {Type::Code39, "", 3000, 400, false},
      {Type::Code39, "A", 3000, 40, false},  // no bar height
      {Type::Code39, "A", 38, 400, false},   // 39 narrow units
      {Type::Code39, "A", 39, 400, true},
      {Type::EAN13, "59012341234", 3000, 400, false},
      {Type::EAN13, "59012341234a", 3000, 400, false},
      {Type::EAN13, "59012341234579", 3000, 400, false},
      {Type::EAN13, "590123412345", 3000, 70, false},  // bars 30 high
      {Type::EAN13, "590123412345", 3000, 71, true},
      {Type::EAN13, "590123412345", 125, 400, false},
      {Type::EAN13, "590123412345", 126, 400, true},
      {Type::UPCA, "123456789012", 3000, 400, false},
      {Type::UPCA, "", 3000, 400, false},
      {Type::EAN8, "551234", 3000, 400, false},
      {Type::EAN8, "551234577", 3000, 400, false},
      {Type::EAN8, "5512345", 66, 400, false},
      {Type::EAN8, "5512345", 3000, 70, false},
      {Type::UPCE, "1123456", 3000, 400, false},
      {Type::UPCE, "012345", 3000, 400, false},
      {Type::UPCE, "012345-", 3000, 400, false},
      {Type::UPCE, "0123456", 55, 400, false},
      {Type::UPCE, "0123456", 3000, 70, false},
      {Type::I25, "12a4", 3000, 400, false},
      {Type::I25, "", 3000, 400, false},
      {Type::I25, "1234", 35, 400, false},  // 4 x 7 + 8 narrow units
      {Type::I25, "1234", 36, 400, true},
      {Type::I25, "123", 36, 400, true},  // 0123
      {Type::Codabar, "12A34", 3000, 400, false},
      {Type::Codabar, "12a34", 3000, 400, false},
      {Type::Codabar, "5", 3000, 400, false},
      {Type::Codabar, "A", 3000, 400, true},
      {Type::Codabar, "12#", 3000, 400, false},
      {Type::Codabar, digits30, 3000, 400, true},  // 32 symbols with start and stop
      {Type::Codabar, digits30 + "7", 3000, 400, false},
      {Type::Codabar, "A" + digits30 + "B", 3000, 400, true},
      {Type::Codabar, "1*", 43, 400, false},  // 10 + 12 + 2 x 11 narrow units
      {Type::Codabar, "1*", 44, 400, true},
      {Type::Code128, "", 3000, 400, false},
      {Type::Code128, digits30, 3000, 400, true},
      {Type::Code128, digits30 + "7", 3000, 400, false},
      {Type::Code128, "ab\x80", 3000, 400, false},
      {Type::Code128, "\xA4\xA4", 3000, 400, false},  // a Big5 character
      {Type::Code128, "ab", 56, 400, false},  // 4 symbols and the stop: 57 modules
      {Type::Code128, "ab", 57, 400, true},
      {Type::Code128, "ab", 3000, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " width " + std::to_string(c.width));
    BarcodeLayout layout;
    EXPECT_EQ(Encode(c.type, layout, 0, 0, c.width, c.height, c.text, 40, 0), c.accepted);
    EXPECT_EQ(layout.Bars().empty(), !c.accepted);
    if (!c.accepted) {
      EXPECT_TRUE(layout.Chars().empty());
    }
  }
}

TEST(BarcodeEncodingTest, ModuleSizeAndAlignment) {
  struct Case {
    Type type;
    const char* text;
    int width;
    int alignment;
    int firstBar;  // box at x = 1000
    int module;    // narrowest bar
  };
  // Widths are a whole number of units of two (or three) plus a remainder.
  const Case cases[] = {
      {Type::EAN13, "590123412345", 126 * 3 + 20, 0, 1000 + 21, 3},  // after the first digit
      {Type::EAN13, "590123412345", 126 * 3 + 20, 1, 1010 + 21, 3},
      {Type::EAN13, "590123412345", 126 * 3 + 20, 2, 1020 + 21, 3},
      {Type::EAN8, "5512345", 67 * 2 + 9, 1, 1004, 2},
      {Type::EAN8, "5512345", 67 * 2 + 9, 2, 1009, 2},
      {Type::UPCE, "0123456", 56 * 2 + 7, 2, 1007 + 8, 2},
      {Type::Code39, "A", 39 * 2 + 10, 0, 1000, 2},
      {Type::Code39, "A", 39 * 2 + 10, 1, 1005, 2},
      {Type::Code39, "A", 39 * 2 + 10, 2, 1005, 2},  // any alignment centres
      {Type::Code39Bars, "A", 39 * 2 + 10, 1, 1005, 2},
      {Type::Code39Bars, "A", 39 * 2 + 10, 2, 1010, 2},
      {Type::Code39Check, "A", 52 * 2 + 9, 1, 1004, 2},
      {Type::I25, "12", 22 * 2 + 7, 2, 1003, 2},
      {Type::Codabar, "1*", 44 * 2 + 5, 1, 1002, 2},
      {Type::Codabar, "1*", 44 * 2 + 5, 2, 1005, 2},
      {Type::Code128, "ab", 57 * 2 + 11, 1, 1005, 2},
      {Type::Code128, "ab", 57 * 2 + 11, 2, 1011, 2},
      {Type::Code128, "ab", 57 * 3 - 1, 0, 1000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " alignment " + std::to_string(c.alignment));
    BarcodeLayout layout;
    ASSERT_TRUE(Encode(c.type, layout, 1000, 0, c.width, 400, c.text, 40, c.alignment));
    EXPECT_EQ(layout.Bars().front().x, c.firstBar);
    int module = c.width;
    for (const BarcodeBar& bar : layout.Bars()) module = std::min(module, bar.width);
    EXPECT_EQ(module, c.module);
    const BarcodeBar& last = layout.Bars().back();
    EXPECT_LE(last.x + last.width, 1000 + c.width);
  }
}

TEST(BarcodeEncodingTest, EanGuardsReachTheTextBand) {
  BarcodeLayout layout;
  ASSERT_TRUE(EncodeEAN13(layout, 0, 100, 126 * 2, 300, "590123412345", 40, 0));
  // Bars 260 high: the two bars of each of the three guards; the digits' bars 20 shorter.
  int guards = 0;
  for (const BarcodeBar& bar : layout.Bars()) {
    EXPECT_EQ(bar.y, 100);
    EXPECT_TRUE(bar.height == 260 || bar.height == 240) << bar.height;
    guards += bar.height == 260;
  }
  EXPECT_EQ(guards, 6);
  for (const BarcodeChar& c : layout.Chars()) EXPECT_EQ(c.y, 360);
  // The first digit stands before the guard, each other digit at its group's left edge.
  const std::vector<int> xs = {0, 20, 34, 48, 62, 76, 90, 114, 128, 142, 156, 170, 184};
  EXPECT_EQ(CharXs(layout), xs);
}

TEST(BarcodeEncodingTest, CharactersUnderTheBars) {
  struct Case {
    Type type;
    const char* text;
    int width;
    const char* shown;
    std::vector<int> xs;
  };
  const Case cases[] = {
      // Stars at the start and stop symbols, each symbol 13 narrow units of 2.
      {Type::Code39, "*ABC*", 5 * 26, "*ABC*", {0, 26, 52, 78, 104}},
      {Type::Code39, "ABC*", 5 * 26, "ABC*", {26, 52, 78, 104}},
      {Type::Code39Bars, "*ABC*", 5 * 26, "", {}},
      // The added '0' is shown; start 4 narrow, each digit 7.
      {Type::I25, "12345", 50 * 2, "012345", {8, 22, 36, 50, 64, 78}},
      // Added start and stop are not shown; the added start is 11 narrow units.
      {Type::Codabar, "123", 52 * 2, "123", {22, 42, 62}},
      {Type::Codabar, "a12D", 52 * 2, "a12D", {0, 22, 42, 62}},
      // The zero of the number system, the six digits, then the check digit after them.
      {Type::UPCE, "0123456", 56 * 2, "01234565", {0, 14, 28, 42, 56, 70, 84, 98}},
      {Type::EAN8, "5512345", 67 * 2, "55123457", {6, 20, 34, 48, 72, 86, 100, 114}},
      // Code 128 spreads 5 characters over 90 modules of 3 in steps of 40 + (270 - 200) / 4;
      // neither the space nor DEL is drawn.
      {Type::Code128, "ab c\x7F", 90 * 3, "abc", {0, 57, 171}},
      {Type::Code128, "a", 46 * 2, "a", {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BarcodeLayout layout;
    ASSERT_TRUE(Encode(c.type, layout, 0, 0, c.width, 400, c.text, 40, 0));
    EXPECT_EQ(Text(layout), c.shown);
    EXPECT_EQ(CharXs(layout), c.xs);
  }
}

TEST(BarcodeEncodingTest, Code128CodeSets) {
  struct Case {
    const char* text;
    std::vector<int> values;  // start, data with changes, check
  };
  const Case cases[] = {
      {"12345678", {105, 12, 34, 56, 78, 47}},
      {"ab12", {104, 65, 66, 17, 18, 12}},
      {"\tab", {103, 73, 100, 65, 66, 11}},
      {"AB", {103, 33, 34, 101}},  // neither set needed: A
      {"ab123456", {104, 65, 66, 99, 12, 34, 56, 19}},
      {"ab12345", {104, 65, 66, 17, 18, 19, 20, 21, 65}},
      {"1234567", {105, 12, 34, 56, 101, 23, 48}},
      {"1234a\t", {105, 12, 34, 100, 65, 101, 73, 40}},
      {"1234\ta", {105, 12, 34, 101, 73, 100, 65, 22}},
      {"123\tz", {103, 17, 18, 19, 73, 100, 90, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Code128Values(c.text), c.values);
  }
  EXPECT_TRUE(Code128Values("a\xFF").empty());
}

TEST(BarcodeEncodingTest, CharacterValues) {
  const std::string code39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
  for (int value = 0; value < 43; ++value) {
    EXPECT_EQ(Code39Value(code39[value]), value);
    EXPECT_EQ(Code39Char(value), code39[value]);
  }
  EXPECT_EQ(Code39Value('q'), Code39Value('Q'));
  for (char c : {'#', '*', '_', '\0', '\xA4'}) EXPECT_EQ(Code39Value(c), -1) << int(c);

  const std::string codabar = "0123456789$-ABCD+.:/*";
  for (int value = 0; value < 21; ++value) EXPECT_EQ(CodabarValue(codabar[value]), value);
  EXPECT_EQ(CodabarValue('d'), 15);
  for (char c : {'E', 'e', '#', '\0'}) EXPECT_EQ(CodabarValue(c), -1) << int(c);

  EXPECT_EQ(Code128Value(' '), 0);
  EXPECT_EQ(Code128Value('\x7F'), 95);
  EXPECT_EQ(Code128Value('\0'), 64);
  EXPECT_EQ(Code128Value('\x1F'), 95);
  EXPECT_EQ(Code128Value('\x80'), -1);
}

}  // namespace
