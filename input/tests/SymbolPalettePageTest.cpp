// Tests of the palette's pages: Big5 stepping, the ranges each page shows and how they are
// cut into lines, and the user ranges read from and checked for the settings file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "input/FootnoteCode.h"
#include "input/SymbolPalettePage.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Checks the palette by turning its lines back into numbers: SpecialCodePageLines returns strings
// of two-byte characters, CodeAt joins a lead and a trail byte into one code, and Codes flattens a
// whole page so that line breaks no longer matter. The fixture points ZAVON_WINDIR at a temporary
// directory and drops the cached settings, so user ranges come from the zavon.ini a test writes or
// from the defaults. CodeAt goes through unsigned char because Big5 lead bytes would turn negative
// where char is signed, and it expects the character to exist.
std::uint32_t CodeAt(const std::string& line, std::size_t character) {
  return static_cast<unsigned char>(line[2 * character]) << 8 |
         static_cast<unsigned char>(line[2 * character + 1]);
}

// Every code of a page in order.
std::vector<std::uint32_t> Codes(const std::vector<std::string>& lines) {
  std::vector<std::uint32_t> codes;
  for (const std::string& line : lines) {
    for (std::size_t i = 0; i < line.size() / 2; ++i) codes.push_back(CodeAt(line, i));
  }
  return codes;
}

class SpecialCodePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
  }
  void TearDown() override {
    ResetSettingsCache();
    unsetenv("ZAVON_WINDIR");
    platform::ResetFileSystemCaches();
  }
  // The cache is dropped after the write because settings already read would otherwise hide the
  // new file.
  void WriteIni(const std::string& text) {
    ASSERT_TRUE(WriteWholeFile(dir / "zavon.ini", text));
    ResetSettingsCache();
  }

  platform::test::TempDir dir;
};

TEST(Big5CodeTest, StepsInBig5OrderAndTellsBig5Codes) {
  struct Case {
    // The step jumps only after trail bytes 7E and FE. From a code outside Big5 it just adds one,
    // as 0xA37F shows, and 0xFFFE goes on to 0x10040 instead of wrapping to 16 bits.
    std::uint32_t code, next;
  } const steps[] = {
      {0xA140, 0xA141}, {0xA17E, 0xA1A1}, {0xA1FE, 0xA240}, {0xFFFE, 0x10040}, {0xA37F, 0xA380}};
  for (const Case& c : steps) EXPECT_EQ(NextBig5Code(c.code), c.next) << std::hex << c.code;

  for (std::uint32_t code : {0x8140u, 0xA17Eu, 0xA1A1u, 0xFEFEu}) EXPECT_TRUE(IsBig5Code(code));
  // These fail on one byte each: a lead below 81 or above FE, or a trail outside 40 to 7E and A1
  // to FE.
  for (std::uint32_t code : {0x0A40u, 0x8040u, 0xA13Fu, 0xA17Fu, 0xA1A0u, 0xA1FFu, 0xFF40u}) {
    EXPECT_FALSE(IsBig5Code(code)) << std::hex << code;
  }
}

// A full row holds 63 + 94 = 157 codes. Rows A1 and A2 give 314 and A340 to A3BF another 94, which
// makes 408: twenty lines of 20 codes and one of 8.
TEST_F(SpecialCodePageTest, SymbolPageHolds408CodesInTwentyLinesAndEight) {
  const std::vector<std::string> lines = SpecialCodePageLines(kSymbolPage, 0, 0, false);
  ASSERT_EQ(lines.size(), 21u);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(lines[i].size(), 40u) << i;
  EXPECT_EQ(lines[20].size(), 16u);
  const std::vector<std::uint32_t> codes = Codes(lines);
  ASSERT_EQ(codes.size(), 408u);
  EXPECT_EQ(codes.front(), 0xA140u);
  EXPECT_EQ(codes.back(), 0xA3BFu);
  for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
    if (codes[i] == 0xA17E) {
      EXPECT_EQ(codes[i + 1], 0xA1A1u);
    }
    if (codes[i] == 0xA1FE) {
      EXPECT_EQ(codes[i + 1], 0xA240u);
    }
  }
}

TEST_F(SpecialCodePageTest, EachRangeOfAPageStartsALine) {
  // Rare set 1: five ranges of 31, 32, 69, 21 and 2 codes.
  const std::vector<std::string> lines = SpecialCodePageLines(kRareCodePage, 1, 0, false);
  ASSERT_EQ(lines.size(), 11u);
  const std::pair<std::size_t, std::uint32_t> starts[] = {
      {0, 0x9549}, {2, 0x956A}, {4, 0x95AD}, {8, 0x9651}, {10, 0x96F8}};
  for (auto [line, code] : starts) EXPECT_EQ(CodeAt(lines[line], 0), code) << line;
  EXPECT_EQ(lines[1].size(), 22u);
  EXPECT_EQ(lines[10].size(), 4u);

  // Rare set 3: 0xFA41 onwards, then a second range from 0x9165.
  const std::vector<std::uint32_t> set3 = Codes(SpecialCodePageLines(kRareCodePage, 3, 0, false));
  // The first code is higher than the last, so ranges keep their listed order and are not sorted
  // by code.
  EXPECT_EQ(set3.front(), 0xFA41u);
  EXPECT_EQ(set3.back(), 0x96BEu);

  const std::vector<std::uint32_t> kana = Codes(SpecialCodePageLines(kKanaPage, 0, 0, false));
  EXPECT_EQ(kana.size(), 24u + 63u + 82u);
  EXPECT_EQ(kana.back(), 0xC7F2u);
}

