// The glyph source: it never loads, never draws, and measures as the layout does without one.
#include "render/FontData.h"

#include <gtest/gtest.h>

#include "base/Memory.h"

namespace {

TEST(FontData, LoadsNothingAndLeavesDrawingToTheDevice) {
  FontData data;
  Memory empty;
  EXPECT_FALSE(data.Load(empty));
  EXPECT_FALSE(data.DrawChar(0, 0, 0xA4A4));
  // Its tables are empty: no font index lies in them, so a slot gets no font.
  data.SelectFont(0, 0, {"MingLiU", 40, 20, 0, 400, false});
  EXPECT_EQ(data.GetCurrentFont(0), -1);
  EXPECT_EQ(data.GetCurrentFont(5), -1);
  // Widths fall back to half the cell.
  int size = 100;
  EXPECT_EQ(data.CharWidth('W', 0, size, false), 0);
  EXPECT_EQ(size, 50);
  size = 100;
  data.CharWidth(0xA4A4, 0, size, false);
  EXPECT_EQ(size, 100);
}

}  // namespace
