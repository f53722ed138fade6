// The page's list of embedded objects: reading with roll-back, writing what lies in a
// rectangle, the dirty rectangles and changed flags, the rectangle operations, copies, and
// the object services that answer without an object library.
#include "content/OleObjectList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "base/StringList.h"
#include "content/OleLibrary.h"
#include "render/Site.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/ImageTestUtil.h"
#include "text/OleObject.h"

namespace {

// Checks OleObjectList by feeding it records built in memory and comparing the outcome as text or
// bytes. Rectangles pass through Element and ListRecord into a byte string, LoadMemory puts that
// into a Memory, the list reads it, and Dump turns the objects back into one line in list order.
// The fixture holds one list, which ReadList refills, and clears the error state that outlives a
// single test. Because the stored byte travels with its object, a dump shows which object moved,
// was copied or went away. The last test stands apart and calls the free functions around the
// object library.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
};

// An element record: the place, the extent, and one stored byte that names the object.
std::string Element(const Rect& r, char name) {
  // The record holds width and height, not right and bottom. The closing field is the sum of the
  // stored bytes, which for a single byte is the byte itself, so 'a' ends in 97. One element takes
  // 8 + 4 + 1 + 4 = 17 bytes.
  return Le16(r.left) + Le16(r.top) + Le16(r.right - r.left) + Le16(r.bottom - r.top) + Le32(1) +
         name + Le32(static_cast<unsigned char>(name));
}

// Names run on from firstName, so three rectangles starting at 'x' become x, y and z and cannot be
// confused with an 'a' already in the list.
std::string ListRecord(const std::vector<Rect>& rects, char firstName = 'a') {
  std::string record = Le32(static_cast<std::int64_t>(rects.size()));
  for (const Rect& r : rects) record += Element(r, firstName++);
  return record;
}

// Each object as "name:left,top,right,bottom".
std::string Dump(OleObjectList& list) {
  std::string text;
  for (Object* at = list.First(); at != nullptr; at = list.Next(at)) {
    auto* object = static_cast<OleObject*>(at);
    Rect r;
    object->GetRect(r.left, r.top, r.right, r.bottom);
    // The site is used without a null test, so an object must have one before it is dumped. A site
    // with no stored bytes shows as '-'.
    const Site* site = object->GetSite();
    text += site->GetStorageSize() > 0 ? static_cast<char>(site->GetStorageData()[0]) : '-';
    text += ":" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
            std::to_string(r.right) + "," + std::to_string(r.bottom) + " ";
  }
  return text;
}

class OleObjectListTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  // Read replaces what the list held, so a test may call this again to start afresh. The Memory
  // ends with this call while the objects stay in use.
  void ReadList(const std::vector<Rect>& rects) {
    Memory in;
    LoadMemory(in, ListRecord(rects));
    ASSERT_TRUE(list.Read(in, 257));
  }

  OleObjectList list;
};

TEST_F(OleObjectListTest, ReadPlacesObjectsCleanAndAtTheOffset) {
  Memory in;
  LoadMemory(in, ListRecord({{0, 0, 100, 50}, {10, 20, 30, 40}}));
  ASSERT_TRUE(list.ReadAt(in, 5, -5, 257));
  EXPECT_EQ(Dump(list), "a:5,-5,105,45 b:15,15,35,35 ");
  // Both edges shift with the offset: b's 10,20,30,40 plus 5,-5 gives 15,15,35,35.
  EXPECT_FALSE(list.TakeChanged());
  Rect dirty;
  EXPECT_FALSE(list.TakeDirtyRect(dirty.left, dirty.top, dirty.right, dirty.bottom));

  Memory empty;
  LoadMemory(empty, ListRecord({}));
  ASSERT_TRUE(list.Read(empty, 257));
  EXPECT_EQ(list.GetCount(), 0);
}

