// Tests of the linked lists: order, cursor bookkeeping, ownership and out-of-memory inserts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

#include "base/DoubleLinkList.h"
#include "base/Error.h"
#include "base/LinkList.h"
#include "testsupport/NothrowFailure.h"

namespace {

struct Item : Object {
  explicit Item(int* deathCounter = nullptr) : deaths(deathCounter) {}
  ~Item() override {
    if (deaths != nullptr) ++*deaths;
  }
  int* deaths;
};

// Opens the cursor for inspection.
template <class List>
struct Peer : List {
  using List::List;
  std::int32_t CursorIndex() const { return this->cursorIndex; }
  Object* CursorObject() const {
    return this->cursorNode != nullptr ? this->cursorNode->object : nullptr;
  }
  std::vector<Object*> Objects() const {
    std::vector<Object*> objects;
    for (ListNode* node = this->GetHead(); node != nullptr; node = node->next)
      objects.push_back(node->object);
    return objects;
  }
};

template <class List>
class ListTest : public ::testing::Test {
 protected:
  static constexpr bool kDouble = std::is_same_v<List, DoubleLinkList>;

  Item* NewItem() { return items.emplace_back(std::make_unique<Item>()).get(); }

  Peer<List> list{false};
  std::vector<std::unique_ptr<Item>> items;
};

using ListTypes = ::testing::Types<LinkList, DoubleLinkList>;
TYPED_TEST_SUITE(ListTest, ListTypes);

TYPED_TEST(ListTest, EmptyListAnswersNull) {
  auto& list = this->list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(list.At(0), nullptr);
  EXPECT_EQ(list.At(-1), nullptr);
  EXPECT_EQ(list.IndexOf(nullptr), -1);
  EXPECT_EQ(list.GetHead(), nullptr);
  EXPECT_EQ(list.GetTail(), nullptr);
  list.Remove(this->NewItem());  // absent: nothing happens
  EXPECT_EQ(list.GetCount(), 0);
}

TYPED_TEST(ListTest, InsertsPlaceObjectsAndRefuseNullOrAbsentPredecessor) {
  auto& list = this->list;
  Item* a = this->NewItem();
  Item* b = this->NewItem();
  Item* c = this->NewItem();
  Item* d = this->NewItem();
  EXPECT_TRUE(list.Append(b));
  EXPECT_TRUE(list.InsertFirst(a));
  EXPECT_TRUE(list.InsertAfter(b, d));
  EXPECT_TRUE(list.InsertAfter(b, c));
  EXPECT_EQ(list.Objects(), (std::vector<Object*>{a, b, c, d}));
  EXPECT_EQ(list.GetTail()->object, d);

  Item* stranger = this->NewItem();
  EXPECT_FALSE(list.InsertAfter(stranger, this->NewItem()));
  EXPECT_FALSE(list.InsertFirst(nullptr));
  EXPECT_FALSE(list.Append(nullptr));
  EXPECT_FALSE(list.InsertAfter(a, nullptr));
  EXPECT_EQ(list.GetCount(), 4);

  Item* front = this->NewItem();
  EXPECT_TRUE(list.InsertAfter(nullptr, front));
  EXPECT_EQ(list.First(), front);
  EXPECT_EQ(list.At(-1), nullptr);
  EXPECT_EQ(list.At(5), nullptr);
}

TYPED_TEST(ListTest, IterationVisitsEveryObjectOnce) {
  auto& list = this->list;
  std::vector<Object*> expected;
  for (int i = 0; i < 5; ++i) {
    expected.push_back(this->NewItem());
    ASSERT_TRUE(list.Append(expected.back()));
  }
  std::vector<Object*> seen;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) seen.push_back(o);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(list.Next(this->NewItem()), nullptr);
  EXPECT_EQ(list.Last(), expected.back());
  EXPECT_EQ(list.CursorIndex(), 4);
}

TYPED_TEST(ListTest, RemovingTheCursorObjectMovesTheCursorOn) {
  auto& list = this->list;
  Item* a = this->NewItem();
  Item* b = this->NewItem();
  Item* c = this->NewItem();
  ASSERT_TRUE(list.Append(a));
  ASSERT_TRUE(list.Append(b));
  ASSERT_TRUE(list.Append(c));
  ASSERT_EQ(list.First(), a);
  list.Remove(a);
  EXPECT_EQ(list.CursorObject(), b);
  EXPECT_EQ(list.CursorIndex(), 0);
  ASSERT_EQ(list.Last(), c);
  list.Remove(c);  // the last object: the cursor falls back to the new tail
  EXPECT_EQ(list.CursorObject(), b);
  EXPECT_EQ(list.CursorIndex(), 0);
  list.Remove(b);
  EXPECT_EQ(list.CursorObject(), nullptr);
  EXPECT_EQ(list.CursorIndex(), -1);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetTail(), nullptr);
}

