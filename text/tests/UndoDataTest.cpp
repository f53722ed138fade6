// The undo record: values read back in push order per kind, ownership of the objects, and
// the broken state after a memory failure.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "testsupport/NothrowFailure.h"
#include "text/UndoData.h"
#include "text/tests/UndoTestSupport.h"

namespace {

TEST(UndoDataTest, ValuesComeBackInPushOrderPerKindThenZeroOrNull) {
  Tracked::Alive().clear();
  UndoData record(1901, 7);
  EXPECT_EQ(record.GetAction(), 1901u);
  EXPECT_EQ(record.GetParam(), 7u);
  EXPECT_FALSE(record.IsBroken());
  char text[] = "注意";
  // The kinds interleave in the pushes; each kind reads back in its own order. More than a
  // handful of each so the arrays must grow.
  for (int i = 0; i < 9; ++i) {
    record.AddInt(i - 4).AddObject(new Tracked(i));
    EXPECT_TRUE(record.PushString(i % 3 == 0 ? text : std::to_string(i).c_str()));
  }
  EXPECT_TRUE(record.PushString(nullptr));
  text[0] = 'x';  // the record holds a copy
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(record.NextInt(), i - 4);
    EXPECT_STREQ(record.NextString(), i % 3 == 0 ? "注意" : std::to_string(i).c_str());
    EXPECT_EQ(IdOf(record.NextObject()), i);
  }
  EXPECT_EQ(record.NextString(), nullptr);  // the pushed null
  EXPECT_EQ(record.NextInt(), 0);
  EXPECT_EQ(record.NextString(), nullptr);
  EXPECT_EQ(record.NextObject(), nullptr);
  EXPECT_EQ(record.TakeObject(), nullptr);
  EXPECT_EQ(Tracked::Alive().size(), 9u);  // reading leaves the objects with the record
}

TEST(UndoDataTest, TakenObjectsLeaveTheRecordAndTheRestDieWithIt) {
  Tracked::Alive().clear();
  Tracked* taken = nullptr;
  {
    UndoData record(1, 0);
    record.AddObject(new Tracked(1)).AddObject(new Tracked(2)).AddObject(new Tracked(3));
    EXPECT_EQ(IdOf(record.NextObject()), 1);
    taken = static_cast<Tracked*>(record.TakeObject());
    EXPECT_EQ(IdOf(taken), 2);
  }
  EXPECT_EQ(Tracked::Alive(), (std::set<int>{2}));
  delete taken;

  UndoData record(1, 0);
  record.AddInt(5).AddString("a").AddObject(new Tracked(4));
  record.Clear();
  EXPECT_TRUE(Tracked::Alive().empty());
  EXPECT_FALSE(record.IsBroken());
  EXPECT_EQ(record.NextInt(), 0);
  EXPECT_EQ(record.NextString(), nullptr);
  record.AddInt(6);  // a cleared record records anew
  EXPECT_EQ(record.NextInt(), 6);
}

// A push that cannot allocate empties the record, marks it broken and deletes a given object;
// a broken record takes nothing more, since it can no longer reverse its command anyway.
TEST(UndoDataTest, AFailedPushBreaksTheRecord) {
  struct Case {
    const char* name;
    bool (*push)(UndoData&);
  };
  const Case cases[] = {
      {"int", [](UndoData& r) { return r.PushInt(9); }},
      {"string", [](UndoData& r) { return r.PushString("text"); }},
      {"object",
       [](UndoData& r) {
         static int next = 100;
         return r.PushObject(new Tracked(next++));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tracked::Alive().clear();
    UndoData record(3, 4);
    record.AddInt(1).AddString("kept").AddObject(new Tracked(1));
    Tracked* given = new Tracked(2);
    {
      NothrowFailure failure;
      // Fill to the point where the array must grow, then the push fails.
      bool pushed = true;
      for (int i = 0; i < 64 && pushed; ++i) pushed = c.push(record);
      EXPECT_FALSE(pushed);
    }
    EXPECT_TRUE(record.IsBroken());
    EXPECT_EQ(Tracked::Alive(), (std::set<int>{2}));
    EXPECT_EQ(record.NextInt(), 0);
    EXPECT_EQ(record.NextString(), nullptr);
    EXPECT_EQ(record.NextObject(), nullptr);
    EXPECT_FALSE(record.PushObject(given));
    EXPECT_FALSE(record.PushInt(1));
    EXPECT_TRUE(Tracked::Alive().empty());
    EXPECT_EQ(record.GetAction(), 3u);
  }
}

}  // namespace
