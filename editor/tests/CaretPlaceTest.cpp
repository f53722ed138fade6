// The caret's place answers which kind of text it is in, as a table over the kinds.
#include "editor/CaretPlace.h"

#include <gtest/gtest.h>

namespace caret_place_test {

struct KindCase {
  const char* what;
  int kind;
  bool field;
  bool cell;
  bool line;
};

// Every row checks all three questions, so a kind that answered yes to a second one would fail.
// Kinds 0 and 1501 match none of the stream constants and must get no from all three.
TEST(CaretPlace, EachKindAnswersOnlyItsOwnQuestion) {
  const KindCase cases[] = {
      {"no text yet", 0, false, false, false},
      {"a field's text", CaretPlace::kFieldStream, true, false, false},
      {"a cell's text", CaretPlace::kCellStream, false, true, false},
      {"a figure's text", CaretPlace::kLineStream, false, false, true},
      {"an unknown kind", 1501, false, false, false},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.what);
    CaretPlace place;
    place.kind = c.kind;
    EXPECT_EQ(place.InFieldText(), c.field);
    EXPECT_EQ(place.InCellText(), c.cell);
    EXPECT_EQ(place.InLineText(), c.line);
  }
}

// A place made without any setup must already be harmless to ask: its pointers are null and its
// kind matches no stream.
TEST(CaretPlace, StartsInNoText) {
  const CaretPlace place;
  EXPECT_EQ(place.text, nullptr);
  EXPECT_EQ(place.cell, nullptr);
  EXPECT_EQ(place.index, 0);
  EXPECT_FALSE(place.InFieldText() || place.InCellText() || place.InLineText());
}

}  // namespace caret_place_test
