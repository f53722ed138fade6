// Tests of the free text functions. 兀 is A4 61 and 乙 is A4 41 in Big5 (second byte 'a' and
// 'A'); 許 is B3 5C (second byte '\').
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "base/StringUtil.h"
#include "testsupport/Big5Print.h"

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(StringUtilTest, StrCompareIsUnsignedByteOrder) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } const cases[] = {
      {"", "", 0},        {"abc", "abc", 0},  {"a", "b", -1},   {"abc", "ab", 1},
      {"A", "a", -1},     {"中", "z", 1},     {"一", "中", -1}, {nullptr, "", 0},
      {"中", "中文", -1}, {"\x80", "\x7F", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(StrCompare(c.a, c.b)), c.sign) << Big5(c.a).bytes << " vs " << c.b;
    EXPECT_EQ(Sign(StrCompare(c.b, c.a)), -c.sign);
  }
}

TEST(StringUtilTest, StrCopyBoundedCutsOnCharacterBoundaries) {
  struct Case {
    const char* source;
    int size;
    const char* expected;
  } const cases[] = {
      {"abcdef", 4, "abc"}, {"abcdef", 6, "abcde"}, {"abcdef", 7, "abcdef"},
      {"abcdef", 99, "abcdef"}, {"", 5, ""}, {nullptr, 5, ""}, {"abc", 1, ""},
      {"中文", 4, "中"},    // the second character would lose its second byte
      {"a中文", 4, "a中"}, {"a中", 3, "a"}, {"中", 2, ""}, {"中文", 5, "中文"},
  };
  for (const Case& c : cases) {
    char out[16];
    std::memset(out, 'X', sizeof out);
    StrCopyBounded(c.source, out, c.size);
    EXPECT_EQ(Big5(out), Big5(c.expected)) << "size " << c.size;
    if (c.size < 16) {
      EXPECT_EQ(out[c.size], 'X');  // nothing written beyond the size
    }
  }
  char untouched[2] = {'X', 'X'};
  StrCopyBounded("abc", untouched, 0);
  EXPECT_EQ(untouched[0], 'X');
}

TEST(StringUtilTest, NextToken) {
  struct Case {
    const char* text;
    int max;
    const char* delimiters;
    const char* token;
    const char* rest;  // what the returned position points at
  } const cases[] = {
      {"  a b", 10, nullptr, "a", "b"},
      {"\tword\t\tnext", 10, nullptr, "word", "\tnext"},
      {"", 10, nullptr, "", ""},
      {" \t ", 10, nullptr, "", ""},
      {"abcdef", 4, nullptr, "abc", "def"},  // stopped by the limit: the first byte not copied
      {"abc", 4, nullptr, "abc", ""},
      {"中文字 x", 6, nullptr, "中文", "字 x"},
      {"中文字 x", 5, nullptr, "中文", "字 x"},  // never half a character
      {"a,,b", 10, ",", "a", ",b"},
      {"許\\功", 10, "\\", "許", "功"},  // the second byte of 許 is not a delimiter
  };
  for (const Case& c : cases) {
    char out[16];
    const char* next = NextToken(c.text, out, c.max, c.delimiters);
    EXPECT_EQ(Big5(out), Big5(c.token)) << Big5(c.text).bytes;
    EXPECT_EQ(Big5(next), Big5(c.rest)) << Big5(c.text).bytes;
  }
}

TEST(StringUtilTest, CaseFoldingLeavesDoubleByteCharactersAlone) {
  char upper[] = "abc兀乙xyz";
  StrUpper(upper);
  EXPECT_EQ(Big5(upper), Big5("ABC兀乙XYZ"));
  char lower[] = "ABC乙兀XYZ";
  StrLower(lower);
  EXPECT_EQ(Big5(lower), Big5("abc乙兀xyz"));
  char dangling[] = "a\xA4";  // a lone lead byte at the end stops the scan safely
  StrUpper(dangling);
  EXPECT_EQ(Big5(dangling), Big5("A\xA4"));
}

TEST(StringUtilTest, FormatHundredths) {
  struct Case {
    std::int32_t value;
    const char* text;
  } const cases[] = {
      {1234, "12.34"}, {-5, "-0.05"}, {200, "2.00"}, {0, "0.00"},
      {-1250, "-12.50"}, {INT32_MIN, "-21474836.48"},
  };
  for (const Case& c : cases) {
    char out[32];
    EXPECT_STREQ(FormatHundredths(c.value, out), c.text);
  }
}

