// Tests of the Chinese numerals: digit conversions, numbers written and read with units, and
// the page-number styles. Expected texts were worked out by hand from the writing rules.
#include "base/ChineseNumber.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "testsupport/Big5Print.h"

namespace {

// Joins the lead and trail bytes of a two-byte character into one number: 許, bytes B3 5C, gives
// 0xB35C. The casts matter where char is signed, since a lead byte above 0x7F would otherwise be
// sign-extended and fill the high bits. The text must hold at least one byte before its zero.
int Code(const char* character) {
  return static_cast<unsigned char>(character[0]) << 8 | static_cast<unsigned char>(character[1]);
}

// The formatter gets no buffer size, so the array must be large enough for whatever a test passes.
// The longest text expected here, for 123456789, takes 17 characters, or 34 bytes and the zero.
std::string Lower(long long value) {
  char out[80];
  FormatChineseNumberLower(value, out);
  return out;
}

std::string Upper(long long value) {
  char out[80];
  FormatChineseNumberUpper(value, out);
  return out;
}

TEST(ChineseNumberTest, CharacterClasses) {
  EXPECT_TRUE(IsChineseDigit(Code("○")));
  EXPECT_TRUE(IsChineseDigit(Code("九")));
  // 零 is no digit to this test although ChineseDigitValue reads it as 0 below; of the two zeros,
  // just ○ passes.
  EXPECT_FALSE(IsChineseDigit(Code("零")));
  EXPECT_FALSE(IsChineseDigit(Code("十")));
  // The full-width digits run without a gap from 0xA2AF to 0xA2B8, so 0xA2B9 is the first code
  // past ９.
  EXPECT_TRUE(IsFullWidthDigit(0xA2AF));
  EXPECT_TRUE(IsFullWidthDigit(Code("９")));
  EXPECT_FALSE(IsFullWidthDigit(0xA2B9));
  EXPECT_EQ(ChineseDigitValue(Code("零")), 0);
  EXPECT_EQ(ChineseDigitValue(Code("○")), 0);
  EXPECT_EQ(ChineseDigitValue(Code("玖")), 9);
  EXPECT_EQ(ChineseDigitValue(Code("七")), 7);
  EXPECT_EQ(ChineseDigitValue(Code("十")), -1);
  EXPECT_EQ(ChineseDigitValue('7'), -1);

  const struct {
    int code;
    int kind;
  } kinds[] = {{'5', 3},        {Code("５"), 0}, {Code("五"), 1},  {Code("○"), 1},
               {Code("十"), 1}, {Code("伍"), 2}, {Code("零"), 2},  {Code("拾"), 2},
               {'a', -1},       {Code("百"), -1}, {Code("佰"), -1}};
  // The kinds are 0 for full-width digits, 1 for the lower numerals, 2 for the upper ones, 3 for
  // ASCII and -1 for the rest. 十 and 拾 have a kind although 十 has no digit value, while 百 and 佰
  // have none. The two zeros differ: ○ is kind 1 and 零 kind 2.
  for (const auto& k : kinds) EXPECT_EQ(DigitCodeKind(k.code), k.kind) << std::hex << k.code;
}

TEST(ChineseNumberTest, CharacterWiseConverters) {
  using Converter = void (*)(const char*, char*);
  const struct {
    // The pointer type picks the buffer form of a converter that also has a std::string form under
    // the same name, as ChineseDigitsToAscii does.
    Converter convert;
    const char* name;
    const char* text;
    const char* expected;
  } cases[] = {
      {DigitsToChineseLower, "DigitsToChineseLower", "2024年", "二○二四年"},
      {DigitsToChineseUpper, "DigitsToChineseUpper", "2024", "貳零貳肆"},
      {ChineseDigitsToAscii, "ChineseDigitsToAscii", "二○二四", "2024"},
      {ChineseDigitsToAscii, "ChineseDigitsToAscii", "貳零貳肆十", "2024十"},
      {UpperDigitsToLower, "UpperDigitsToLower", "貳零貳肆拾", "二○二四拾"},
      {LowerDigitsToUpper, "LowerDigitsToUpper", "二○二四十", "貳零貳肆十"},
      {FullWidthDigitsToAscii, "FullWidthDigitsToAscii", "３０", "30"},
      {AsciiDigitsToFullWidth, "AsciiDigitsToFullWidth", "30", "３０"},
      {NumeralsToAscii, "NumeralsToAscii", "二０２四", "2024"},
      // 功 is 0xA5 0x5C; its second byte is no backslash and nothing else.
      {AsciiDigitsToFullWidth, "AsciiDigitsToFullWidth", "功1", "功１"},
      // A lead byte before the terminating zero is half a character: dropped, and nothing
      // past the zero is read.
      {DigitsToChineseLower, "DigitsToChineseLower", "1\xA4", "一"},
  };
  for (const auto& c : cases) {
    char out[NumeralTextSize];
    c.convert(c.text, out);
    EXPECT_EQ(Big5(out), Big5(c.expected)) << c.name;
  }
}

TEST(ChineseNumberTest, ConvertersWorkInPlaceWithinTheirLimits) {
  char buffer[NumeralTextSize] = "2024";
  // Each digit read as one byte is written as two, so "2024" grows from 4 to 8 bytes in its own
  // buffer. A plain forward pass would overwrite digits it had not read yet. The later call from
  // full-width to ASCII covers the shrinking direction.
  DigitsToChineseLower(buffer, buffer);
  EXPECT_EQ(Big5(buffer), Big5("二○二四"));
  AsciiDigitsToFullWidth("12", buffer);
  FullWidthDigitsToAscii(buffer, buffer);
  EXPECT_STREQ(buffer, "12");

  // 200 digits would give 400 bytes: the output stops at 127 whole characters.
  const std::string digits(200, '7');
  DigitsToChineseLower(digits.c_str(), buffer);
  EXPECT_EQ(std::strlen(buffer), 254u);
  // Only the first 254 bytes of the text are looked at ...
  const std::string letters(300, 'a');
  ChineseDigitsToAscii(letters.c_str(), buffer);
  EXPECT_EQ(std::strlen(buffer), 254u);
  // ... but full-width digits are read to the end of the text.
  std::string wide;
  // This makes 300 bytes of input but just 150 of output. A limit of 254 input bytes would leave
  // 127 digits, so the full 150 show that the text was read to its end.
  for (int i = 0; i < 150; ++i) wide += "８";
  FullWidthDigitsToAscii(wide.c_str(), buffer);
  EXPECT_EQ(std::string(buffer), std::string(150, '8'));
}

// Digits are grouped in fours under 萬, 億 and 兆. A gap of zeros before a lower digit is written as
// a single 零, within a group (1005) or between groups: 100010000 is 1 億, 0001 萬 and 0000, hence
// 一億零一萬. Trailing zeros write nothing, as in 12000. Ten is a bare 十 when its group is below 20,
// but 一十 after a higher digit, as in 110.
TEST(ChineseNumberTest, WritesNumbersWithUnits) {
  const struct {
    long long value;
    const char* lower;
  } cases[] = {
      {0, "○"},
      {5, "五"},
      {10, "十"},
      {15, "十五"},
      {20, "二十"},
      {105, "一百零五"},
      {110, "一百一十"},
      {1005, "一千零五"},
      {1010, "一千零一十"},
      {1234, "一千二百三十四"},
      {9999, "九千九百九十九"},
      {10005, "一萬零五"},
      {10015, "一萬零十五"},  // a low group below 20 keeps its bare 十
      {12000, "一萬二千"},
      {100050, "十萬零五十"},
      {100000000, "一億"},
      {100000005, "一億零五"},
      {100010000, "一億零一萬"},
      {123456789, "一億二千三百四十五萬六千七百八十九"},
      {10000000000000, "十兆"},
      {-5, "負五"},
  };
  for (const auto& c : cases) EXPECT_EQ(Big5(Lower(c.value)), Big5(c.lower)) << c.value;

  EXPECT_EQ(Big5(Upper(0)), Big5("零"));
  // The upper numerals keep the 壹 before 拾 even for 10 to 19, where the lower ones write a bare 十.
  EXPECT_EQ(Big5(Upper(10)), Big5("壹拾"));
  EXPECT_EQ(Big5(Upper(15)), Big5("壹拾伍"));
  EXPECT_EQ(Big5(Upper(1234)), Big5("壹仟貳佰參拾肆"));
  EXPECT_EQ(Big5(Upper(10005)), Big5("壹萬零伍"));
  EXPECT_EQ(Big5(Upper(-3)), Big5("負參"));

  // A group of four digits needs at most seven characters, four digits and three units, which is
  // 14 bytes and the zero.
  char group[16];
  FormatChineseGroup(1010, group, UpperNumerals, UpperUnits);
  EXPECT_EQ(Big5(group), Big5("壹仟零壹拾"));
  // A zero group on its own still writes the zero numeral of the table passed in, not an empty
  // text.
  FormatChineseGroup(0, group, LowerNumerals, LowerUnits);
  EXPECT_EQ(Big5(group), Big5("○"));
}

// The length counts the bytes read, two for each character, and reading stops at the first one
// that cannot continue the number. 二十五萬元 gives 25 times 10000 and length 8, leaving 元 unread. A
// leading zero numeral is a whole number by itself, so ○一 reads as 0 with length 2.
TEST(ChineseNumberTest, ReadsNumbers) {
  const struct {
    const char* text;
    double value;
    int length;
  } cases[] = {
      {"三千零五", 3005, 8},
      {"兩百", 200, 4},
      {"一萬零五", 10005, 8},
      {"十", 10, 2},
      {"十二月", 12, 4},
      {"二十五萬元", 250000, 8},
      {"九千九百九十九", 9999, 14},
      {"一千零一十", 1010, 10},
      {"壹仟貳佰參拾肆", 1234, 14},
      {"參拾", 30, 4},
      {"一億二千三百四十五萬六千七百八十九", 123456789, 34},
      {"九千兆", 9e15, 6},
      {"五兆零三萬", 5e12 + 30000, 10},
      {"○一", 0, 2},
      {"零", 0, 2},
      {"三a", 3, 2},
  };
  for (const auto& c : cases) {
    // No case expects -1, so an output that the parser left unset fails the comparison.
    double value = -1;
    int length = -1;
    ASSERT_TRUE(ParseChineseNumber(c.text, value, length)) << testing::PrintToString(Big5(c.text));
    EXPECT_EQ(value, c.value) << testing::PrintToString(Big5(c.text));
    EXPECT_EQ(length, c.length) << testing::PrintToString(Big5(c.text));
  }
  // Refused are a unit with no digit before it (百, 千五), texts that start with no numeral, an ASCII
  // digit, half a character, and 九千零一兆, although 九千兆 is accepted above.
  for (const char* text : {"九千零一兆", "月", "百", "千五", "", "5", "\xA4"}) {
    double value = -1;
    int length = -1;
    EXPECT_FALSE(ParseChineseNumber(text, value, length)) << testing::PrintToString(Big5(text));
  }
  int value = 0, length = 0;
  // A single group may not start with 零, but 零 is accepted inside it: 兩千零五十 is 2 times 1000 plus
  // 50, in five characters.
  EXPECT_FALSE(ParseChineseGroup("零五", value, length));
  ASSERT_TRUE(ParseChineseGroup("兩千零五十", value, length));
  EXPECT_EQ(value, 2050);
  EXPECT_EQ(length, 10);
}

// Numerals with units are evaluated, while a run without units is taken digit by digit, so 二○○八
// becomes 2008. Text around the numbers is copied unchanged.
TEST(ChineseNumberTest, NumbersInTextsBecomeDigits) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"第十二條", "第12條"},
      {"二○○八年", "2008年"},
      {"一萬零五元", "10005元"},
      {"零", "0"},
      {"兩百人", "200人"},
      {"abc", "abc"},
  };
  for (const auto& c : cases) {
    char out[NumeralTextSize];
    ChineseNumbersToDigits(c.text, out);
    EXPECT_EQ(Big5(out), Big5(c.expected));
  }
}

