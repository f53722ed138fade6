// The undo stack: levels, broken and cancelled records, redo, and a model of records and a
// redo slot driven by random command sequences.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "testsupport/NothrowFailure.h"
#include "text/UndoData.h"
#include "text/UndoList.h"
#include "text/tests/UndoTestSupport.h"

namespace {

// Lists the actions newest first, since index 0 of the list is the top record.
std::vector<std::uint32_t> Actions(UndoList& list) {
  std::vector<std::uint32_t> actions;
  for (std::int32_t i = 0; i < list.GetCount(); ++i)
    actions.push_back(static_cast<UndoData*>(list.At(i))->GetAction());
  return actions;
}

// Pops the top record and returns its ints (empty when there was none).
std::vector<int> PopInts(UndoList& list, int count) {
  // The popped record belongs to the caller and is deleted below. The null snapshot also leaves
  // the redo slot empty.
  UndoData* record = list.PopUndo(nullptr);
  std::vector<int> ints;
  if (record == nullptr) return ints;
  // A record gives 0 once its ints run out, so asking for one more than expected shows that
  // nothing extra was recorded.
  for (int i = 0; i < count; ++i) ints.push_back(record->NextInt());
  delete record;
  return ints;
}

TEST(UndoListTest, LevelsKeepTheNewestRecords) {
  // An unset setLevels leaves the limit alone; kept lists the surviving actions newest first.
  struct Case {
    const char* name;
    int levels;
    int begins;
    std::optional<int> setLevels;
    std::vector<std::uint32_t> kept;
  };
  // For example, with 3 levels the actions 1 to 4 leave 4, 3, 2, as each new record goes on top
  // and the excess falls off the bottom.
  const Case cases[] = {
      {"within the limit", 3, 2, {}, {2, 1}},
      {"a fourth record drops the oldest", 3, 4, {}, {4, 3, 2}},
      {"lowering the limit keeps the newest", 3, 3, 1, {3}},
      {"raising the limit keeps all", 2, 2, 5, {2, 1}},
      {"no levels record nothing", 0, 2, {}, {}},
      {"negative limits count as none", 3, 2, -4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UndoList list(c.levels);
    // Begin reports whether a record was opened, which needs at least one level.
    for (int i = 1; i <= c.begins; ++i) EXPECT_EQ(list.Begin(i, 0), c.levels > 0);
    if (c.setLevels) {
      list.SetLevels(*c.setLevels);
      EXPECT_EQ(list.GetLevels(), *c.setLevels < 0 ? 0 : *c.setLevels);
    }
    EXPECT_EQ(Actions(list), c.kept);
    EXPECT_EQ(list.CanUndo(), !c.kept.empty());
    EXPECT_EQ(list.GetUndoAction(), c.kept.empty() ? -1 : static_cast<int>(c.kept.front()));
    // After a Begin refused for want of levels, adds store nothing and keep the object.
    Tracked::Alive().clear();
    // This object lives on the stack, so no record may still hold it when the record is deleted. A
    // refused add leaves it with the caller; an accepted one is undone by TakeObject below before
    // top is deleted.
    Tracked kept(1);
    list.AddInt(5);
    EXPECT_EQ(list.AddObject(&kept), !c.kept.empty());
    if (!c.kept.empty()) {
      UndoData* top = list.PopUndo(nullptr);
      EXPECT_EQ(top->NextInt(), 5);
      EXPECT_EQ(top->TakeObject(), &kept);
      delete top;
    }
  }
}

TEST(UndoListTest, CancelledAndBrokenRecordsStopTheCommandsRecording) {
  struct Case {
    const char* name;
    void (*spoil)(UndoList&);
  };
  const Case cases[] = {
      {"cancelled", [](UndoList& list) { list.Cancel(); }},
      {"broken by a failed push",
       [](UndoList& list) {
         // Allocation fails only until the end of this lambda, so the adds after it could succeed
         // and it is the list that must turn them away.
         NothrowFailure failure;
         list.AddString("copy that cannot be made");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tracked::Alive().clear();
    UndoList list(5);
    ASSERT_TRUE(list.Begin(1, 0));
    list.AddInt(10);
    ASSERT_TRUE(list.Begin(2, 0));
    list.AddInt(20);
    c.spoil(list);
    // Only the record of the spoilt command is gone; the one below it stays.
    EXPECT_EQ(Actions(list), (std::vector<std::uint32_t>{1}));
    // The rest of the spoilt command goes nowhere, least of all into the record below.
    list.AddInt(21);
    list.AddString("x");
    // A stack object is fine here because the add is refused and the list never owns it.
    Tracked object(1);
    EXPECT_FALSE(list.AddObject(&object));
    list.Cancel();  // a second cancel must not take the earlier command's record
    EXPECT_EQ(Actions(list), (std::vector<std::uint32_t>{1}));
    // The next command records normally.
    ASSERT_TRUE(list.Begin(3, 0));
    list.AddInt(30);
    list.AddInt(31);
    EXPECT_EQ(PopInts(list, 3), (std::vector<int>{30, 31, 0}));
    // The single 10 followed by 0 shows that the stray 21 did not slip into the older record.
    EXPECT_EQ(PopInts(list, 2), (std::vector<int>{10, 0}));
    EXPECT_FALSE(list.CanUndo());
  }
}

// Unlike an add refused while nothing records, the add that breaks the record still returns true:
// the list has taken the object and deletes it, so the caller must not.
TEST(UndoListTest, AnObjectAddedWhenThePushFailsIsDeleted) {
  Tracked::Alive().clear();
  UndoList list(5);
  ASSERT_TRUE(list.Begin(1, 0));
  int added = 0;
  {
    NothrowFailure failure;
    // Adds succeed until the record's object array must grow.
    while (added < 64 && list.GetCount() == 1) EXPECT_TRUE(list.AddObject(new Tracked(added++)));
  }
  // The broken record removes itself from the list, which is what ends the loop; had the bound of
  // 64 ended it, the count would still be 1.
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(Tracked::Alive().empty());
  EXPECT_FALSE(list.CanUndo());
}

TEST(UndoListTest, RedoObjectFollowsUndoAndRedo) {
  Tracked::Alive().clear();
  UndoList list(3);
  // Undo with nothing recorded still keeps the snapshot.
  EXPECT_EQ(list.PopUndo(new Tracked(1)), nullptr);
  EXPECT_TRUE(list.CanRedo());

  // The snapshot is deleted here too, not just forgotten: the redo slot owns its object.
  ASSERT_TRUE(list.Begin(1, 0));  // a new command drops the pending redo
  EXPECT_FALSE(list.CanRedo());
  ASSERT_TRUE(list.Begin(2, 0));
  UndoData* record = list.PopUndo(new Tracked(2));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetAction(), 2u);
  delete record;
  // This pops record 1. Snapshot 2 must be deleted when 3 takes its slot, so 3 is the only object
  // left alive.
  delete list.PopUndo(new Tracked(3));  // the later snapshot replaces the earlier one
  EXPECT_EQ(Tracked::Alive(), (std::set<int>{3}));

  ASSERT_TRUE(list.Begin(4, 0));
  list.SetRedo(new Tracked(5));
  // TakeRedo hands the object to the caller and empties the slot, so it can be given back by
  // SetRedo below without having two owners.
  Object* redo = list.TakeRedo();
  EXPECT_EQ(IdOf(redo), 5);
  EXPECT_FALSE(list.CanUndo());  // after a redo nothing is left to undo
  EXPECT_FALSE(list.CanRedo());
  EXPECT_EQ(list.TakeRedo(), nullptr);
  list.SetRedo(redo);  // the copy back failed: the snapshot waits again
  EXPECT_TRUE(list.CanRedo());

  list.ClearRedo();
  EXPECT_TRUE(Tracked::Alive().empty());
  list.SetRedo(new Tracked(6));
  // The limit is 3 already; even setting the same value drops the redo object.
  list.SetLevels(3);  // changing the levels drops the redo object
  EXPECT_TRUE(Tracked::Alive().empty());
  list.SetRedo(new Tracked(7));
  ASSERT_TRUE(list.Begin(8, 0));
  list.AddObject(new Tracked(8));
  // Frees the object in the record and the one in the redo slot.
  list.ClearAll();
  EXPECT_TRUE(Tracked::Alive().empty());
  EXPECT_FALSE(list.CanUndo());
  {
    UndoList owner(2);
    owner.SetRedo(new Tracked(9));
    ASSERT_TRUE(owner.Begin(1, 0));
    owner.AddObject(new Tracked(10));
  }
  EXPECT_TRUE(Tracked::Alive().empty());  // the list owns both
}

// Push takes ownership whatever it returns: a record that is refused is deleted with its objects,
// so the caller must not use or delete it afterwards.
TEST(UndoListTest, PushRefusesAndDeletesUnfitRecords) {
  Tracked::Alive().clear();
  UndoList list(2);
  EXPECT_FALSE(list.Push(nullptr));
  UndoData* broken = new UndoData(1, 0);
  broken->AddObject(new Tracked(1));
  broken->MarkBroken();
  EXPECT_FALSE(list.Push(broken));  // deleted, not leaked (the sanitizer build checks)
  UndoData* good = new UndoData(2, 0);
  good->AddObject(new Tracked(2));
  EXPECT_TRUE(list.Push(good));
  EXPECT_EQ(Actions(list), (std::vector<std::uint32_t>{2}));
  // A list without levels has no room for any record, not even a sound one.
  UndoList none(0);
  UndoData* refused = new UndoData(3, 0);
  refused->AddObject(new Tracked(3));
  EXPECT_FALSE(none.Push(refused));
  // Objects 1 and 3 died with their refused records; 2 lives on in the accepted one.
  EXPECT_EQ(Tracked::Alive(), (std::set<int>{2}));
}

// ---- The model: a deque of records (newest first), a redo slot, the recording state.

struct ModelRecord {
  // Mirrors one undo record; objects are noted by id only, so the model never owns or touches
  // them.
  std::uint32_t action = 0;
  std::uint32_t param = 0;
  std::vector<int> ints;
  std::vector<std::string> strings;
  std::vector<int> objects;
};

// The front of the deque is the top of the stack.
struct Model {
  std::deque<ModelRecord> records;
  // The id of the object in the redo slot; -1 means empty, matching what IdOf gives for null.
  int redo = -1;
  // Set once the current command may record no more: after a cancel, a failed push or a Begin
  // refused for want of levels.
  bool closed = false;
  int levels = 0;

  // Adds need both an open command and a record to go into.
  bool Recording() const { return !closed && !records.empty(); }
  // Drops from the back, where the oldest records are. The limit must not be negative here, or the
  // loop would go on popping an empty deque.
  void Trim() {
    while (static_cast<int>(records.size()) > levels) records.pop_back();
  }
  // The ids that should exist at this moment. Comparing them with the live objects catches both a
  // leak and an object deleted too early.
  std::set<int> Alive() const {
    std::set<int> alive;
    for (const ModelRecord& record : records)
      alive.insert(record.objects.begin(), record.objects.end());
    if (redo >= 0) alive.insert(redo);
    return alive;
  }
};

// Reads the whole record and compares it with the model's, one read past the end of each kind.
void ExpectSameRecord(UndoData* record, const ModelRecord& expected) {
  // This leaves only the helper, not the test; the callers then delete a null pointer, which does
  // nothing.
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetAction(), expected.action);
  EXPECT_EQ(record->GetParam(), expected.param);
  for (int value : expected.ints) EXPECT_EQ(record->NextInt(), value);
  for (const std::string& text : expected.strings) EXPECT_STREQ(record->NextString(), text.c_str());
  for (int id : expected.objects) EXPECT_EQ(IdOf(record->NextObject()), id);
  // One read past the end of each kind must give zero or null, so a record holding more than the
  // model fails.
  EXPECT_EQ(record->NextInt(), 0);
  EXPECT_EQ(record->NextString(), nullptr);
  EXPECT_EQ(record->NextObject(), nullptr);
}

TEST(UndoListTest, MatchesAModelUnderRandomCommands) {
  // Fixed seeds make a failure repeatable; the traces name the seed, the step and the command.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Tracked::Alive().clear();
    std::mt19937 random(seed);
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    Model model;
    // From 0 to 4 levels, so some runs start with a list that cannot record.
    model.levels = pick(5);
    UndoList list(model.levels);
    int nextId = 0;
    for (int step = 0; step < 300; ++step) {
      const int command = pick(15);
      SCOPED_TRACE(testing::Message() << "step " << step << " command " << command);
      switch (command) {
        // Begin gets three of the fifteen numbers so that records pile up and reach the limit.
        case 0:
        case 1:
        case 2: {  // Begin
          const std::uint32_t action = 1 + pick(50), param = pick(4);
          // The redo object goes even when Begin is then refused, so this comes before the check
          // of the levels.
          model.redo = -1;
          // Begin also reopens recording after an earlier cancel or failed push.
          model.closed = model.levels < 1;
          if (!model.closed) {
            model.records.push_front({action, param, {}, {}, {}});
            model.Trim();
          }
          EXPECT_EQ(list.Begin(action, param), !model.closed);
          break;
        }
        case 3:
        case 4: {  // AddInt
          const int value = pick(1000) - 500;
          if (model.Recording()) model.records.front().ints.push_back(value);
          list.AddInt(value);
          break;
        }
        case 5: {  // AddString
          // The text is never null, so a null read back can only mean the end of the strings.
          const std::string text = std::string(pick(4), 'a' + pick(26)) + "字";
          if (model.Recording()) model.records.front().strings.push_back(text);
          list.AddString(text.c_str());
          break;
        }
        case 6: {  // AddObject
          // Ids are never reused within a run, so each one in the set of live objects stands for a
          // single object.
          Tracked* object = new Tracked(nextId++);
          const bool taken = model.Recording();
          if (taken) model.records.front().objects.push_back(object->id);
          EXPECT_EQ(list.AddObject(object), taken);
          // A refused object is still the caller's; without this delete it would show up as alive
          // in the check after the step.
          if (!taken) delete object;
          break;
        }
        case 7: {  // an add whose copy cannot be made breaks the command's record
          if (model.Recording()) {
            model.records.pop_front();
            model.closed = true;
          }
          // Allocation fails only until the closing brace of this case, so the comparison after
          // the switch runs normally.
          NothrowFailure failure;
          list.AddString("no room");
          break;
        }
        case 8:  // Cancel
          // Only an open command loses its record. After a first cancel, a second one finds the
          // command closed and leaves the earlier record alone.
          if (!model.closed && !model.records.empty()) model.records.pop_front();
          model.closed = true;
          list.Cancel();
          break;
        case 9:  // CanUndo / CanRedo reopen recording
          // Either question ends the spoilt command. After a cancel with an older record below, an
          // AddInt that follows one of these calls goes into that older record.
          model.closed = false;
          if (pick(2) == 0)
            EXPECT_EQ(list.CanUndo(), !model.records.empty());
          else
            EXPECT_EQ(list.CanRedo(), model.redo >= 0);
          break;
        case 10: {  // PopUndo with a snapshot, or with none
          Tracked* snapshot = pick(4) == 0 ? nullptr : new Tracked(nextId++);
          // The id is noted before the list takes the snapshot. A null snapshot gives -1: popping
          // replaces the redo object even when there is nothing to put in its place.
          model.redo = IdOf(snapshot);
          model.closed = false;
          UndoData* record = list.PopUndo(snapshot);
          if (model.records.empty()) {
            EXPECT_EQ(record, nullptr);
          } else {
            ExpectSameRecord(record, model.records.front());
            model.records.pop_front();
          }
          // The popped record is ours, and its objects must be gone before the live set is
          // compared below.
          delete record;
          break;
        }
        case 11: {  // TakeRedo
          model.closed = false;
          // Taking the redo object empties the undo records even when the slot held nothing.
          model.records.clear();
          Object* redo = list.TakeRedo();
          EXPECT_EQ(IdOf(redo), model.redo);
          model.redo = -1;
          delete redo;
          break;
        }
        case 12: {  // SetRedo
          Tracked* snapshot = new Tracked(nextId++);
          // Setting the snapshot changes neither the records nor whether the command is open.
          model.redo = snapshot->id;
          list.SetRedo(snapshot);
          break;
        }
        case 13:  // SetLevels
          // From -1 to 4, so the list is also given a negative limit.
          model.levels = pick(6) - 1;
          list.SetLevels(model.levels);
          // The list gets the raw value first; the model's own must be 0 or more before Trim uses
          // it.
          if (model.levels < 0) model.levels = 0;
          model.redo = -1;
          model.closed = false;
          model.Trim();
          break;
        default:  // ClearAll or ClearRedo
          model.redo = -1;
          if (pick(2) == 0) {
            model.records.clear();
            list.ClearAll();
          } else {
            list.ClearRedo();
          }
          break;
      }
      // Everything visible is compared after every step: the order of the actions, the top action
      // and the live objects. The first difference ends the test, since later steps would only
      // repeat it.
      std::vector<std::uint32_t> expected;
      for (const ModelRecord& record : model.records) expected.push_back(record.action);
      ASSERT_EQ(Actions(list), expected);
      ASSERT_EQ(list.GetUndoAction(),
                model.records.empty() ? -1 : static_cast<int>(model.records.front().action));
      ASSERT_EQ(Tracked::Alive(), model.Alive());
    }
    // Whatever is left comes back intact, newest first.
    while (!model.records.empty()) {
      // Emptying the list reads the contents of each record, which the checks after the steps do
      // not see beyond the action.
      UndoData* record = list.PopUndo(nullptr);
      ExpectSameRecord(record, model.records.front());
      delete record;
      model.records.pop_front();
    }
    EXPECT_EQ(list.PopUndo(nullptr), nullptr);
  }
}

}  // namespace

