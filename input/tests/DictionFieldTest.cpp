// The operations on one dictionary: the three sorts with equal keys, the counters, look-up
// and the cut of names and texts.
#include "input/DictionField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/DictionWord.h"
#include "input/tests/DictionListing.h"

namespace {

using dictiontest::Listed;

struct Phrase {
  const char* text;
  std::int32_t count;
};

void Fill(DictionField& field, const std::vector<Phrase>& phrases) {
  for (const Phrase& phrase : phrases) {
    DictionWord* word = field.AppendWord(phrase.text);
    ASSERT_NE(word, nullptr);
    word->SetCount(phrase.count);
  }
}

TEST(DictionFieldTest, SortsKeepEqualKeysInTheirOrderAndMoveCountersAlong) {
  // Equal counters (b, d), equal lengths (a, c, e) and an equal text pair ("c" twice).
  const std::vector<Phrase> phrases = {{"bb", 5}, {"a", 1}, {"c", 9},
                                       {"dd", 5}, {"c", 2}, {"一", 7}};
  struct Case {
    int kind;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {DictionField::SORT_BY_COUNT, {"c:9", "一:7", "bb:5", "dd:5", "c:2", "a:1"}},
      {DictionField::SORT_BY_LENGTH, {"a:1", "c:9", "c:2", "bb:5", "dd:5", "一:7"}},
      // Unsigned byte order: a Big5 character after every ASCII text.
      {DictionField::SORT_BY_TEXT, {"a:1", "bb:5", "c:9", "c:2", "dd:5", "一:7"}},
      {3, {"bb:5", "a:1", "c:9", "dd:5", "c:2", "一:7"}},
      {-1, {"bb:5", "a:1", "c:9", "dd:5", "c:2", "一:7"}},
  };
  for (const Case& c : cases) {
    DictionField field("排序");
    Fill(field, phrases);
    field.Sort(c.kind);
    EXPECT_EQ(Listed(field), c.order) << "kind " << c.kind;
  }
}

TEST(DictionFieldTest, CountersHalveTowardZeroAndReset) {
  DictionField field;
  Fill(field, {{"a", 10000001}, {"b", 3}, {"c", -3}, {"d", 0}});
  field.HalveCounters();
  EXPECT_EQ(Listed(field), (std::vector<std::string>{"a:5000000", "b:1", "c:-1", "d:0"}));
  field.ResetCounters();
  EXPECT_EQ(Listed(field), (std::vector<std::string>{"a:0", "b:0", "c:0", "d:0"}));
}

TEST(DictionFieldTest, FindsTheFirstEqualTextOnly) {
  DictionField field;
  Fill(field, {{"請查照", 1}, {"請查照見復", 2}, {"請查照", 3}});
  ASSERT_NE(field.FindWord("請查照"), nullptr);
  EXPECT_EQ(field.FindWord("請查照")->GetCount(), 1);
  EXPECT_EQ(field.FindWord("請查"), nullptr);
  EXPECT_EQ(field.FindWord(""), nullptr);
  EXPECT_EQ(field.FindWord(nullptr), nullptr);
  DictionWord bare;
  EXPECT_EQ(bare.GetText(), nullptr);
  EXPECT_EQ(bare.GetCount(), 0);
}

}  // namespace
