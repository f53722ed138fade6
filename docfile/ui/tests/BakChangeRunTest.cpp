// Change records grouped into runs of text: kind, neighbouring positions, the length limit,
// double-byte characters, and characters deleted backwards read in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "docfile/BakWord.h"
#include "docfile/BakWordList.h"
#include "docfile/ui/BakChangeRun.h"

namespace {

// Feeds lists of change records to GroupChangeRuns and compares every field of the runs that come
// back. Each case pairs records in the order they were made with the runs expected; Typed builds
// the long plain one. The Chinese literals match only when compiled as Big5, since the function
// emits the code's two bytes.
struct Record {
  std::int32_t position;
  std::uint16_t code;
  std::int16_t kind;
};

struct Expected {
  std::int16_t kind;
  std::string text;
  std::int32_t position;
  std::int32_t first;
  std::int32_t count;
};

// The byte goes through uint8_t so that one above 127 does not turn negative and widen to a wrong
// code.
std::vector<Record> Typed(std::int32_t from, const std::string& text, std::int16_t kind) {
  std::vector<Record> records;
  for (std::size_t i = 0; i < text.size(); ++i)
    records.push_back(
        {from + static_cast<std::int32_t>(i), static_cast<std::uint8_t>(text[i]), kind});
  return records;
}

TEST(BakChangeRunTest, RecordsGroupIntoRunsOfText) {
  constexpr std::uint16_t kJia = 0xA5D2;  // 甲
  constexpr std::uint16_t kYi = 0xA441;   // 乙
  struct Case {
    const char* name;
    std::vector<Record> records;
    std::vector<Expected> runs;
  };
  // One byte past kMaxText, so the last x has to start a second run.
  const std::string seventyOne(71, 'x');
  // Two bytes each: 35 characters fill the 70 bytes exactly, and the 36th would make 72.
  std::vector<Record> chinese36;
  for (int i = 0; i < 36; ++i) chinese36.push_back({i, kJia, 0});
  std::string jia35;
  for (int i = 0; i < 35; ++i) jia35 += "甲";
  // Positions may step by -1, 0 or 1 from the record before: 12, 11, 10 join with each character
  // put in front, 5, 5 join in order, and 1, 3 do not join.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"typed forwards, then elsewhere",
       {{10, 'a', 0}, {11, 'b', 0}, {12, 'c', 0}, {20, 'd', 0}},
       {{0, "abc", 10, 0, 3}, {0, "d", 20, 3, 1}}},
      {"deleted backwards reads in order",
       {{12, 'c', 1}, {11, 'b', 1}, {10, 'a', 1}},
       {{1, "abc", 10, 0, 3}}},
      {"deleted forwards at one place", {{5, 'a', 1}, {5, 'b', 1}}, {{1, "ab", 5, 0, 2}}},
      {"a change of kind starts a run",
       {{1, 'a', 0}, {2, 'b', 1}, {3, 'c', 2}, {4, 'd', 7}},
       {{0, "a", 1, 0, 1}, {1, "b", 2, 1, 1}, {2, "c", 3, 2, 1}, {7, "d", 4, 3, 1}}},
      {"a gap of two starts a run",
       {{1, 'a', 0}, {3, 'b', 0}},
       {{0, "a", 1, 0, 1}, {0, "b", 3, 1, 1}}},
      {"double-byte characters, lead byte first; 128 is one byte",
       {{0, kJia, 2}, {1, 'Q', 2}, {2, kYi, 2}, {3, 128, 2}},
       {{2, "甲Q乙\x80", 0, 0, 4}}},
      {"seventy bytes at most",
       Typed(0, seventyOne, 0),
       {{0, std::string(70, 'x'), 0, 0, 70}, {0, "x", 70, 70, 1}}},
      {"seventy bytes never split a character",
       chinese36,
       {{0, jia35, 0, 0, 35}, {0, "甲", 35, 35, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BakWordList words;
    for (const Record& r : c.records) ASSERT_TRUE(words.AddChange(r.position, r.code, r.kind));
    const std::vector<BakChangeRun> runs = GroupChangeRuns(words);
    // Stops here on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].kind, c.runs[i].kind) << i;
      EXPECT_EQ(runs[i].text, c.runs[i].text) << i;
      EXPECT_EQ(runs[i].position, c.runs[i].position) << i;
      EXPECT_EQ(runs[i].first, c.runs[i].first) << i;
      EXPECT_EQ(runs[i].count, c.runs[i].count) << i;
    }
  }
}

}  // namespace