// One list serves all the cases, so an object left behind by one failed read would also spoil the
// dumps of the cases after it.
TEST_F(OleObjectListTest, FailedReadsTakeBackWhatTheyAppended) {
  ReadList({{0, 0, 10, 10}});
  std::string changedSum = ListRecord({{1, 1, 2, 2}, {3, 3, 4, 4}, {5, 5, 6, 6}}, 'x');
  changedSum[changedSum.size() - 4] ^= 1;  // the third object's byte sum
  std::string cut = ListRecord({{1, 1, 2, 2}, {3, 3, 4, 4}}, 'x');
  // Ten bytes off a 17-byte element leave seven, so the second object breaks off in the middle of
  // its height, after the first was read whole.
  cut.resize(cut.size() - 10);
  const std::string bigCount = Le32(0x7FFFFFFF) + Element({1, 1, 2, 2}, 'x');
  struct Case {
    const char* what;
    std::string record;
    std::string error;
  };
  const Case cases[] = {
      {"a byte sum that does not match", changedSum, ErrorMessage(ERR_CHECKSUM, "OLE")},
      {"an object cut short", cut, ErrorMessage(ERR_READ)},
      {"a count past the objects", bigCount, ErrorMessage(ERR_READ)},
      {"no count", Bytes({1, 0}), ErrorMessage(ERR_READ)},
  };
  for (const Case& c : cases) {
    ClearError();
    Memory in;
    LoadMemory(in, c.record);
    EXPECT_FALSE(list.ReadAppend(in, 0, 0, 257)) << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.error)) << c.what;
    EXPECT_EQ(Dump(list), "a:0,0,10,10 ") << c.what;
  }
}

// Edges that touch the rectangle count as inside, as a and b show. The third object reaches down
// to 100, past 50, and is left out whole, and the count written is 2.
TEST_F(OleObjectListTest, WriteInRectWritesTheObjectsInside) {
  ReadList({{0, 0, 100, 50}, {200, 0, 300, 50}, {50, 50, 150, 100}});
  Memory out;
  ASSERT_TRUE(out.Open("c"));
  ASSERT_TRUE(list.WriteInRect(out, 0, 0, 300, 50));
  EXPECT_EQ(MemoryBytes(out),
            Le32(2) + Element({0, 0, 100, 50}, 'a') + Element({200, 0, 300, 50}, 'b'));
}

TEST_F(OleObjectListTest, ChangesCollectIntoOneDirtyRectangle) {
  ReadList({{0, 0, 100, 50}, {500, 500, 510, 510}, {1000, 0, 1010, 10}});
  auto* first = static_cast<OleObject*>(list.At(0));
  auto* second = static_cast<OleObject*>(list.At(1));
  first->SetPosition(200, 0);
  second->SetExtent(20, 20);
  EXPECT_TRUE(list.TakeChanged());
  EXPECT_FALSE(list.TakeChanged());
  Rect dirty;
  ASSERT_TRUE(list.TakeDirtyRect(dirty.left, dirty.top, dirty.right, dirty.bottom));
  // The move covers the old and the new place, 0,0,300,50, and the larger extent makes the second
  // object 500,500,520,520. Their union leaves out the untouched third object at 1000.
  EXPECT_EQ(dirty, (Rect{0, 0, 520, 520}));
  EXPECT_FALSE(list.TakeDirtyRect(dirty.left, dirty.top, dirty.right, dirty.bottom));

  // An added object's dirty rectangle is its own rectangle.
  auto* added = new OleObject;
  ASSERT_TRUE(added->CopyFrom(*first));
  // The copy starts out dirty at 200,0,300,50. Taking that first leaves the later Move as the one
  // source of the rectangle expected below.
  ASSERT_TRUE(added->TakeDirtyRect(dirty.left, dirty.top, dirty.right, dirty.bottom));
  added->Move(-200, 100);
  ASSERT_TRUE(list.Add(added));
  ASSERT_TRUE(list.TakeDirtyRect(dirty.left, dirty.top, dirty.right, dirty.bottom));
  EXPECT_EQ(dirty, (Rect{0, 100, 100, 150}));
}