TEST_F(SpecialCodePageTest, FootnotePageShowsPlacedSymbolsUnlessInputIsOn) {
  EXPECT_TRUE(SpecialCodePageLines(kFootnotePage, 0, 1, true).empty());
  for (int convention = 0; convention < kFootnoteTypeCount; ++convention) {
    std::vector<std::uint32_t> placed;
    for (std::uint32_t family = 0; family < 10; ++family) {
      for (std::uint32_t n = 1; n <= 100; ++n) {
        // NumberToFootnoteCode overwrites its argument, so the numbered form is built afresh each
        // time. Family 7 with n = 3 gives 0x1000 | 0x800 | 0x200 | 3 = 0x1A03.
        std::uint32_t code = 0x1000 | (family / 5) << 11 | (family % 5) << 8 | n;
        if (NumberToFootnoteCode(convention, code)) placed.push_back(code);
      }
    }
    EXPECT_EQ(Codes(SpecialCodePageLines(kFootnotePage, 0, convention, false)), placed)
        << convention;
  }
}

TEST_F(SpecialCodePageTest, UserRangesComeFromTheSettingsAndSkipNonBig5Codes) {
  // -23488 is 0xA440 and -23297 0xA4FF as signed 16-bit numbers; 2624 is 0x0A40.
  WriteIni(
      "[SpecialCode]\nUserStart0=-23488\nUserEnd0=-23486\n"
      "UserStart1=-23297\nUserEnd1=-23488\n"
      "UserStart2=2624\nUserEnd2=-23487\n");
  // Sets 4, 5 and 6 of the rare page are user ranges 0, 1 and 2.
  EXPECT_EQ(Codes(SpecialCodePageLines(kRareCodePage, 4, 0, false)),
            (std::vector<std::uint32_t>{0xA440, 0xA441, 0xA442}));
  EXPECT_TRUE(SpecialCodePageLines(kRareCodePage, 5, 0, false).empty()) << "first above last";
  const std::vector<std::uint32_t> fromLowCode =
      Codes(SpecialCodePageLines(kRareCodePage, 6, 0, false));
  ASSERT_FALSE(fromLowCode.empty());
  // The range starts at 0x0A40, far below the first Big5 lead byte, so everything before 0x8140 is
  // skipped.
  EXPECT_EQ(fromLowCode.front(), 0x8140u);
  EXPECT_EQ(fromLowCode.back(), 0xA441u);
  for (std::uint32_t code : fromLowCode) EXPECT_TRUE(IsBig5Code(code)) << std::hex << code;

  ASSERT_TRUE(SetUserCodeRange(1, 0xC940, 0xC942));
  std::uint16_t first = 0;
  std::uint16_t last = 0;
  GetUserCodeRange(1, first, last);
  EXPECT_EQ(first, 0xC940);
  EXPECT_EQ(last, 0xC942);
  char stored[16] = {};
  ASSERT_TRUE(GetSetting("SpecialCode", "UserStart1", stored, sizeof stored));
  // The setter stores the signed 16-bit form: 0xC940 is 51520, and 51520 - 65536 = -14016.
  EXPECT_STREQ(stored, "-14016");
}

// No settings file is written here, so each range falls back to the whole row whose lead byte is
// 0xA4 plus the index.
TEST_F(SpecialCodePageTest, UserRangesDefaultToThreeRowsOfA4ToA6) {
  const std::uint16_t expected[][2] = {{0xA440, 0xA4FE}, {0xA540, 0xA5FE}, {0xA640, 0xA6FE}};
  for (int index = 0; index < kUserCodeRangeCount; ++index) {
    std::uint16_t first = 0;
    std::uint16_t last = 0;
    GetUserCodeRange(index, first, last);
    EXPECT_EQ(first, expected[index][0]);
    EXPECT_EQ(last, expected[index][1]);
  }
}

TEST(UserCodeTest, TakesFourHexDigitsOfABig5CodeOnly) {
  struct Case {
    const char* text;
    int code;  // -1: refused
  } const cases[] = {{"a440", 0xA440}, {"A4FE", 0xA4FE}, {"8140", 0x8140}, {"A44", -1},
                     {"A4400", -1},    {"G440", -1},     {"0A40", -1},     {"A47F", -1},
                     {"A4A0", -1},     {"FF40", -1},     {"", -1},         {"A4 0", -1}};
  for (const Case& c : cases) {
    // The starting value 0x1234 shows that a refused text leaves the caller's code untouched.
    std::uint16_t code = 0x1234;
    EXPECT_EQ(ParseUserCode(c.text, code), c.code >= 0) << c.text;
    EXPECT_EQ(code, c.code >= 0 ? c.code : 0x1234) << c.text;
  }
}

}  // namespace
