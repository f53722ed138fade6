// The page recorder: the bytes of each record, the header's box written at Close, fonts
// recorded only when they change, hairlines left out, and the argument counts of the readers.
#include "render/ZVGDI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/Memory.h"
#include "render/ImageData.h"
#include "render/Site.h"
#include "render/ZVRecord.h"
#include "render/tests/ZVRecordBytes.h"

namespace zvgdi_test {

using zvtest::Bytes;
using zvtest::Header;
using zvtest::Words;
using zvtest::operator+;

// The tests start without fonts: the header holds two empty tables.
Bytes Header(int width, int height, int x, int y) { return Header(353, width, height, x, y); }

// Reads the whole stream back, header included. Opening it again with "r" starts from the first
// byte, and the recorder must be closed beforehand because the box reaches the header only at
// Close.
Bytes Contents(Memory& memory) {
  EXPECT_TRUE(memory.Open("r"));
  Bytes bytes(static_cast<std::size_t>(memory.GetSize()));
  EXPECT_EQ(memory.Read(bytes.data(), static_cast<std::int32_t>(bytes.size())),
            static_cast<std::int32_t>(bytes.size()));
  static_cast<void>(memory.Close());
  return bytes;
}

// Drops the header so that a test can compare records alone. The 20 bytes are two magic bytes and
// nine words, which holds only while both font tables are empty; with fonts the records would
// start later.
Bytes Records(Memory& memory) {
  Bytes all = Contents(memory);
  return Bytes(all.begin() + 20, all.end());
}

// The colour is split into two 16-bit halves because each attribute is written as one word:
// 0x00332211 becomes 0x2211 and 0x0033, low half first.
FontAttr Font(int width, int height, std::uint32_t colour, int direction = 0) {
  FontAttr attr;
  attr[FontAttr::kWidth] = width;
  attr[FontAttr::kHeight] = height;
  attr[FontAttr::kDirection] = direction;
  attr[FontAttr::kColourLow] = static_cast<int>(colour & 0xFFFF);
  attr[FontAttr::kColourHigh] = static_cast<int>(colour >> 16);
  return attr;
}

// One recording runs through the drawing calls, and the expected bytes list their records in call
// order. The font index 2 and the space leave no trace in them. Colours appear as two words, low
// half first.
TEST(ZVGDITest, EachDrawingCallWritesItsRecord) {
  Memory memory;
  ZVGDI gdi;
  ASSERT_TRUE(gdi.Open(&memory));
  gdi.SetFont(Font(40, 50, 0x00332211), 2);
  gdi.CharOut(100, 200, 0xA4A4);
  gdi.CharOut(140, 200, ' ');
  gdi.FillBox(10, 20, 30, 40, 3, 1, 0x00654321, 0x00FFFFFF);
  gdi.FillRect(1, 2, 3, 4, 0, 2, 0x000000FF, 0);
  // These are passed by pointer and their values fill the last two words of the line record. A
  // null pointer is recorded as 0, as the arc below shows with 0 and 7.
  int dashIndex = 2, dashRest = 7;
  gdi.DrawLine(0, 0, 100, 50, 5, 0x81, 0x00010203, &dashIndex, &dashRest);
  gdi.DrawLine(0, 0, 100, 50, 0, 0, 0, nullptr, nullptr);  // a hairline: not recorded
  gdi.DrawBezier(0, 0, 90, 0, 30, 40, 60, 40, 3, 1, 0x00040000, nullptr, nullptr);
  // The 30 is recorded as 0 here, where the two 100s are equal. The arc after it runs from 45 to
  // 45 and so writes nothing.
  gdi.DrawArc(500, 600, 100, 100, 0, 90, 30, 2, 0, 0x00000005, nullptr, &dashRest);
  gdi.DrawArc(500, 600, 100, 80, 45, 45, 0, 2, 0, 0, nullptr, nullptr);  // empty: none
  // BeginPath and FillPath share opcode 21. The opening record has six zero arguments, while the
  // closing one carries the fill's own values.
  gdi.BeginPath();
  // Inside a path a line of width 0 is recorded, unlike the hairline above, because it is part of
  // the outline to be filled. Its 0x40 comes out as 0.
  gdi.DrawLine(1, 1, 9, 9, 0, 0x40, 0x00070809, nullptr, nullptr);
  gdi.CloseFigure();
  gdi.FillPath(4, 1, 0x00ABCDEF, 0x00123456);
  gdi.SetClip(0, 0, 1000, 1000);
  gdi.ResetClip();

  const Bytes expected =
      Words({1, 0, 40, 50, 0, 0, 0x2211, 0x0033, 0, 0}) + Words({0, 100, 200, 0xA4A4}) +
      Words({4, 10, 20, 30, 40, 3, 1, 0x4321, 0x0065, 0xFFFF, 0x00FF}) +
      Words({39, 1, 2, 3, 4, 0, 2, 0x00FF, 0, 0, 0}) +
      Words({2, 0, 0, 100, 50, 5, 0x81, 0x0203, 0x0001, 2, 7}) +
      Words({5, 0, 0, 90, 0, 30, 40, 60, 40, 3, 1, 0, 4, 0, 0}) +
      Words({3, 500, 600, 100, 100, 0, 90, 0, 2, 0, 5, 0, 0, 7}) + Words({21, 0, 0, 0, 0, 0, 0}) +
      Words({2, 1, 1, 9, 9, 0, 0, 0x0809, 0x0007, 0, 0}) + Words({14}) +
      Words({21, 4, 1, 0xCDEF, 0x00AB, 0x3456, 0x0012}) + Words({53, 0, 0, 1000, 1000}) +
      Words({54}) + Words({-1});
  ASSERT_TRUE(gdi.Close());
  EXPECT_EQ(Records(memory), expected);
}

// After its nine arguments the image record holds a palette count as one word, three bytes for
// each entry, the data length as an int32 and then the rows in order. Two rows of 32 one-bit
// pixels take 2 x 4 = 8 bytes, hence the words 8 and 0. The rotation of 90 leaves the header box
// at 300 x 50.
TEST(ZVGDITest, ImageRecordCarriesPaletteAndRows) {
  ImageData image;
  const unsigned char row0[4] = {0x80, 0, 0, 1};
  const unsigned char row1[4] = {0xFF, 0xFE, 0xFD, 0xFC};
  const unsigned char* rows[2] = {row0, row1};
  const unsigned char palette[6] = {0, 0, 0, 255, 255, 255};
  ASSERT_TRUE(image.Create(IMAGE_1BIT, 32, 2, rows, 2, palette));
  Memory memory;
  ZVGDI gdi;
  ASSERT_TRUE(gdi.Open(&memory));
  gdi.DrawImage(10, 20, 0, 50, 1, 0, &image);  // no width: nothing
  gdi.DrawImage(10, 20, 300, 50, 1, 90, &image);
  ASSERT_TRUE(gdi.Close());
  const Bytes expected = Header(300, 50, 10, 20) + Words({19, 10, 20, 300, 50, 1, 0, 32, 2, 90}) +
                         Words({2}) + Bytes{0, 0, 0, 255, 255, 255} + Words({8, 0}) +
                         Bytes{0x80, 0, 0, 1, 0xFF, 0xFE, 0xFD, 0xFC} + Words({-1});
  EXPECT_EQ(Contents(memory), expected);
}

// The record keeps the corners in the order given, but the header box is put in order: from
// 300,400 and 100,200 it gets origin 100,200 and size 200 x 200. A null object still writes a
// block length of zero, so a reader finds the same layout either way.
TEST(ZVGDITest, EmbeddedObjectRecordsItsRectangle) {
  Memory memory;
  ZVGDI gdi;
  ASSERT_TRUE(gdi.Open(&memory));
  // Both x values are 5. Had this call touched the box, its left edge would be 5 instead of 100.
  gdi.DrawOleObject(5, 5, 5, 90, nullptr);  // empty rectangle: nothing
  gdi.DrawOleObject(300, 400, 100, 200, nullptr);
  ASSERT_TRUE(gdi.Close());
  EXPECT_EQ(Contents(memory), Header(200, 200, 100, 200) + Words({-3, 300, 400, 100, 200}) +
                                  Words({0, 0}) + Words({-1}));
}

// The block is an int32 length, the words 3 and 0, followed by the storage bytes unchanged.
TEST(ZVGDITest, EmbeddedObjectCarriesItsStorageInTheBareForm) {
  Site site(nullptr);
  const unsigned char storage[] = {0xD0, 0xCF, 0x11};
  ASSERT_TRUE(site.CopyFromData(storage, 3));
  Memory memory;
  ZVGDI gdi;
  ASSERT_TRUE(gdi.Open(&memory));
  gdi.DrawOleObject(100, 200, 300, 400, &site);
  ASSERT_TRUE(gdi.Close());
  EXPECT_EQ(Contents(memory), Header(200, 200, 100, 200) + Words({-3, 100, 200, 300, 400}) +
                                  Words({3, 0}) + Bytes({0xD0, 0xCF, 0x11}) + Words({-1}));
}

// The box is the union of the character cells: x runs from 100 to 500 + 20 = 520 and y from 10 to
// 200 + 50 = 250, giving 420 x 240 at 100,10. The second SetFont must leave the full-width font in
// place, or the first cell would have the wrong width.
TEST(ZVGDITest, HeaderBoxIsWrittenAtClose) {
  Memory memory;
  ZVGDI gdi;
  ASSERT_TRUE(gdi.Open(&memory));
  gdi.SetFont(Font(40, 50, 0), 0);
  gdi.SetFont(Font(20, 50, 0, FontAttr::kHalfWidth), 0);
  gdi.CharOut(100, 200, 0xA4A4);  // full-width cell 40 x 50
  gdi.CharOut(500, 10, 'A');      // half-width cell 20 x 50
  ASSERT_TRUE(gdi.Close());
  const Bytes all = Contents(memory);
  EXPECT_EQ(Bytes(all.begin(), all.begin() + 20), Header(420, 240, 100, 10));
}

// FillBox takes a width and a height, so the first box spans 100 to 400 by 200 to 600. Cut at 250
// it adds 150 x 50 to the header, while its record keeps the full size.
TEST(ZVGDITest, ClipCutsTheBoxButNotTheRecord) {
  Memory memory;
  ZVGDI gdi;
  ASSERT_TRUE(gdi.Open(&memory));
  gdi.SetClip(0, 0, 250, 250);
  gdi.FillBox(100, 200, 300, 400, 0, 1, 0, 0);
  gdi.FillBox(400, 400, 10, 10, 0, 1, 0, 0);  // wholly outside the clip: no box
  ASSERT_TRUE(gdi.Close());
  EXPECT_EQ(Contents(memory), Header(150, 50, 100, 200) + Words({53, 0, 0, 250, 250}) +
                                  Words({4, 100, 200, 300, 400, 0, 1, 0, 0, 0, 0}) +
                                  Words({4, 400, 400, 10, 10, 0, 1, 0, 0, 0, 0}) + Words({-1}));
}

TEST(ZVGDITest, OnlySpacesLeaveTheBoxEmpty) {
  Memory memory;
  ZVGDI gdi;
  ASSERT_TRUE(gdi.Open(&memory));
  gdi.CharOut(10, 10, ' ');
  ASSERT_TRUE(gdi.Close());
  EXPECT_EQ(Contents(memory), Header(0, 0, 0, 0) + Words({-1}));
  // Close succeeds once for each Open; a second call has no recording to finish and returns false.
  EXPECT_FALSE(gdi.Close());
}

// Five SetFont calls give four records. The comparison uses the colour as it will be written, so
// the same red-or-blue value is recorded again once mono text turns it black.
TEST(ZVGDITest, FontsAreRecordedOnlyWhenTheyChange) {
  Memory memory;
  ZVGDI gdi;
  ASSERT_TRUE(gdi.Open(&memory));
  gdi.SetFont(Font(40, 50, 0x000000FF), 0);
  gdi.SetFont(Font(40, 50, 0x000000FF), 3);  // the index is not compared
  gdi.SetFont(Font(40, 50, 0x00FF0000), 0);  // only the colour changes
  gdi.SetMonoText(true);
  gdi.SetFont(Font(40, 50, 0x00FF0000), 0);  // recorded black
  gdi.SetFont(Font(40, 50, 0x00FFFFFF), 0);  // white stays white
  ASSERT_TRUE(gdi.Close());
  EXPECT_EQ(Records(memory), Words({1, 0, 40, 50, 0, 0, 0x00FF, 0, 0, 0}) +
                                 Words({1, 0, 40, 50, 0, 0, 0, 0x00FF, 0, 0}) +
                                 Words({1, 0, 40, 50, 0, 0, 0, 0, 0, 0}) +
                                 Words({1, 0, 40, 50, 0, 0, 0xFFFF, 0x00FF, 0, 0}) + Words({-1}));

  // A second recording names its first font again.
  Memory second;
  // This is the same font that ended the first recording. It must be written again, since each
  // stream has to be readable by itself.
  ASSERT_TRUE(gdi.Open(&second));
  gdi.SetFont(Font(40, 50, 0x00FFFFFF), 0);
  ASSERT_TRUE(gdi.Close());
  EXPECT_EQ(Records(second), Words({1, 0, 40, 50, 0, 0, 0xFFFF, 0x00FF, 0, 0}) + Words({-1}));
}

// Counts leave out the opcode word. Version 353 gives opcodes 2, 3 and 5 two more arguments than
// the older versions listed, and opcode 19 gains one between 336 and 352. Opcode 7 yields 0.
TEST(ZVGDITest, ArgumentCountsFollowTheVersion) {
  struct Case {
    int opcode, version, count;
  };
  const Case cases[] = {
      {0, 353, 3},  {1, 353, 9},  {2, 353, 10},  {2, 352, 8},  {3, 353, 13}, {3, 336, 11},
      {4, 353, 10}, {5, 353, 14}, {5, 352, 12},  {14, 353, 0}, {19, 353, 9}, {19, 352, 9},
      {19, 336, 8}, {21, 353, 6}, {39, 353, 10}, {53, 353, 4}, {54, 353, 0}, {-3, 353, 4},
      {-2, 353, 1}, {-1, 353, 0}, {7, 353, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZVRecordArgCount(c.opcode, c.version), c.count)
        << "opcode " << c.opcode << " version " << c.version;
  }
  // Without a version the count is that of 353, the layout the recorder writes.
  EXPECT_EQ(ZVRecordArgCount(2), 10);
  EXPECT_STREQ(GraphFileTypeName(), "圖檔");
}

}  // namespace zvgdi_test