TEST(ChineseNumberTest, WholeTextFormsConvertPastTheBufferLimit) {
  // 100 repetitions: 800 bytes of numerals, a number across the old 255-byte edge.
  std::string numbers, digits, numerals, ascii;
  for (int i = 0; i < 100; ++i) {
    // Each repetition takes 10 bytes, so the 26th starts at byte 250 and its 一萬零五 covers bytes 250
    // to 257, across the edge. The comma keeps neighbouring numbers from running together.
    numbers += "一萬零五，";
    digits += "10005，";
    numerals += "二○二四";
    ascii += "2024";
  }
  EXPECT_EQ(Big5(ChineseNumbersToDigits(numbers)), Big5(digits));
  EXPECT_EQ(Big5(ChineseDigitsToAscii(numerals + "年")), Big5(ascii + "年"));
  // The buffer forms agree where the text fits.
  char out[NumeralTextSize];
  ChineseNumbersToDigits("第十二條", out);
  EXPECT_EQ(Big5(ChineseNumbersToDigits(std::string("第十二條"))), Big5(out));
  ChineseDigitsToAscii("民國一一三年", out);
  EXPECT_EQ(Big5(ChineseDigitsToAscii(std::string("民國一一三年"))), Big5(out));
}

TEST(PageNumberTest, EveryStyleOfPageTwelveOfThirty) {
  const char* const expected[] = {
      "",         "第十二頁（共三十頁）", "第一二頁（共三十頁）", "第一二頁（共三○頁）",
      "第十二頁", "第一二頁",             "十二頁",               "一二頁",
      "十二",     "一二",                 "第12頁（共30頁）",     "第12/30頁",
      "第12頁",   "12頁",                 "12/30",                "12",
      "-12-",     "<12>",                 "~12~",                 "P12",
      "P.12"};
  // The loop indexes the table by style, so a count that differs must end the test before an entry
  // past the end is read.
  ASSERT_EQ(std::size(expected), static_cast<std::size_t>(PageNumberStyleCount));
  for (int style = 0; style < PageNumberStyleCount; ++style) {
    char out[128];
    FormatPageNumber(style, 12, 30, out);
    EXPECT_EQ(Big5(out), Big5(expected[style])) << "style " << style;
    // Style 0, which prints nothing, counts as Chinese too.
    EXPECT_EQ(IsChinesePageNumberStyle(style), style <= 9);
    // The name of style 0 is a description and not a sample of its output, so it is checked after
    // the loop.
    if (style == 0) continue;
    // The samples show what the style writes, with ASCII parentheses.
    std::string sample = out;
    // A wide parenthesis is two bytes in Big5 and its replacement one, hence the length of 2.
    // Replacing the first of each kind is enough, since no style writes more than one pair.
    for (auto [wide, ascii] : {std::pair{"（", "("}, std::pair{"）", ")"}}) {
      const std::size_t at = sample.find(wide);
      if (at != std::string::npos) sample.replace(at, 2, ascii);
    }
    EXPECT_EQ(Big5(PageNumberStyleName(style)), Big5(sample)) << "style " << style;
  }
  EXPECT_EQ(Big5(PageNumberStyleName(0)), Big5("不加印"));
}

TEST(PageNumberTest, OtherStylesWriteNothing) {
  // These are the nearest values outside the range on either side. The buffer starts as "x" so
  // that a call that left it untouched would fail, and the name must be an empty string, not null.
  for (int style : {-1, PageNumberStyleCount}) {
    char out[128] = "x";
    FormatPageNumber(style, 12, 30, out);
    EXPECT_STREQ(out, "");
    EXPECT_STREQ(PageNumberStyleName(style), "");
  }
}

}  // namespace
