// Tests of the fixed-capacity pointer array.
#include <gtest/gtest.h>

#include <vector>

#include "base/Error.h"
#include "base/ObjectArray.h"
#include "testsupport/NothrowFailure.h"

namespace {

// Checks an array of Object pointers whose room is set by Reserve alone: adding to a full array is
// refused instead of growing it. Refused calls must leave the items and their order as they were,
// which the tests see by comparing pointers. Counted adds one to an outside counter when
// destroyed, so the ownership test can tell who deleted what; that counter has to outlive the
// objects.
struct Counted : Object {
  explicit Counted(int* deathCounter) : deaths(deathCounter) {}
  ~Counted() override { ++*deaths; }
  int* deaths;
};

// Copies the pointers out in index order so that one comparison covers both count and order.
std::vector<Object*> Items(const ObjectArray& array) {
  std::vector<Object*> items;
  for (int i = 0; i < array.GetCount(); ++i) items.push_back(array.At(i));
  return items;
}

TEST(ObjectArrayTest, ReserveRules) {
  ObjectArray array;
  EXPECT_TRUE(array.Reserve(0));
  EXPECT_FALSE(array.Reserve(ObjectArray::kMaxCapacity + 1));
  EXPECT_TRUE(array.Reserve(ObjectArray::kMaxCapacity));
  EXPECT_EQ(array.GetCapacity(), ObjectArray::kMaxCapacity);
  Object a, b, c;
  // Reserve also lowers the capacity, here from the maximum to 3, as long as the items still fit.
  ASSERT_TRUE(array.Reserve(3));
  ASSERT_TRUE(array.Append(&a));
  ASSERT_TRUE(array.Append(&b));
  EXPECT_FALSE(array.Reserve(1));   // below the count
  EXPECT_FALSE(array.Reserve(-1));  // below the count
  EXPECT_TRUE(array.Reserve(2));    // shrinking to the count keeps the items
  EXPECT_EQ(Items(array), (std::vector<Object*>{&a, &b}));
  EXPECT_FALSE(array.Append(&c));
  {
    NothrowFailure failure;
    // A failed growth must keep the old storage: capacity 2 and both items are checked afterwards.
    EXPECT_FALSE(array.Reserve(10));
  }
  EXPECT_EQ(array.GetCapacity(), 2);
  EXPECT_EQ(Items(array), (std::vector<Object*>{&a, &b}));
}

TEST(ObjectArrayTest, ReserveFailurePostsNothing) {
  ClearError();
  ObjectArray array;
  {
    NothrowFailure failure;
    EXPECT_FALSE(array.Reserve(10));
  }
  // Reserve reports the failure by its result alone; posting an error is left to the caller.
  EXPECT_FALSE(HasError());
  ResetErrorSlot();
}

TEST(ObjectArrayTest, InsertAndRemoveShiftTheItems) {
  ObjectArray array;
  Object a, b, c, d;
  EXPECT_FALSE(array.Append(&a));  // no capacity yet
  ASSERT_TRUE(array.Reserve(4));
  EXPECT_TRUE(array.Append(&b));
  // An index out of range is clamped: -5 inserts at the front and 99 at the end, giving a, b, d
  // before c goes in at 2.
  EXPECT_TRUE(array.InsertAt(-5, &a));
  EXPECT_TRUE(array.InsertAt(99, &d));
  EXPECT_TRUE(array.InsertAt(2, &c));
  EXPECT_EQ(Items(array), (std::vector<Object*>{&a, &b, &c, &d}));
  EXPECT_FALSE(array.InsertAt(0, &a));  // full
  EXPECT_EQ(array.RemoveAt(1), &b);
  // Three items remain after the removal, so index 3 is already past the end.
  EXPECT_EQ(array.RemoveAt(3), nullptr);
  EXPECT_EQ(array.RemoveAt(-1), nullptr);
  EXPECT_EQ(Items(array), (std::vector<Object*>{&a, &c, &d}));
  EXPECT_EQ(array.At(3), nullptr);
  EXPECT_EQ(array.At(-1), nullptr);
  array.Clear();
  EXPECT_EQ(array.GetCount(), 0);
  EXPECT_EQ(array.GetCapacity(), 4);
}

TEST(ObjectArrayTest, MoveTailAppendsInOrderOrMovesNothing) {
  ObjectArray from, into;
  Object a, b, c, d, e;
  ASSERT_TRUE(from.Reserve(4));
  ASSERT_TRUE(into.Reserve(3));
  for (Object* item : {&a, &b, &c, &d}) ASSERT_TRUE(from.Append(item));
  ASSERT_TRUE(into.Append(&e));
  // The tail from 1 is b, c, d; with e in place that needs 1 + 3 = 4 slots of 3, so none of them
  // moves.
  EXPECT_FALSE(from.MoveTail(1, into));  // three do not fit after e
  EXPECT_FALSE(from.MoveTail(5, into));
  EXPECT_FALSE(from.MoveTail(-1, into));
  EXPECT_EQ(Items(from), (std::vector<Object*>{&a, &b, &c, &d}));
  EXPECT_EQ(Items(into), (std::vector<Object*>{&e}));
  EXPECT_TRUE(from.MoveTail(2, into));
  EXPECT_EQ(Items(from), (std::vector<Object*>{&a, &b}));
  EXPECT_EQ(Items(into), (std::vector<Object*>{&e, &c, &d}));
  // An index equal to the count is valid and names an empty tail, so this succeeds even though the
  // target is full.
  EXPECT_TRUE(from.MoveTail(2, into));  // nothing from the end on
  EXPECT_EQ(Items(from), (std::vector<Object*>{&a, &b}));
}

TEST(ObjectArrayTest, OwnershipRules) {
  int deaths = 0;
  {
    ObjectArray borrowing(false);
    ASSERT_TRUE(borrowing.Reserve(3));
    // Declared after the array and so destroyed before it; the array must not touch the pointer it
    // still holds.
    Counted kept(&deaths);
    ASSERT_TRUE(borrowing.Append(&kept));
  }                      // the borrowing array leaves its items alone
  EXPECT_EQ(deaths, 1);  // kept, as a local
  deaths = 0;
  {
    ObjectArray owning(true);
    ASSERT_TRUE(owning.Reserve(3));
    ASSERT_TRUE(owning.Append(new Counted(&deaths)));
    // A null takes a slot like any item, and DeleteAll has to pass over it: two deaths, not three.
    ASSERT_TRUE(owning.Append(nullptr));
    ASSERT_TRUE(owning.Append(new Counted(&deaths)));
    owning.DeleteAll();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(owning.GetCount(), 0);
    // DeleteAll keeps the capacity, so this fits without a new Reserve. The array's destructor
    // then deletes it, the third death.
    EXPECT_TRUE(owning.Append(new Counted(&deaths)));
  }
  EXPECT_EQ(deaths, 3);
}

}  // namespace