TEST(StringUtilTest, ParseHundredthsReadsEveryDigitThenClamps) {
  struct Case {
    const char* text;
    std::int32_t value;
  } const cases[] = {
      {"12.5", 1250},   {"12.05", 1205},  {"  12.345", 1234}, {"250", 20000},
      {"-150", -10000}, {"abc", 0},       {"", 0},            {nullptr, 0},
      {"1234", 20000},  {"0012", 1200},   {"200", 20000},     {"200.5", 20000},
      {"199.99", 19999}, {"-0.5", -50},   {"12.", 1200},      {"-99.99", -9999},
      {"99999999999999999999999", 20000}, {"-00000000000000000001", -100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseHundredths(c.text), c.value) << (c.text ? c.text : "(null)");
}

TEST(StringUtilTest, NumberFormats) {
  char out[32];
  EXPECT_STREQ(FormatPaddedNumber(7, out, 3, '0'), "7");
  EXPECT_STREQ(out, "007");
  EXPECT_EQ(FormatPaddedNumber(12345, out, 3, ' '), out);
  EXPECT_STREQ(out, "12345");
  EXPECT_EQ(FormatPaddedNumber(0, out, 2, ' '), out + 1);
  EXPECT_STREQ(out, " 0");
  // The widest value fills every digit of the internal buffer, padded or not.
  EXPECT_EQ(FormatPaddedNumber(UINT32_MAX, out, 0, ' '), out);
  EXPECT_STREQ(out, "4294967295");
  EXPECT_EQ(FormatPaddedNumber(UINT32_MAX, out, 12, '0'), out + 2);
  EXPECT_STREQ(out, "004294967295");

  struct Whole {
    double value;
    const char* text;
  } const wholes[] = {
      {12.9, "12"}, {-12.9, "-12"}, {0.5, "0"}, {-0.5, "0"}, {0, "0"},
      {1e30, "9223372036854775807"}, {-1e30, "-9223372036854775808"},
  };
  for (const Whole& w : wholes) EXPECT_STREQ(FormatWholeNumber(w.value, out), w.text);

  EXPECT_STREQ(FormatHex(0, out), "0");
  EXPECT_STREQ(FormatHex(255, out), "FF");
  EXPECT_STREQ(FormatHex(0xDEADBEEF, out), "DEADBEEF");
  EXPECT_STREQ(FormatHex(UINT32_MAX, out), "FFFFFFFF");
  EXPECT_TRUE(IsHexText(""));
  EXPECT_TRUE(IsHexText("09afAF"));
  EXPECT_FALSE(IsHexText("0x1"));
  EXPECT_FALSE(IsHexText("G"));
  EXPECT_EQ(ParseHex("ff"), 255u);
  EXPECT_EQ(ParseHex("FFFFFFFF"), 0xFFFFFFFFu);
  EXPECT_EQ(ParseHex("1aZ"), 0x1Au);
}

TEST(StringUtilTest, FindTextNoCase) {
  struct Case {
    const char* text;
    const char* pattern;
    int position;  // -1: not found
  } const cases[] = {
      {"xABC", "Abc", 1},
      {"ABC", "aBC", -1},  // the first byte is compared exactly
      {"ABC", "", -1},     {"ABC", nullptr, -1}, {nullptr, "A", -1},
      {"AB", "ABC", -1},   // the text ends first
      {"兀bc", "abc", -1},  // never from the second byte of a character
      {"兀bc", "bC", 2},
      {"中AB", "Ab", 2},
      {"x乙", "x兀", -1},  // second bytes of characters are not case-folded
      {"x兀", "x兀", 0},
      {"許\\", "\\", 2},
      {"\xA4/x", "/", 1},  // a lead byte before a byte that is no trail byte stands alone
  };
  for (const Case& c : cases) {
    int position = -1;
    const bool found = FindTextNoCase(c.text, c.pattern, &position);
    EXPECT_EQ(found, c.position >= 0) << Big5(c.text).bytes << " / " << Big5(c.pattern).bytes;
    if (found) {
      EXPECT_EQ(position, c.position);
    }
  }
}

TEST(StringUtilTest, SplitAtSeparator) {
  char out[8];
  EXPECT_EQ(Big5(SplitAtSeparator("key=value", out, sizeof out, "=")), Big5("value"));
  EXPECT_STREQ(out, "key");
  EXPECT_EQ(Big5(SplitAtSeparator("a AND b", out, sizeof out, " and")), Big5(" b"));
  EXPECT_STREQ(out, "a");
  EXPECT_EQ(Big5(SplitAtSeparator("one two", out, sizeof out, nullptr)), Big5("two"));
  EXPECT_STREQ(out, "one");
  EXPECT_EQ(SplitAtSeparator("no separator", out, sizeof out, "="), nullptr);
  EXPECT_STREQ(out, "no sepa");
  EXPECT_EQ(Big5(SplitAtSeparator("許\\x", out, sizeof out, "\\")), Big5("x"));
  EXPECT_EQ(Big5(out), Big5("許"));
  EXPECT_EQ(Big5(SplitAtSeparator("一二三四=x", out, sizeof out, "=")), Big5("x"));
  EXPECT_EQ(Big5(out), Big5("一二三"));  // 7 bytes of room hold three characters
  std::strcpy(out, "kept");
  EXPECT_EQ(SplitAtSeparator(nullptr, out, sizeof out, "="), nullptr);
  EXPECT_STREQ(out, "kept");
}

}  // namespace
