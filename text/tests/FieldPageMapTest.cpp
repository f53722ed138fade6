// The page map of a field on its own: frame ranges of frames without records, the shifts that
// follow an inserted or removed word, and pages cut back.
#include <gtest/gtest.h>

#include <string>

#include "text/LinkTextInfo.h"
#include "text/LinkTextPageInfo.h"

namespace {

std::string Ranges(LinkTextInfo& map, int pages, int frames) {
  std::string text;
  for (int p = 1; p <= pages; ++p) {
    std::int32_t first = 0, last = -1;
    const int found = map.GetPageRange(p, first, last);
    text += std::to_string(p) + "(" + std::to_string(found) + ")=" + std::to_string(first) + ".." +
            std::to_string(last) + ":";
    for (int f = 1; f <= frames; ++f) {
      map.GetFrameRange(p, f, first, last);
      text += " " + std::to_string(first) + ".." + std::to_string(last);
    }
    text += "; ";
  }
  return text;
}

TEST(FieldPageMapTest, RangesOfPagesAndFramesWithoutRecords) {
  LinkTextInfo map;
  EXPECT_EQ(Ranges(map, 1, 1), "1(0)=0..-1: 0..-1; ");
  ASSERT_TRUE(map.SetFrame(2, 1, 0, 7));
  ASSERT_TRUE(map.SetFrame(2, 2, 8, 20));
  ASSERT_TRUE(map.SetFrame(4, 1, 21, 30));
  EXPECT_EQ(map.GetFirstPage(), 2);
  // Page 3 and frame 3 have no records: the empty range after the one before them.
  EXPECT_EQ(Ranges(map, 4, 3),
            "1(0)=0..-1: 0..-1 0..-1 0..-1; 2(2)=0..20: 0..7 8..20 21..20; "
            "3(2)=21..20: 21..20 21..20 21..20; 4(4)=21..30: 21..30 31..30 31..30; ");
  int page = -1, frame = -1;
  map.PageFrameOfIndex(12, page, frame);
  EXPECT_EQ(page * 10 + frame, 22);
  map.PageFrameOfIndex(31, page, frame);
  EXPECT_EQ(page, 0);
  EXPECT_EQ(frame, 2) << "left as it was";
  // Setting a page again drops the pages after it and the frames after the one set.
  ASSERT_TRUE(map.SetFrame(2, 1, 0, 9));
  EXPECT_EQ(Ranges(map, 4, 2),
            "1(0)=0..-1: 0..-1 0..-1; 2(2)=0..9: 0..9 10..9; 3(2)=10..9: 10..9 10..9; "
            "4(2)=10..9: 10..9 10..9; ");
  map.DropPagesFrom(1);
  EXPECT_EQ(map.GetFirstPage(), 0);
}

TEST(FieldPageMapTest, ShiftsFollowAWordWithoutCrossingIt) {
  struct Case {
    std::int32_t index;
    int delta;
    std::int32_t first;
    std::int32_t last;
  };
  // A page of words 8..20. A word removed at the page's start takes the start back to the word
  // before (index - 1) until the next layout, which the edit has made stale from there.
  const Case cases[] = {
      {10, +1, 8, 21}, {8, +1, 9, 21}, {21, +1, 8, 20}, {20, +1, 8, 21}, {0, +1, 9, 21},
      {10, -1, 8, 19}, {8, -1, 7, 19}, {20, -1, 8, 19}, {21, -1, 8, 20}, {0, -1, 7, 19},
  };
  for (const Case& c : cases) {
    LinkTextPageInfo page(2);
    ASSERT_TRUE(page.SetFrame(1, 8, 12));
    ASSERT_TRUE(page.SetFrame(2, 13, 20));
    page.ShiftRanges(c.index, c.delta);
    std::int32_t first = 0, last = 0;
    page.GetRange(first, last);
    EXPECT_EQ(first, c.first) << c.index << " " << c.delta;
    EXPECT_EQ(last, c.last) << c.index << " " << c.delta;
    std::int32_t a = 0, b = 0;
    page.GetFrameRange(2, a, b);
    EXPECT_EQ(a * 100 + b, 1320) << "frame records stay";
  }
  // A page whose only word is removed becomes empty, never inside out.
  LinkTextPageInfo single(1);
  ASSERT_TRUE(single.SetFrame(1, 0, 0));
  single.ShiftRanges(0, -1);
  std::int32_t first = 0, last = 0;
  single.GetRange(first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, -1);
}

}  // namespace
