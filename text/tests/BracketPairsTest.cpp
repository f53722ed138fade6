// The bracket tables and their partner look-ups, and the tables against Unicode: each
// horizontal bracket and its vertical form are one character after NFKC, and each pair is
// then a Unicode paired bracket, opening first.
#include "text/BracketPairs.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/UnicodeOracle.h"
#include "text/tests/CodeTestSupport.h"

namespace {

using testsupport::BidiPairedBracket;
using testsupport::BidiPairedBracketType;
using testsupport::Nfkc;
using testsupport::PairedBracketType;

// One loop drives all three look-ups through a function pointer, so a row also names the look-up
// that reads its code. The one-way look-ups refuse a bracket of the other side: 「 gets no partner
// from GetOpeningBracket and 」 none from GetClosingBracket, while GetBracketPartner takes either
// side, as ﹀ and 〈 show.
TEST(BracketPairsTest, PartnersOfEitherTable) {
  struct Case {
    std::uint16_t code;
    bool (*lookUp)(std::uint16_t, std::uint16_t*);
    std::uint16_t partner;  // 0: no partner
  };
  const Case cases[] = {
      {Code("（"), GetClosingBracket, Code("）")}, {'(', GetClosingBracket, ')'},
      {Code("︵"), GetClosingBracket, Code("︶")}, {Code("﹝"), GetClosingBracket, Code("﹞")},
      {Code("︶"), GetOpeningBracket, Code("︵")}, {Code("』"), GetOpeningBracket, Code("『")},
      {Code("「"), GetOpeningBracket, 0},          {Code("」"), GetClosingBracket, 0},
      {Code("﹀"), GetBracketPartner, Code("︿")}, {Code("〈"), GetBracketPartner, Code("〉")},
      {Code("中"), GetBracketPartner, 0},          {'[', GetBracketPartner, 0},
  };
  for (const Case& c : cases) {
    // No row has 0x1234 as its partner, so a failed look-up that wrote to its output would show:
    // it must return false and leave the value alone.
    std::uint16_t partner = 0x1234;
    EXPECT_EQ(c.lookUp(c.code, &partner), c.partner != 0) << std::hex << c.code;
    EXPECT_EQ(partner, c.partner != 0 ? c.partner : 0x1234) << std::hex << c.code;
    // A null output is allowed and just asks whether there is a partner.
    EXPECT_EQ(c.lookUp(c.code, nullptr), c.partner != 0) << std::hex << c.code;
  }
}

TEST(BracketPairsTest, TablesHoldTwelveAndElevenPairs) {
  // The sizes are asserted first because the index i + 8 below reaches 10 and would read outside a
  // shorter table.
  ASSERT_EQ(HorizontalBracketPairs().size(), 12u);
  ASSERT_EQ(VerticalBracketPairs().size(), 11u);
  EXPECT_EQ(HorizontalBracketPairs().back().opening, '(');
  // Entries 8 to 10 of the vertical table repeat entries 0 to 2, so a change to one of those pairs
  // has to be made twice.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(VerticalBracketPairs()[i + 8].opening, VerticalBracketPairs()[i].opening);
    EXPECT_EQ(VerticalBracketPairs()[i + 8].closing, VerticalBracketPairs()[i].closing);
  }
}

// Both forms of each of the 22 horizontal/vertical brackets normalise to the same one
// character.
TEST(BracketPairsTest, VerticalFormsNormaliseToTheirHorizontalBrackets) {
  for (std::size_t i = 0; i < VerticalBracketPairs().size(); ++i) {
    // Both tables are read with one index, so their first 11 pairs must stand in the same order.
    // The twelfth horizontal pair, the ASCII one, has no vertical form and is not reached.
    const BracketPair horizontal = HorizontalBracketPairs()[i];
    const BracketPair vertical = VerticalBracketPairs()[i];
    for (auto side : {&BracketPair::opening, &BracketPair::closing}) {
      const std::u32string h = Nfkc(CodePoint(horizontal.*side));
      EXPECT_EQ(h.size(), 1u) << "pair " << i;
      EXPECT_EQ(Nfkc(CodePoint(vertical.*side)), h) << "pair " << i;
    }
  }
}

TEST(BracketPairsTest, EveryPairIsAUnicodePairedBracket) {
  for (auto table : {HorizontalBracketPairs(), VerticalBracketPairs()}) {
    for (const BracketPair& pair : table) {
      // Unicode gives a vertical form such as ︵ no paired-bracket type of its own, so the property
      // is asked of the character it normalises to.
      const std::u32string opening = Nfkc(CodePoint(pair.opening));
      const std::u32string closing = Nfkc(CodePoint(pair.closing));
      ASSERT_EQ(opening.size(), 1u);
      ASSERT_EQ(closing.size(), 1u);
      EXPECT_EQ(BidiPairedBracketType(opening[0]), PairedBracketType::kOpen)
          << std::hex << pair.opening;
      EXPECT_EQ(BidiPairedBracketType(closing[0]), PairedBracketType::kClose)
          << std::hex << pair.closing;
      EXPECT_EQ(BidiPairedBracket(opening[0]), closing[0]) << std::hex << pair.opening;
    }
  }
}

}  // namespace