// Deleting by a predicate in one pass: first, inner, cursor and last objects go, the rest
// keep their order, and the list stays whole for appends, indexes and the cursor.
TEST(LinkListTest, DeleteIfKeepsTheRestInOrder) {
  struct Case {
    const char* name;
    std::vector<bool> doomed;
  };
  for (const Case& c : {Case{"none", {false, false, false, false, false}},
                        Case{"all", {true, true, true, true, true}},
                        Case{"first and last", {true, false, false, false, true}},
                        Case{"every other", {false, true, false, true, false}},
                        Case{"all but the last", {true, true, true, true, false}}}) {
    SCOPED_TRACE(c.name);
    int deaths = 0;
    Peer<LinkList> list{false};
    std::vector<Object*> made;
    std::vector<Object*> kept;
    std::vector<std::unique_ptr<Item>> survivors;
    for (bool doomed : c.doomed) {
      auto* item = new Item(&deaths);
      made.push_back(item);
      ASSERT_TRUE(list.Append(item));
      if (!doomed) {
        kept.push_back(item);
        survivors.emplace_back(item);
      }
    }
    ASSERT_EQ(list.At(2), made[2]);  // the cursor on an inner object
    list.DeleteIf([&](Object* o) {
      const auto at = std::find(made.begin(), made.end(), o) - made.begin();
      return c.doomed[static_cast<std::size_t>(at)];
    });
    EXPECT_EQ(list.Objects(), kept);
    EXPECT_EQ(list.GetCount(), static_cast<std::int32_t>(kept.size()));
    EXPECT_EQ(deaths, static_cast<int>(c.doomed.size() - kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(list.IndexOf(kept[i]), static_cast<std::int32_t>(i));
      EXPECT_EQ(list.At(static_cast<std::int32_t>(i)), kept[i]);
    }
    Item last;
    ASSERT_TRUE(list.Append(&last));
    EXPECT_EQ(list.Last(), &last);
    EXPECT_EQ(list.GetCount(), static_cast<std::int32_t>(kept.size() + 1));
    list.Clear();
  }
}

// The doubly linked list unlinks in place; the singly linked one starts its search from the
// head and leaves the cursor there.
TEST(DoubleLinkListTest, RemovingAnInnerCursorObjectKeepsItsIndex) {
  Peer<DoubleLinkList> list(true);
  Object* a = new Item;
  Object* b = new Item;
  Object* c = new Item;
  ASSERT_TRUE(list.Append(a));
  ASSERT_TRUE(list.Append(b));
  ASSERT_TRUE(list.Append(c));
  ASSERT_EQ(list.At(1), b);
  list.Delete(b);
  EXPECT_EQ(list.CursorObject(), c);
  EXPECT_EQ(list.CursorIndex(), 1);
  EXPECT_EQ(list.At(0), a);
}

// Random operations checked against a vector after every step, including the invariant that
// a set cursor index is the true position of the cursor node.
TYPED_TEST(ListTest, AgreesWithAVectorUnderRandomOperations) {
  auto& list = this->list;
  std::vector<Object*> model;
  std::mt19937 random(12345);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto position = [&](Object* o) {
    for (std::size_t i = 0; i < model.size(); ++i)
      if (model[i] == o) return static_cast<int>(i);
    return -1;
  };
  for (int step = 0; step < 3000; ++step) {
    const int n = static_cast<int>(model.size());
    Object* some = n > 0 ? model[pick(n)] : nullptr;
    switch (pick(n < 3 ? 3 : 9)) {
      case 0: {
        Item* item = this->NewItem();
        ASSERT_TRUE(list.Append(item));
        model.push_back(item);
        break;
      }
      case 1: {
        Item* item = this->NewItem();
        ASSERT_TRUE(list.InsertFirst(item));
        model.insert(model.begin(), item);
        break;
      }
      case 2: {
        Item* item = this->NewItem();
        ASSERT_TRUE(list.InsertAfter(some, item));
        model.insert(some == nullptr ? model.begin() : model.begin() + position(some) + 1, item);
        break;
      }
      case 3:
      case 4:
        list.Remove(some);
        model.erase(model.begin() + position(some));
        break;
      case 5: {
        const int index = pick(n + 2) - 1;
        ASSERT_EQ(list.At(index), index >= 0 && index < n ? model[index] : nullptr);
        break;
      }
      case 6:
        ASSERT_EQ(list.IndexOf(some), position(some));
        break;
      case 7: {
        const int p = position(some);
        ASSERT_EQ(list.Next(some), p + 1 < n ? model[p + 1] : nullptr);
        break;
      }
      case 8:
        if constexpr (ListTest<TypeParam>::kDouble) {
          const int p = position(some);
          ASSERT_EQ(list.Previous(some), p > 0 ? model[p - 1] : nullptr);
        } else {
          ASSERT_EQ(list.First(), model.front());
        }
        break;
    }
    ASSERT_EQ(list.GetCount(), static_cast<std::int32_t>(model.size())) << "step " << step;
    ASSERT_EQ(list.Objects(), model) << "step " << step;
    ASSERT_EQ(list.GetTail() == nullptr ? nullptr : list.GetTail()->object,
              model.empty() ? nullptr : model.back());
    if (list.CursorIndex() != -1) {
      ASSERT_LT(list.CursorIndex(), list.GetCount()) << "step " << step;
      ASSERT_EQ(list.CursorObject(), model[list.CursorIndex()]) << "step " << step;
    }
  }
}

TYPED_TEST(ListTest, OutOfMemoryLeavesTheListAndPostsError1) {
  auto& list = this->list;
  Item* a = this->NewItem();
  ASSERT_TRUE(list.Append(a));
  ClearError();
  {
    NothrowFailure failure;
    EXPECT_FALSE(list.Append(this->NewItem()));
    EXPECT_FALSE(list.InsertFirst(this->NewItem()));
    EXPECT_FALSE(list.InsertAfter(a, this->NewItem()));
  }
  EXPECT_EQ(list.Objects(), std::vector<Object*>{a});
  EXPECT_STREQ(GetErrorText(), "記憶體不夠");
  ResetErrorSlot();
}

TYPED_TEST(ListTest, OwnershipRules) {
  int deaths = 0;
  {
    TypeParam borrowing(false);
    ASSERT_TRUE(borrowing.Append(new Item(&deaths)));
    ASSERT_TRUE(borrowing.Append(new Item(&deaths)));
    Item survivor(&deaths);
    ASSERT_TRUE(borrowing.Append(&survivor));
    borrowing.Remove(&survivor);  // unlinked, not destroyed
    EXPECT_EQ(deaths, 0);
    borrowing.DeleteAt(5);  // out of range: nothing
    borrowing.DeleteAt(1);
    EXPECT_EQ(deaths, 1);
    borrowing.Delete(new Item(&deaths));  // a non-member is destroyed too
    EXPECT_EQ(deaths, 2);
    borrowing.DeleteAll();  // destroys even though the list does not own
    EXPECT_EQ(deaths, 3);
    EXPECT_TRUE(borrowing.IsEmpty());
    Item kept(&deaths);
    ASSERT_TRUE(borrowing.Append(&kept));
    borrowing.Clear();
    EXPECT_EQ(borrowing.GetCount(), 0);
    EXPECT_EQ(borrowing.First(), nullptr);
    ASSERT_TRUE(borrowing.Append(&kept));
  }  // the borrowing destructor destroys only its nodes; kept and survivor die as locals
  EXPECT_EQ(deaths, 5);
  deaths = 0;
  {
    TypeParam owning(true);
    ASSERT_TRUE(owning.Append(new Item(&deaths)));
    ASSERT_TRUE(owning.Append(new Item(&deaths)));
  }
  EXPECT_EQ(deaths, 2);
}

TEST(DoubleLinkListTest, PreviousUndoesNext) {
  DoubleLinkList list(true);
  Object* a = new Item;
  Object* b = new Item;
  Object* c = new Item;
  ASSERT_TRUE(list.Append(a));
  ASSERT_TRUE(list.Append(b));
  ASSERT_TRUE(list.Append(c));
  EXPECT_EQ(list.Next(b), c);
  EXPECT_EQ(list.Previous(c), b);
  EXPECT_EQ(list.Previous(b), a);
  EXPECT_EQ(list.Previous(a), nullptr);
  EXPECT_EQ(list.Previous(nullptr), nullptr);
  // Walking backwards from the end, then forwards again.
  EXPECT_EQ(list.At(2), c);
  EXPECT_EQ(list.At(1), b);
  EXPECT_EQ(list.At(0), a);
  EXPECT_EQ(list.IndexOf(b), 1);
}

}  // namespace
