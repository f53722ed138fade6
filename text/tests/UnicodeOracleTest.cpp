// The oracles the character tables are checked against answer as Unicode says; a broken
// oracle would pass any table.
#include "testsupport/UnicodeOracle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {
namespace {

TEST(UnicodeOracleTest, DecodingNotesRefusedBytesAndReadsOn) {
  // A, 一 (A440), a lone 0xFF, （ (A15D), B, and a lead byte cut off at the end.
  const Cp950Decoding decoding =
      DecodeCp950(std::string("A\xA4\x40\xFF\xA1\x5D"
                              "B\xA4",
                              8));
  EXPECT_EQ(decoding.text, U"A\u4E00\uFF08B");
  EXPECT_EQ(decoding.refused, (std::vector<std::size_t>{3, 7}));
  EXPECT_EQ(Cp950CodePoint(0xA440), U'\u4E00');
  EXPECT_EQ(Cp950CodePoint('~'), U'~');
  EXPECT_FALSE(Cp950CodePoint(0xA3FF).has_value());
}

TEST(UnicodeOracleTest, PropertiesAsUnicodeGivesThem) {
  EXPECT_EQ(Nfkc(U'\uFF21'), U"A");
  EXPECT_EQ(Nfkc(U'\u2460'), U"1");
  EXPECT_EQ(BidiPairedBracketType(U'('), PairedBracketType::kOpen);
  EXPECT_EQ(BidiPairedBracketType(U'\u300D'), PairedBracketType::kClose);
  EXPECT_EQ(BidiPairedBracketType(U'A'), PairedBracketType::kNone);
  EXPECT_EQ(BidiPairedBracket(U'\u3008'), U'\u3009');
  EXPECT_EQ(NumericValue(U'\u4E03'), 7.0);
  EXPECT_FALSE(NumericValue(U'\u25CB').has_value());
  EXPECT_EQ(LineBreakClass(U'\u3002'), "CL");
  EXPECT_EQ(LineBreakClass(U'('), "OP");
  EXPECT_EQ(LineBreakClass(U'\u4E00'), "ID");
}

}  // namespace
}  // namespace testsupport