TEST_F(OleObjectListTest, RectangleOperationsTouchOnlyTheObjectsInside) {
  // b has no height, to show how each operation treats an empty side, and c is too large for the
  // rectangles used here, so of these operations MoveAll alone changes it.
  const std::vector<Rect> page = {{100, 100, 200, 150}, {300, 100, 310, 100}, {0, 0, 1000, 1000}};
  struct Case {
    const char* what;
    void (*apply)(OleObjectList&);
    std::string after;
  };
  // Scaling works from the corner and then adds the offset: b's left is 100 + (300 - 100) * 2 + 1
  // = 501, and its empty height stays empty, whereas resizing makes it 1. The copies land inside
  // the same rectangle yet are not copied again.
  const Case cases[] = {
      {"move", [](OleObjectList& l) { l.MoveInRect(0, 0, 400, 400, 7, -7); },
       "a:107,93,207,143 b:307,93,317,93 c:0,0,1000,1000 "},
      {"scale about the corner",
       [](OleObjectList& l) { l.ScaleInRect(100, 100, 400, 400, 2.0, 0.5, 1, 1); },
       "a:101,101,301,126 b:501,101,521,101 c:0,0,1000,1000 "},
      {"resize, an empty side taken as 1",
       [](OleObjectList& l) { l.ResizeInRect(0, 0, 400, 400, 1.5); },
       "a:100,100,250,175 b:300,100,315,101 c:0,0,1000,1000 "},
      {"set the size, at least 1", [](OleObjectList& l) { l.SetSizeInRect(0, 0, 400, 400, 0, 30); },
       "a:100,100,101,130 b:300,100,301,130 c:0,0,1000,1000 "},
      {"delete", [](OleObjectList& l) { l.DeleteInRect(100, 100, 310, 150); }, "c:0,0,1000,1000 "},
      {"copy into this list, once",
       [](OleObjectList& l) { ASSERT_TRUE(l.CopyInRect(0, 0, 400, 400, 0, 0, nullptr)); },
       "a:100,100,200,150 b:300,100,310,100 c:0,0,1000,1000 a:100,100,200,150 b:300,100,310,100 "},
      {"move all", [](OleObjectList& l) { l.MoveAll(1, 2); },
       "a:101,102,201,152 b:301,102,311,102 c:1,2,1001,1002 "},
  };
  for (const Case& c : cases) {
    ReadList(page);
    c.apply(list);
    EXPECT_EQ(Dump(list), c.after) << c.what;
  }
}

TEST_F(OleObjectListTest, BoundsAndTheNearestObject) {
  Rect r;
  list.GetBounds(r.left, r.top, r.right, r.bottom);
  // An empty list answers with an inverted rectangle, which any real object's edges would replace
  // when taking minimum and maximum.
  EXPECT_EQ(r, (Rect{0x7fff, 0x7fff, -0x7fff, -0x7fff}));
  int distance = 0;
  EXPECT_EQ(list.FindNearest(5, 5, distance), nullptr);
  EXPECT_EQ(distance, 0x7fff);

  ReadList({{100, 100, 200, 150}, {300, 100, 310, 120}, {-50, 400, 0, 410}});
  list.GetBounds(r.left, r.top, r.right, r.bottom);
  EXPECT_EQ(r, (Rect{-50, 100, 310, 410}));
  // The rectangle is both the question and the answer. The third object starts at -50 and so does
  // not count; when nothing lies inside, the call returns false and leaves the values alone.
  r = {0, 0, 400, 400};
  ASSERT_TRUE(list.GetBoundsInRect(r.left, r.top, r.right, r.bottom));
  EXPECT_EQ(r, (Rect{100, 100, 310, 150}));
  r = {500, 500, 600, 600};
  EXPECT_FALSE(list.GetBoundsInRect(r.left, r.top, r.right, r.bottom));
  EXPECT_EQ(r, (Rect{500, 500, 600, 600}));

  EXPECT_EQ(list.FindNearest(250, 110, distance), list.At(0));  // 50 from both: the first wins
  EXPECT_EQ(distance, 50);
  // The point lies 5 below the second object's bottom edge but 105 to the right of the first.
  EXPECT_EQ(list.FindNearest(305, 125, distance), list.At(1));
}

TEST_F(OleObjectListTest, CopyAllReplacesTheObjects) {
  ReadList({{1, 2, 3, 4}, {5, 6, 7, 8}});
  OleObjectList other;
  // An object already in the target, which would show up in the dump as an extra entry if CopyAll
  // merely appended.
  auto* stale = new OleObject;
  ASSERT_TRUE(stale->CreateSite());
  ASSERT_TRUE(other.Add(stale));
  ASSERT_TRUE(other.CopyAll(list));
  EXPECT_EQ(Dump(other), Dump(list));
  // With a target given, the copies go to the end of that list, shifted by 100,0, behind the
  // objects it already has.
  ASSERT_TRUE(other.CopyInRect(0, 0, 10, 10, 100, 0, &list));
  EXPECT_EQ(Dump(list), "a:1,2,3,4 b:5,6,7,8 a:101,2,103,4 b:105,6,107,8 ");
}

TEST(OleLibraryTest, NoObjectLibraryAnswersNone) {
  ClearError();
  OleStartup();
  EXPECT_FALSE(IsOleReady());
  StringList names, classes;
  ListInsertableObjects(&names, &classes);
  EXPECT_EQ(names.GetCount(), 0);
  EXPECT_EQ(classes.GetCount(), 0);
  EXPECT_EQ(InsertOleObject(nullptr), nullptr);
  OleShutdown();
  EXPECT_FALSE(HasError());  // and no warning box at start-up
}

}  // namespace
