// The image and graph-file lists: reads that fail leave the list as it was, the type word of
// graph files, and the operations on the elements inside a rectangle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/GraphFileList.h"
#include "render/ImageList.h"
#include "render/tests/ZVRecordBytes.h"

namespace element_list_test {

using zvtest::Bytes;
using zvtest::Long;
using zvtest::Words;
using zvtest::operator+;

void Fill(Memory& memory, const Bytes& bytes) { ASSERT_TRUE(zvtest::Fill(memory, bytes)); }

// A graph-file element record (type word first) at (x, y) of 10 x 10 holding one record.
Bytes GraphElement(int x, int y, int type = 0) {
  return Words({type, 0, 0, 10, 10, x, y, 10, 10, 0}) + Long(4) + Words({54, -1});
}

// An image element record at (x, y) of 20 x 20: one pixel, 1 bit.
Bytes ImageElement(int x, int y) {
  return Words({x, y, 20, 20, 1}) + Words({0, 1, 1, 0}) + Bytes{0x80};
}

std::vector<int> Positions(GraphFileList& list) {
  std::vector<int> xs;
  for (ZVFile* e = list.FirstElement(); e != nullptr; e = list.NextElement(e)) {
    int x, y;
    e->GetPosition(x, y);
    xs.push_back(x);
  }
  return xs;
}

GraphFileList& ReadGraphs(GraphFileList& list, const Bytes& bytes) {
  Memory memory;
  Fill(memory, bytes);
  EXPECT_TRUE(list.Read(memory, 0, nullptr, 0, nullptr, 259, false));
  return list;
}

TEST(ElementListTest, FailedGraphReadsLeaveTheListAsItWas) {
  const struct {
    Bytes elements;
    const char* error;
  } cases[] = {
      {Long(2) + GraphElement(5, 0) + GraphElement(6, 0, 1), "圖檔"},   // type word
      {Long(2) + GraphElement(5, 0) + Words({0, 0, 0, 1, 1}), "圖檔"},  // cut short
      {Long(3) + GraphElement(5, 0) + GraphElement(6, 0), "圖檔"},      // one missing
      {Long(-1), "圖檔"},                                               // bad count
  };
  for (const auto& c : cases) {
    ClearError();
    GraphFileList list;
    ReadGraphs(list, Long(1) + GraphElement(1, 0));
    Memory memory;
    Fill(memory, c.elements);
    EXPECT_FALSE(list.ReadAt(memory, 0, nullptr, 0, nullptr, 100, 0, 259, false));
    EXPECT_EQ(Positions(list), std::vector<int>{1});
    EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_BAD_DATA, c.error));
  }
}

TEST(ElementListTest, FailedImageReadsLeaveTheListAsItWas) {
  ClearError();
  ImageList list;
  Memory first;
  Fill(first, Long(1) + ImageElement(1, 2));
  ASSERT_TRUE(list.Read(first, 259));
  Memory bad;
  Fill(bad, Long(2) + ImageElement(3, 4) + Words({5, 6, 20, 20, 1, 0, 1}));
  EXPECT_FALSE(list.ReadAppend(bad, 0, 0, 259));
  ASSERT_EQ(list.GetCount(), 1);
  int x, y;
  list.FirstElement()->GetPosition(x, y);
  EXPECT_EQ(x, 1);
  EXPECT_TRUE(HasError());
}

