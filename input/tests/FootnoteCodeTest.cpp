// Tests of the footnote code conventions: which numbers each convention places, round trips
// between code points and numbered-symbol codes, the refused values, and conversions.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "input/FootnoteCode.h"

namespace {

constexpr std::uint32_t Numbered(std::uint32_t variant, std::uint32_t style, std::uint32_t n) {
  return 0x1000 | variant << 11 | style << 8 | n;
}

// The successor of a double-byte code in Big5 order.
std::uint32_t NextCode(std::uint32_t code) {
  if ((code & 0xFF) == 0x7E) return (code & 0xFF00) | 0xA1;
  if ((code & 0xFF) == 0xFE) return ((code >> 8) + 1) << 8 | 0x40;
  return code + 1;
}

// What a convention places, family by family, as "variant/style:runs": each run is the
// numbers first-last that sit at consecutive codes from @code on.
std::string Placements(int convention) {
  std::string summary;
  for (std::uint32_t family = 0; family < 10; ++family) {
    std::string runs;
    std::uint32_t first = 0;
    std::uint32_t firstCode = 0;
    std::uint32_t lastCode = 0;
    auto closeRun = [&](std::uint32_t last) {
      char run[24];
      if (first == last) {
        std::snprintf(run, sizeof run, "%u@%04X", first, firstCode);
      } else {
        std::snprintf(run, sizeof run, "%u-%u@%04X", first, last, firstCode);
      }
      if (!runs.empty()) runs += ',';
      runs += run;
      first = 0;
    };
    for (std::uint32_t n = 1; n <= 101; ++n) {
      std::uint32_t code = Numbered(family / 5, family % 5, n);
      const bool placed = n <= 100 && NumberToFootnoteCode(convention, code);
      if (first != 0 && (!placed || code != NextCode(lastCode))) closeRun(n - 1);
      if (placed && first == 0) {
        first = n;
        firstCode = code;
      }
      lastCode = code;
    }
    if (runs.empty()) continue;
    if (!summary.empty()) summary += ' ';
    summary += std::to_string(family / 5) + "/" + std::to_string(family % 5) + ":" + runs;
  }
  return summary;
}

TEST(FootnoteCodeTest, EachConventionPlacesItsFamilies) {
  const char* const expected[kFootnoteTypeCount] = {
      // 0
      "0/1:1-30@FDB0 0/3:1-30@FBE0,70-99@FCD7 0/4:1-30@FBB0 1/3:1-30@FB40 1/4:1-30@FA40",
      // 1
      "0/0:1-100@96E4 0/1:1-100@95B8 0/3:1-100@94F1 0/4:1-100@946B 1/1:1-100@965D "
      "1/3:1-100@93C6 1/4:1-100@9340",
      // 2
      "0/1:1-10@C6A1 0/3:1-10@C6AB",
      // 3
      "0/0:1-99@FBEE 0/1:1-99@FA40 0/2:1-50@FE51 0/3:1-99@FAC5 0/4:1-99@FB69 "
      "1/0:1-99@FDAD 1/1:1-50@FEA5 1/2:1-50@FCB4 1/3:1-50@FCE6 1/4:1-50@FD59",
      // 4
      "0/0:10-30@92C4 0/1:1-10@91F8,11-30@967A "
      "0/3:1-10@9243,11-25@92ED,26-30@94EC,76-84@94E3,85-89@9740 0/4:1-99@9155,100@94F1 "
      "1/1:1-10@91EE,11-30@9666 1/3:1-20@91DA,21-30@92E3 1/4:1-20@9140,21-30@92D9",
      // 5
      "0/0:1-100@CF41 0/1:1-100@CD41 0/2:1-100@D141 0/3:1-100@CC41 0/4:1-100@CB41 "
      "1/0:1-100@D041 1/1:1-100@CE41 1/3:1-100@CA41 1/4:1-100@C941",
      // 6
      "0/0:1-100@9AAA 0/1:1-100@995B 0/2:1-100@9BD7 0/3:1-100@98B5 0/4:1-100@97ED "
      "1/0:1-100@9B50 1/1:1-100@99E2 1/3:1-100@9766 1/4:1-100@96C0",
      // 7
      "0/0:1-99@FBEE 0/1:1-99@FA40 0/2:1-50@FE51 0/3:1-99@FAC5 0/4:1-99@FB69 "
      "1/0:1-99@FDAD 1/2:1-50@FCB4 1/3:1-50@FCE6 1/4:1-50@FD59",
      // 8
      "0/0:1-99@FA61 0/1:1-30@FDB0 0/3:1-30@FBE0,31-99@FCB0 0/4:1-48@FBB0,49-70@FC40 "
      "1/3:1-30@FB40 1/4:1-30@FA40",
      // 9
      "0/0:1-100@9141 0/1:1-100@9741 0/2:1-100@9841 0/3:1-100@9941 0/4:1-100@9A41 "
      "1/3:1-100@9C41 1/4:1-100@C879",
      // 10
      "0/0:1-100@96E4 0/1:1-100@95B8 0/2:1-100@83A4 0/3:1-100@94F1 0/4:1-100@946B "
      "1/0:1-100@82A8 1/1:1-100@965D 1/3:1-100@93C6 1/4:1-100@9340",
      // 11
      "0/0:1-99@8EFD 0/1:1-10@C6A1,11-20@93FA,21-50@9448,51-71@FEEA,72-99@8E40 "
      "0/2:1-49@96A6 "
      "0/3:1-10@C6AB,11-30@90FB,31-50@9466,51-59@94FC,60@94FB,61-78@9546,"
      "79-80@94F9,81-85@96DB,86-99@8E5C "
      "0/4:1-20@9164,21-50@947A,51-78@956C,79-85@94F2,86-99@95AA "
      "1/0:11-20@93F0,21-99@95F4 1/1:1-50@95B8 1/3:1-30@90DD,31-50@94BA,51-60@99E6 "
      "1/4:1-10@8E73,11-30@93DC,31-40@9744,41-50@95EA",
  };
  for (int convention = 0; convention < kFootnoteTypeCount; ++convention) {
    EXPECT_EQ(Placements(convention), expected[convention]) << "convention " << convention;
  }
}

// Convention 11 writes the standard digits C6A1-C6B4 for 1 to 10 of two families but reads
// them as ordinary characters.
bool WrittenButNotRead(int convention, std::uint32_t code) {
  return convention == 11 && code >= 0xC6A1 && code <= 0xC6B4;
}

TEST(FootnoteCodeTest, EveryPlacedNumberReadsBack) {
  for (int convention = 0; convention < kFootnoteTypeCount; ++convention) {
    for (std::uint32_t family = 0; family < 10; ++family) {
      for (std::uint32_t n = 1; n <= 100; ++n) {
        const std::uint32_t number = Numbered(family / 5, family % 5, n);
        std::uint32_t code = number;
        if (!NumberToFootnoteCode(convention, code)) {
          EXPECT_EQ(code, number);  // refused: unchanged
          continue;
        }
        SCOPED_TRACE(testing::Message() << "convention " << convention << " number 0x"
                                        << std::hex << number << " code 0x" << code);
        ASSERT_GE(code, 0x8000u);
        ASSERT_LE(code, 0xFFFFu);
        const std::uint32_t written = code;
        if (WrittenButNotRead(convention, written)) {
          EXPECT_FALSE(FootnoteCodeToNumber(convention, code));
          EXPECT_EQ(code, written);
        } else {
          EXPECT_TRUE(FootnoteCodeToNumber(convention, code));
          EXPECT_EQ(code, number);
        }
      }
    }
  }
}

// Scans every 16-bit value and a little beyond: what reads is a numbered-symbol code that
// writes back to the same code point, apart from the few stray codes that are only read.
TEST(FootnoteCodeTest, EveryReadCodeWritesBack) {
  const int readable[kFootnoteTypeCount] = {180, 700, 20, 745, 286, 900,
                                            900, 695, 358, 700, 900, 676};
  for (int convention = 0; convention < kFootnoteTypeCount; ++convention) {
    int count = 0;
    std::vector<std::uint32_t> readOnly;
    for (std::uint32_t original = 0; original < 0x10100; ++original) {
      std::uint32_t code = original;
      if (!FootnoteCodeToNumber(convention, code)) {
        ASSERT_EQ(code, original);
        continue;
      }
      ++count;
      ASSERT_GE(original, 0x8000u);
      ASSERT_LE(original, 0xFFFFu);
      ASSERT_EQ(code >> 12, 1u);
      ASSERT_GE(code & 0xFF, 1u);
      ASSERT_LE(code & 0xFF, 100u);
      ASSERT_LE(code >> 8 & 7, 4u);
      if (!NumberToFootnoteCode(convention, code) || code != original) {
        readOnly.push_back(original);
      }
    }
    EXPECT_EQ(count, readable[convention]) << "convention " << convention;
    const std::vector<std::uint32_t> expected =
        convention == 4    ? std::vector<std::uint32_t>{0x9745}
        : convention == 11 ? std::vector<std::uint32_t>{0x96D7, 0x99F0}
                           : std::vector<std::uint32_t>{};
    EXPECT_EQ(readOnly, expected) << "convention " << convention;
  }
}

struct Anchor {
  int convention;
  std::uint32_t number;
  std::uint32_t code;
};

// Both directions at known points, chosen where a run crosses from trail byte 0x7E to 0xA1
// or from 0xFE to the next lead byte, and at the ends of runs.
TEST(FootnoteCodeTest, KnownCodePoints) {
  const Anchor anchors[] = {
      {1, 0x1001, 0x96E4},           {1, 0x101B, 0x96FE},
      {1, 0x101C, 0x9740},           {1, 0x105A, 0x977E},
      {1, 0x105B, 0x97A1},           {1, 0x1064, 0x97AA},
      {0, Numbered(0, 3, 70), 0xFCD7}, {0, Numbered(1, 4, 30), 0xFA5D},
      {2, 0x1101, 0xC6A1},           {2, 0x1305, 0xC6AF},
      {3, Numbered(0, 0, 99), 0xFCB3}, {3, Numbered(1, 1, 1), 0xFEA5},
      {4, Numbered(0, 0, 10), 0x92C4}, {4, Numbered(0, 4, 100), 0x94F1},
      {4, Numbered(0, 1, 8), 0x9240}, {5, 0x1064, 0xCFC6},
      {6, Numbered(1, 4, 100), 0x9764}, {7, Numbered(1, 2, 50), 0xFCE5},
      {8, Numbered(0, 4, 49), 0xFC40}, {9, Numbered(1, 4, 6), 0xC87E},
      {9, Numbered(1, 4, 7), 0xC8A1}, {10, Numbered(0, 2, 1), 0x83A4},
      {10, Numbered(1, 0, 100), 0x834C}, {11, 0x133C, 0x94FB},
      {11, 0x133D, 0x9546},          {11, 0x1C0B, 0x93DC},
      {11, 0x1B1F, 0x94BA},          {11, Numbered(1, 0, 11), 0x93F0},
  };
  for (const Anchor& anchor : anchors) {
    SCOPED_TRACE(testing::Message() << "convention " << anchor.convention << " 0x" << std::hex
                                    << anchor.number << " / 0x" << anchor.code);
    std::uint32_t code = anchor.number;
    EXPECT_TRUE(NumberToFootnoteCode(anchor.convention, code));
    EXPECT_EQ(code, anchor.code);
    code = anchor.code;
    EXPECT_TRUE(FootnoteCodeToNumber(anchor.convention, code));
    EXPECT_EQ(code, anchor.number);
  }
}

TEST(FootnoteCodeTest, OneWayCodes) {
  std::uint32_t code = 0x9745;  // read as 90 of variant 0, style 3 in convention 4
  EXPECT_TRUE(FootnoteCodeToNumber(4, code));
  EXPECT_EQ(code, 0x135Au);
  EXPECT_FALSE(NumberToFootnoteCode(4, code));
  EXPECT_EQ(code, 0x135Au);

  code = 0x96D7;
  EXPECT_TRUE(FootnoteCodeToNumber(11, code));
  EXPECT_EQ(code, Numbered(0, 2, 50));
  code = 0x99F0;
  EXPECT_TRUE(FootnoteCodeToNumber(11, code));
  EXPECT_EQ(code, Numbered(0, 3, 100));

  code = 0x1101;
  EXPECT_TRUE(NumberToFootnoteCode(11, code));
  EXPECT_EQ(code, 0xC6A1u);
  EXPECT_FALSE(FootnoteCodeToNumber(11, code));
  EXPECT_EQ(code, 0xC6A1u);
}

TEST(FootnoteCodeTest, RefusesWhatIsNoNumberedSymbol) {
  const std::uint32_t notNumbered[] = {
      0x1000,   // n 0
      0x1065,   // n 101
      0x10FF,   // n 255
      0x1501,   // style 5
      0x1F01,   // variant 1, style 7
      0x2001,   // marker 2
      0x0001,   // no marker
      0x11001,  // beyond 16 bits
      0x96E4,   // already a code point
  };
  for (int convention = -1; convention <= kFootnoteTypeCount; ++convention) {
    for (const std::uint32_t original : notNumbered) {
      std::uint32_t code = original;
      EXPECT_FALSE(NumberToFootnoteCode(convention, code)) << convention << " " << original;
      EXPECT_EQ(code, original);
    }
  }
  for (const int convention : {-1, kFootnoteTypeCount}) {
    std::uint32_t number = 0x1001;
    std::uint32_t code = 0x96E4;
    EXPECT_FALSE(NumberToFootnoteCode(convention, number));
    EXPECT_FALSE(FootnoteCodeToNumber(convention, code));
    EXPECT_EQ(number, 0x1001u);
    EXPECT_EQ(code, 0x96E4u);
  }
}

TEST(FootnoteCodeTest, RefusesCodesBesideTheRuns) {
  const Anchor outside[] = {
      {1, 0, 0x96E3},  // between two runs
      {1, 0, 0x97AB},  // after the last run's end
      {1, 0, 0x9720},  // inside a run's span, but 0x20 is no trail byte
      {1, 0, 0x9780},  // likewise 0x7F-0xA0
      {2, 0, 0xC6A0}, {2, 0, 0xC6B5}, {5, 0, 0xCF40}, {5, 0, 0xCFC7},
      {0, 0, 0xFCD6}, {9, 0, 0xC878}, {11, 0, 0x94F1},
      {3, 0, 0xA440},  // an ordinary character
      {10, 0, 0x7E7E}, // below 0x8000
      {10, 0, 0x183A4},  // a code point with a bit above 16 set
  };
  for (const Anchor& anchor : outside) {
    std::uint32_t code = anchor.code;
    EXPECT_FALSE(FootnoteCodeToNumber(anchor.convention, code))
        << "convention " << anchor.convention << " 0x" << std::hex << anchor.code;
    EXPECT_EQ(code, anchor.code);
  }
}

struct Conversion {
  int from;
  int to;
  std::uint32_t code;
  bool converted;
  std::uint32_t result;
};

TEST(FootnoteCodeTest, ConvertsBetweenConventions) {
  const Conversion cases[] = {
      {2, 1, 0xC6A5, true, 0x95BC},    // circled 5
      {1, 2, 0x95BC, true, 0xC6A5},
      {2, 1, 0xA440, false, 0xA440},   // no symbol of the source
      {1, 2, 0x95C2, false, 0x95C2},   // circled 11: convention 2 stops at 10
      {3, 7, 0xFEA5, false, 0xFEA5},   // convention 7 lacks variant 1, style 1
      {3, 7, 0xFE51, true, 0xFE51},    // shared rows keep their codes
      {1, 10, 0x9340, true, 0x9340},
      {10, 1, 0x83A4, false, 0x83A4},  // variant 0, style 2 only in convention 10
      {4, 4, 0x9745, false, 0x9745},   // read, but never written
      {11, 2, 0xC6A1, false, 0xC6A1},  // an ordinary character in convention 11
      {2, 11, 0xC6A1, true, 0xC6A1},
      {5, 9, 0xCFC6, true, 0x91C6},    // 100 of style 0
      {5, 3, 0xCFC6, false, 0xCFC6},   // convention 3 stops at 99
      {0, 12, 0xFDB0, false, 0xFDB0},  // no such convention
      {-1, 0, 0xFDB0, false, 0xFDB0},
  };
  for (const Conversion& c : cases) {
    std::uint32_t code = c.code;
    EXPECT_EQ(ConvertFootnoteCode(c.from, c.to, code), c.converted)
        << c.from << " -> " << c.to << " 0x" << std::hex << c.code;
    EXPECT_EQ(code, c.result) << c.from << " -> " << c.to << " 0x" << std::hex << c.code;
  }
}

TEST(FootnoteCodeTest, DisplayTypeNamesTargetConvention) {
  const int expected[] = {-1, 1, 4, 5, 6, 7, 9, 10, 11};
  for (int display = 0; display < kDisplayTypeCount; ++display) {
    EXPECT_EQ(DisplayTypeToFootnoteType(display), expected[display]) << display;
  }
  EXPECT_EQ(DisplayTypeToFootnoteType(-1), -1);
  EXPECT_EQ(DisplayTypeToFootnoteType(kDisplayTypeCount), -1);
}

}  // namespace