namespace {

TEST(UndoListTest, APeekedRecordStaysAndReadsAgainAfterRewind) {
  UndoList list(3);
  EXPECT_EQ(list.PeekUndo(), nullptr);
  ASSERT_TRUE(list.Begin(7, 2));
  list.AddInt(11);
  list.AddString("a");
  list.AddObject(new Tracked(5));
  list.SetRedo(new Tracked(6));
  // The list still owns the peeked record, so it is not deleted here.
  UndoData* top = list.PeekUndo();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->NextInt(), 11);
  EXPECT_STREQ(top->NextString(), "a");
  EXPECT_EQ(IdOf(top->NextObject()), 5);
  EXPECT_EQ(top->NextInt(), 0);
  // Rewind sends the reading of all three kinds back to the start. Without it the record would be
  // read from where the first pass stopped, and NextInt would go on giving 0.
  top->Rewind();
  EXPECT_EQ(top->NextInt(), 11);
  EXPECT_STREQ(top->NextString(), "a");
  EXPECT_EQ(IdOf(top->NextObject()), 5);
  // Peeking neither took the record nor touched the redo object.
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_TRUE(list.CanRedo());
  // Looks for one id rather than comparing the whole set, because this test does not clear the set
  // at its start.
  EXPECT_EQ(Tracked::Alive().count(6), 1u);
  list.ClearAll();
}

}  // namespace
