// The straddle seal's pieces: which edges of which pages carry one, that they stay inside
// their bounds, and that they follow the document's text and nothing else.
#include "editor/StraddleSeal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds the input that the tests hand to PlaceStraddleSeal, varying only the page, its range and
// the checksum over one fixed geometry. The two offsets differ in size and sign, so an offset
// applied to the wrong edge shows: the right edge lies at 20100 - 20 = 20080, the left at 100 + 30
// = 130. The tests then check which pieces exist, where they lie and that equal input gives equal
// pieces.
StraddleSealPage Page(int page, int first, int last, std::uint32_t sum = 123456) {
  StraddleSealPage input;
  input.fieldCodeSum = sum;
  input.page = page;
  input.firstPage = first;
  input.lastPage = last;
  input.printable = {100, 200, 20100, 28700};
  input.imageWidth = 900;
  input.imageHeight = 600;
  input.leftOffset = 30;
  input.rightOffset = -20;
  return input;
}

// The right piece needs first < page <= last and the left one first <= page < last. A range of one
// page therefore has neither, and a page between the ends has both.
TEST(StraddleSeal, TheRangeDecidesTheEdges) {
  struct Case {
    int page, first, last;
    bool right, left;
  };
  const Case cases[] = {
      {1, 1, 3, false, true},  {2, 1, 3, true, true},   {3, 1, 3, true, false},
      {4, 1, 3, false, false}, {1, 2, 3, false, false}, {2, 2, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page) + " of " + std::to_string(c.first) + ".." +
                 std::to_string(c.last));
    const StraddleSealPieces pieces = PlaceStraddleSeal(Page(c.page, c.first, c.last));
    EXPECT_EQ(pieces.right.has_value(), c.right);
    EXPECT_EQ(pieces.left.has_value(), c.left);
  }
}

TEST(StraddleSeal, PiecesStayWithinTheirEdges) {
  for (std::uint32_t sum = 0; sum < 300; ++sum) {
    // Pages run from 2 to 8 within 1..20, so both pieces must exist. The multiplication wraps in
    // 32 bits and spreads the small counter over the whole range of checksums.
    const StraddleSealPage input = Page(static_cast<int>(sum % 7) + 2, 1, 20, sum * 2654435761u);
    const StraddleSealPieces pieces = PlaceStraddleSeal(input);
    ASSERT_TRUE(pieces.right && pieces.left) << sum;
    for (const SealPiece& piece : {*pieces.right, *pieces.left}) {
      EXPECT_GE(piece.angle, -45);
      EXPECT_LE(piece.angle, 45);
      EXPECT_GE(piece.y, input.printable.top);
      EXPECT_LT(piece.y, input.printable.bottom);
    }
    const int right = input.printable.right + input.rightOffset;
    EXPECT_EQ(pieces.right->clip, (platform::Rect{100, 200, right, 28700}));
    EXPECT_LT(pieces.right->x, right);  // some of the seal always shows
    EXPECT_EQ(pieces.left->clip.left, input.printable.left + input.leftOffset);
  }
}

TEST(StraddleSeal, AnUnchangedDocumentPrintsItsPiecesInTheSamePlaces) {
  EXPECT_EQ(PlaceStraddleSeal(Page(2, 1, 3)), PlaceStraddleSeal(Page(2, 1, 3)));
  EXPECT_NE(PlaceStraddleSeal(Page(2, 1, 3)), PlaceStraddleSeal(Page(2, 1, 3, 123456 + 0xA4)));
  // Both pages lie inside their ranges and have two pieces, so the difference comes from placement
  // and not from a missing piece.
  EXPECT_NE(PlaceStraddleSeal(Page(2, 1, 3)), PlaceStraddleSeal(Page(3, 1, 4)))
      << "each page has pieces of its own";
}

}  // namespace
