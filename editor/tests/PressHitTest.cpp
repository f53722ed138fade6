// What a press's hit hands to a mode that needs a ready box, as a table: a box found and not
// turned inside out; a point box (a zero-size cell or object) still counts.
#include "editor/PressHit.h"

#include <gtest/gtest.h>

namespace {

TEST(PressHitTest, AReadyBoxIsFoundAndNotInsideOut) {
  struct Case {
    const char* name;
    bool hasBox;
    int box[4];
    bool ready;
  };
  const Case cases[] = {
      {"no box", false, {0, 0, 100, 100}, false},
      {"a box", true, {10, 20, 110, 220}, true},
      {"a point", true, {50, 50, 50, 50}, true},
      {"a line across", true, {10, 50, 110, 50}, true},
      {"right before left", true, {110, 20, 10, 220}, false},
      {"bottom above top", true, {10, 220, 110, 20}, false},
      {"no box found, nothing in it", false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PressHit hit;
    hit.hasBox = c.hasBox;
    for (int i = 0; i < 4; ++i) hit.box[i] = c.box[i];
    EXPECT_EQ(hit.HasReadyBox(), c.ready);
  }
}

}  // namespace
