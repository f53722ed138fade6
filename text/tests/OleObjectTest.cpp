// The embedded object: its element record by version, the dirty rectangle that covers the
// old and the new place, copies that own their bytes, and editing refused.
#include "text/OleObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/Site.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

// x, y, then the site record of a 100 x 50 object holding the bytes.
std::string Element(int x, int y, const std::string& storage) {
  // The bytes are summed as unsigned, so 250 adds 250 and not -6: the storage 9, 8, 7, 250 gives
  // 274. The sum closes the record after the bytes.
  std::int64_t sum = 0;
  for (unsigned char b : storage) sum += b;
  return Le16(x) + Le16(y) + Le16(100) + Le16(50) +
         Le32(static_cast<std::int64_t>(storage.size())) + storage + Le32(sum);
}

// Lets a whole rectangle be compared in one expectation.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
};

class OleObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }
};

TEST_F(OleObjectTest, ElementRecordOfVersion256HasAValueBeforeThePlace) {
  const std::string storage = Bytes({9, 8, 7, 250});
  // Version 256 puts one more 16-bit value ahead of x; from there on both versions share the same
  // bytes, so one element serves both.
  for (const int version : {256, 257}) {
    SCOPED_TRACE(version);
    const std::string element = Element(-30, 40, storage);
    Memory in;
    LoadMemory(in, (version == 256 ? Le16(0x1234) : "") + element);
    OleObject object;
    std::int16_t extra = 0;
    ASSERT_TRUE(object.Read(in, version, &extra));
    EXPECT_EQ(extra, version == 256 ? 0x1234 : 0);
    // The read must stop exactly at the end of the record, or whatever follows the element in a
    // stream would be misread.
    EXPECT_EQ(in.Tell(), in.GetSize());
    Rect r;
    object.GetRect(r.left, r.top, r.right, r.bottom);
    // Right and bottom are the place plus the extent: -30 + 100 = 70 and 40 + 50 = 90. The
    // negative x also shows that the 16-bit field is read as signed.
    EXPECT_EQ(r, (Rect{-30, 40, 70, 90}));
    EXPECT_FALSE(object.TakeChanged());

    Memory out;
    ASSERT_TRUE(out.Open("c"));
    ASSERT_TRUE(object.Write(out));
    EXPECT_EQ(MemoryBytes(out), element);  // written again without the value
  }
}

TEST_F(OleObjectTest, MovesAndResizesMarkTheOldAndNewPlaceDirty) {
  Memory in;
  LoadMemory(in, Element(0, 0, "\x01"));
  OleObject object;
  ASSERT_TRUE(object.Read(in, 257));
  Rect dirty;
  // Reading sets the place without marking anything dirty.
  EXPECT_FALSE(object.TakeDirtyRect(dirty.left, dirty.top, dirty.right, dirty.bottom));

  object.SetPosition(200, 0);
  EXPECT_TRUE(object.TakeChanged());
  // Taking the flag clears it, so a second call reports no change.
  EXPECT_FALSE(object.TakeChanged());
  ASSERT_TRUE(object.TakeDirtyRect(dirty.left, dirty.top, dirty.right, dirty.bottom));
  // One rectangle spans both places: x from 0 to 100 joined with 200 to 300.
  EXPECT_EQ(dirty, (Rect{0, 0, 300, 50}));
  EXPECT_FALSE(object.TakeDirtyRect(dirty.left, dirty.top, dirty.right, dirty.bottom));

  // Changes add up until the rectangle is taken. The object covered 200 to 300 by 0 to 50, then
  // 200 to 220 by 0 to 300, and after the move 190 to 210 by 5 to 305; together that is 190, 0,
  // 300, 305.
  object.SetExtent(20, 300);
  object.Move(-10, 5);
  ASSERT_TRUE(object.TakeDirtyRect(dirty.left, dirty.top, dirty.right, dirty.bottom));
  EXPECT_EQ(dirty, (Rect{190, 0, 300, 305}));
  // The object must lie wholly within the given rectangle, and touching edges count as inside.
  EXPECT_TRUE(object.IsInside(190, 5, 210, 305));
  EXPECT_FALSE(object.IsInside(191, 5, 210, 305));
}

TEST_F(OleObjectTest, CopyOwnsItsBytesAndTakesPlaceAndExtent) {
  Memory in;
  LoadMemory(in, Element(7, 8, "\x01\x02\x03"));
  OleObject original;
  ASSERT_TRUE(original.Read(in, 257));
  OleObject copy;
  ASSERT_TRUE(copy.CopyFrom(original));
  ASSERT_NE(copy.GetSite(), nullptr);
  // Separate buffers let either object be destroyed without taking the other's bytes.
  EXPECT_NE(copy.GetSite()->GetStorageData(), original.GetSite()->GetStorageData());
  // The copied site must point to its new object, not back to the original.
  EXPECT_EQ(copy.GetSite()->GetOwner(), &copy);
  Memory a, b;
  ASSERT_TRUE(a.Open("c"));
  ASSERT_TRUE(b.Open("c"));
  ASSERT_TRUE(original.Write(a));
  ASSERT_TRUE(copy.Write(b));
  EXPECT_EQ(MemoryBytes(a), MemoryBytes(b));
}

TEST_F(OleObjectTest, EditingIsRefusedWithTheReason) {
  Memory in;
  // Storage of no bytes, with a sum of 0, is a valid record.
  LoadMemory(in, Element(0, 0, ""));
  OleObject object;
  ASSERT_TRUE(object.Read(in, 257));
  EXPECT_FALSE(object.Edit());
  EXPECT_EQ(Big5(GetErrorText()), Big5("物件所屬程式不提供編輯功能，\n無法編輯OLE物件"));
}

}  // namespace
