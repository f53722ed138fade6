// Tests of the owning list of texts and its add modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/ListString.h"
#include "base/StringList.h"
#include "testsupport/Big5Print.h"
#include "testsupport/NothrowFailure.h"

namespace {

std::vector<Big5> Texts(StringList& list) {
  std::vector<Big5> texts;
  for (int i = 0; i < list.GetCount(); ++i) texts.emplace_back(list.GetAt(i));
  return texts;
}

TEST(ListStringTest, NullReadsAsEmpty) {
  ListString string(nullptr);
  EXPECT_STREQ(string.GetText(), "");
  EXPECT_TRUE(string.SetText("公文"));
  EXPECT_EQ(Big5(string.GetText()), Big5("公文"));
  EXPECT_TRUE(string.SetText(nullptr));
  EXPECT_STREQ(string.GetText(), "");
}

TEST(StringListTest, AddModes) {
  StringList append;
  for (const char* text : {"b", "a", "c"}) ASSERT_TRUE(append.Add(text));
  EXPECT_EQ(Texts(append), (std::vector<Big5>{"b", "a", "c"}));

  StringList front;
  front.SetAddMode(StringList::ADD_FRONT);
  for (const char* text : {"b", "a", "c"}) ASSERT_TRUE(front.Add(text));
  EXPECT_EQ(Texts(front), (std::vector<Big5>{"c", "a", "b"}));
  EXPECT_FALSE(front.Add(nullptr));
  EXPECT_EQ(front.GetCount(), 3);
}

TEST(StringListTest, SortedAddKeepsEqualTextsInArrivalOrder) {
  StringList list;
  list.SetAddMode(StringList::ADD_SORTED);
  ASSERT_TRUE(list.Add("b"));
  Object* firstB = list.At(0);
  for (const char* text : {"a", "b", "c"}) ASSERT_TRUE(list.Add(text));
  EXPECT_EQ(Texts(list), (std::vector<Big5>{"a", "b", "b", "c"}));
  EXPECT_EQ(list.At(1), firstB);
}

// Big5 texts sort after ASCII and among themselves by their unsigned bytes.
TEST(StringListTest, SortedAddUsesUnsignedByteOrder) {
  StringList list;
  list.SetAddMode(StringList::ADD_SORTED);
  for (const char* text : {"中文", "Zed", "", "一", "abc", "ab", "中"}) ASSERT_TRUE(list.Add(text));
  EXPECT_EQ(Texts(list), (std::vector<Big5>{"", "Zed", "ab", "abc", "一", "中", "中文"}));
}

TEST(StringListTest, IndexGetSetAndDelete) {
  StringList list;
  for (const char* text : {"Alpha", "beta", "alpha", "beta"}) ASSERT_TRUE(list.Add(text));
  EXPECT_EQ(list.IndexOf("alpha"), 2);  // case-sensitive
  EXPECT_EQ(list.IndexOf("beta"), 1);   // the first equal one
  EXPECT_EQ(list.IndexOf("gamma"), -1);
  EXPECT_EQ(list.IndexOf(static_cast<const char*>(nullptr)), -1);
  EXPECT_EQ(list.GetAt(-1), nullptr);
  EXPECT_EQ(list.GetAt(4), nullptr);
  EXPECT_TRUE(list.SetAt(0, "公文"));
  EXPECT_FALSE(list.SetAt(4, "x"));
  list.DeleteAt(1);
  EXPECT_EQ(Texts(list), (std::vector<Big5>{"公文", "alpha", "beta"}));
}

TEST(StringListTest, AddAllCopiesInOrderEvenFromItself) {
  StringList source;
  for (const char* text : {"b", "a"}) ASSERT_TRUE(source.Add(text));
  StringList target;
  target.SetAddMode(StringList::ADD_FRONT);
  target.AddAll(source);
  EXPECT_EQ(Texts(target), (std::vector<Big5>{"a", "b"}));
  source.AddAll(source);
  EXPECT_EQ(Texts(source), (std::vector<Big5>{"b", "a", "b", "a"}));
}

TEST(StringListTest, OutOfMemoryAddsNothingAndPostsError1) {
  ClearError();
  StringList list;
  list.SetAddMode(StringList::ADD_SORTED);
  ASSERT_TRUE(list.Add("a"));
  for (int allowed : {0, 1}) {  // no string at all / a string but no node for it
    NothrowFailure failure(allowed);
    EXPECT_FALSE(list.Add("b"));
  }
  EXPECT_EQ(Texts(list), std::vector<Big5>{"a"});
  EXPECT_STREQ(GetErrorText(), "記憶體不夠");
  ResetErrorSlot();
}

TEST(StringListTest, SwapContentsExchangesWholeListsWithoutAllocating) {
  StringList kept;
  StringList built;
  ASSERT_TRUE(kept.Add("甲") && kept.Add("乙"));
  ASSERT_TRUE(built.Add("丙"));
  ASSERT_STREQ(kept.GetAt(1), "乙");  // the cursor stands on the last entry
  {
    NothrowFailure failing;
    kept.SwapContents(built);
  }
  EXPECT_EQ(Texts(kept), (std::vector<Big5>{Big5("丙")}));
  EXPECT_EQ(Texts(built), (std::vector<Big5>{Big5("甲"), Big5("乙")}));
  ASSERT_TRUE(kept.Add("丁"));
  EXPECT_EQ(Texts(kept), (std::vector<Big5>{Big5("丙"), Big5("丁")}));
}

}  // namespace