TEST(ElementListTest, WrittenElementsReadBackMoved) {
  GraphFileList graphs;
  ReadGraphs(graphs, Long(3) + GraphElement(0, 0) + GraphElement(100, 0) + GraphElement(20, 5));
  Memory memory;
  ASSERT_TRUE(memory.Open("c"));
  ASSERT_TRUE(graphs.WriteInRect(memory, 0, 0, 50, 50));  // the first and the third
  ASSERT_TRUE(memory.Open("r"));
  GraphFileList back;
  ASSERT_TRUE(back.ReadAt(memory, 0, nullptr, 0, nullptr, 7, 0, 259, false));
  EXPECT_EQ(Positions(back), (std::vector<int>{7, 27}));

  ImageList images;
  Memory imageBytes;
  Fill(imageBytes, Long(2) + ImageElement(0, 0) + ImageElement(200, 0));
  ASSERT_TRUE(images.Read(imageBytes, 259));
  Memory written;
  ASSERT_TRUE(written.Open("c"));
  ASSERT_TRUE(images.WriteInRect(written, 150, 0, 300, 300));
  ASSERT_TRUE(written.Open("r"));
  ImageList imagesBack;
  ASSERT_TRUE(imagesBack.ReadAt(written, 0, 3, 259));
  ASSERT_EQ(imagesBack.GetCount(), 1);
  int x, y;
  imagesBack.FirstElement()->GetPosition(x, y);
  EXPECT_EQ((std::vector<int>{x, y}), (std::vector<int>{200, 3}));
}

TEST(ElementListTest, RectangleOperations) {
  GraphFileList list;
  ReadGraphs(list, Long(2) + GraphElement(10, 10) + GraphElement(100, 100));

  // Copies into the same list: each inside element once.
  ASSERT_TRUE(list.CopyInRect(0, 0, 200, 200, 1000, 0));
  EXPECT_EQ(Positions(list), (std::vector<int>{10, 100, 1010, 1100}));

  // Bounds of the elements inside; none inside leaves the rectangle.
  int l = 0, t = 0, r = 200, b = 200;
  ASSERT_TRUE(list.GetBoundsInRect(l, t, r, b));
  EXPECT_EQ((std::vector<int>{l, t, r, b}), (std::vector<int>{10, 10, 110, 110}));
  l = 500, t = 500, r = 600, b = 600;
  EXPECT_FALSE(list.GetBoundsInRect(l, t, r, b));
  EXPECT_EQ((std::vector<int>{l, t, r, b}), (std::vector<int>{500, 500, 600, 600}));

  // Scaled by 2 about the rectangle's corner: distance and size doubled.
  list.ScaleInRect(0, 0, 50, 50, 2.0f, 2.0f, 0, 0);
  int x, y, w, h;
  list.FirstElement()->GetPosition(x, y);
  list.FirstElement()->GetSize(w, h);
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{20, 20, 20, 20}));

  // Sizes below 1 are set as 1; scaled, a width of 0 counts as 1.
  list.SetSizeInRect(0, 0, 50, 50, 0, 5);
  list.FirstElement()->GetSize(w, h);
  EXPECT_EQ((std::vector<int>{w, h}), (std::vector<int>{1, 5}));
  list.FirstElement()->SetSize(0, 5);
  list.ScaleInRect(0, 0, 50, 50, 2.0f, 2.0f, 0, 0);
  list.FirstElement()->GetSize(w, h);
  EXPECT_EQ(w, 2);

  list.ResetSizeInRect(0, 0, 100, 100);
  list.FirstElement()->GetSize(w, h);
  EXPECT_EQ((std::vector<int>{w, h}), (std::vector<int>{10, 10}));

  // The opaque flag turned over twice is back as it was.
  list.SetOpaqueInRect(0, 0, 2000, 2000);
  EXPECT_TRUE(list.FirstElement()->IsOpaque());
  list.SetOpaqueInRect(0, 0, 2000, 2000);
  EXPECT_FALSE(list.FirstElement()->IsOpaque());

  list.DeleteInRect(900, 0, 2000, 2000);
  EXPECT_EQ(list.GetCount(), 2);

  int distance = 0;
  EXPECT_EQ(list.FindNearest(100, 100, distance), list.NextElement(list.FirstElement()));
  EXPECT_EQ(distance, 0);
  GraphFileList empty;
  EXPECT_EQ(empty.FindNearest(0, 0, distance), nullptr);
  EXPECT_EQ(distance, 32767);
  empty.GetBounds(l, t, r, b);
  EXPECT_EQ((std::vector<int>{l, t, r, b}), (std::vector<int>{32767, 32767, -32767, -32767}));

  GraphFileList copy;
  ASSERT_TRUE(copy.CopyAll(list));
  EXPECT_EQ(Positions(copy), Positions(list));
}

}  // namespace element_list_test
