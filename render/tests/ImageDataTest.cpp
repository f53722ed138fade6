// The image element: its rectangle, its record in documents of both versions, and swapping
// its raster out to a private temporary file and back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "platform/FileSystem.h"
#include "render/ImageData.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

// Checks how an image element keeps its rectangle and raster through writing, reading, copying and
// swapping out. Fill gives an element known contents, and Record turns it into bytes, so two
// states can be compared as whole records. SwapOut(true) moves the raster to a temporary file, and
// a later Write or copy brings it back without a separate call. A non-empty temporary path
// therefore marks an element whose raster is still out.
class ImageDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  // A 30 x 20 8-bit picture at (100, 200), 300 x 150 document units.
  static void Fill(ImageData& element) {
    ASSERT_TRUE(element.Create(IMAGE_8BIT, 30, 20, nullptr, 0, nullptr));
    // The largest value here is 29 * 7 + 19 = 222, so nothing wraps and 255 occurs only where it
    // is set below.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) element.GetRows()[y][x] = static_cast<unsigned char>(x * 7 + y);
    // The highest index is the last entry, as a copy's palette count will be.
    element.GetRows()[19][29] = 255;
    element.SetPosition(100, 200);
    element.SetSize(300, 150);
    element.SetSource(3, "/data/pic.bmp");
  }

  static std::string Record(ImageData& element) {
    Memory stream;
    // EXPECT is used because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(stream.Open("c"));
    EXPECT_TRUE(element.Write(stream));
    return MemoryBytes(stream);
  }
};

TEST_F(ImageDataTest, SwappedElementWritesTheSameRecord) {
  ImageData element;
  Fill(element);
  const std::string before = Record(element);
  // The record opens with five 16-bit values, ten bytes: position, size and a flag written as 1.
  EXPECT_EQ(before.substr(0, 10), Le16(100) + Le16(200) + Le16(300) + Le16(150) + Le16(1));

  // An empty device image is enough to show that swapping out drops it along with the rows.
  element.SetDeviceImage(std::make_unique<BaseImage>());
  element.SwapOut(true);
  EXPECT_EQ(element.GetDeviceImage(), nullptr);
  EXPECT_EQ(element.GetRows(), nullptr);
  // The path is copied now because the element forgets it once the raster is back.
  const std::string path = element.GetTempPath();
  ASSERT_FALSE(path.empty());
  // A fresh name in the private temporary directory.
  EXPECT_EQ(path.rfind(platform::TempDirectory() + "/", 0), 0u) << path;
  EXPECT_EQ(path.substr(path.size() - 4), ".tmp");
  EXPECT_TRUE(platform::PathExists(path));

  // Writing needs the pixels, so it reloads them first and removes the file, as the next checks
  // show.
  EXPECT_EQ(Record(element), before);
  EXPECT_TRUE(element.GetTempPath().empty());
  EXPECT_FALSE(platform::PathExists(path));
  EXPECT_FALSE(HasError());
}

TEST_F(ImageDataTest, EachSwapGetsItsOwnFileRemovedWithTheElement) {
  // Declared outside the block so that the path outlives both elements, whose destruction must
  // remove the files.
  std::string first;
  {
    ImageData a;
    ImageData b;
    Fill(a);
    Fill(b);
    a.SwapOut(true);
    b.SwapOut(true);
    first = a.GetTempPath();
    EXPECT_NE(first, b.GetTempPath());
    a.SwapOut(true);  // already out: stays in the same file
    EXPECT_EQ(a.GetTempPath(), first);
    EXPECT_TRUE(platform::PathExists(first));
  }
  EXPECT_FALSE(platform::PathExists(first));
}

TEST_F(ImageDataTest, SwapOutWithoutWriteOnlyDropsTheDeviceImage) {
  ImageData element;
  Fill(element);
  element.SetDeviceImage(std::make_unique<BaseImage>());
  element.SwapOut(false);
  EXPECT_EQ(element.GetDeviceImage(), nullptr);
  EXPECT_NE(element.GetRows(), nullptr);
  EXPECT_TRUE(element.GetTempPath().empty());
}

TEST_F(ImageDataTest, ALostTemporaryFileFailsTheBringBack) {
  ImageData element;
  Fill(element);
  element.SwapOut(true);
  ASSERT_TRUE(platform::DeleteFile(element.GetTempPath()));
  Memory stream;
  ASSERT_TRUE(stream.Open("c"));
  EXPECT_FALSE(element.Write(stream));
  // The path is kept after the failure, so the element still counts as swapped out.
  EXPECT_FALSE(element.GetTempPath().empty());
  EXPECT_TRUE(HasError());
}

TEST_F(ImageDataTest, CopyBringsTheOtherBackAndReplacesOwnSwappedRaster) {
  ImageData source;
  Fill(source);
  // The record is taken before the swap, since taking it later would itself bring the raster back.
  const std::string record = Record(source);
  source.SwapOut(true);

  ImageData target;
  // The target's raster differs in type and size, so any part of it that survived the copy would
  // alter the record.
  ASSERT_TRUE(target.Create(IMAGE_1BIT, 5, 5, nullptr, 0, nullptr));
  target.SwapOut(true);
  const std::string stale = target.GetTempPath();
  ASSERT_TRUE(target.CopyFrom(source));
  EXPECT_TRUE(source.GetTempPath().empty());
  EXPECT_TRUE(target.GetTempPath().empty());
  EXPECT_FALSE(platform::PathExists(stale));
  EXPECT_EQ(Record(target), record);
  EXPECT_EQ(std::string(target.GetSourcePath()), "/data/pic.bmp");
  EXPECT_EQ(target.GetFormatIndex(), 3);
}

TEST_F(ImageDataTest, RecordOfVersion256CarriesThePageIndex) {
  // x, y, width, height, flag (ignored), [page index], then a 1-bit image record of 8 x 1.
  const std::string rect = Le16(10) + Le16(20) + Le16(30) + Le16(40) + Le16(77);
  // Type 0, 8 pixels by 1 row, 2 palette entries of three bytes each, then the single byte that
  // holds the row's eight pixels.
  const std::string image =
      Le16(0) + Le16(8) + Le16(1) + Le16(2) + Bytes({0, 0, 0, 255, 255, 255}) + Bytes({0xA5});
  for (int version : {256, 257}) {
    Memory stream;
    LoadMemory(stream, rect + (version == 256 ? Le16(4) : "") + image);
    ImageData element;
    // Starting from -1 shows that Read stores 0 itself when the record has no page index.
    int page = -1;
    ASSERT_TRUE(element.Read(stream, version, page)) << version;
    EXPECT_EQ(page, version == 256 ? 4 : 0);
    int left = 0, top = 0, right = 0, bottom = 0;
    element.GetRect(left, top, right, bottom);
    // The far edges are position plus size: 10 + 30 = 40 and 20 + 40 = 60.
    EXPECT_EQ(right, 40);
    EXPECT_EQ(bottom, 60);
    EXPECT_EQ(element.GetRows()[0][0], 0xA5);
  }
  Memory bad;
  // The 7 stands where the raster type is expected, and the read is refused. The raster the
  // element held before is gone as well.
  LoadMemory(bad, rect + Le16(7) + Le16(1) + Le16(1) + Le16(0));
  ImageData element;
  Fill(element);
  int page = 0;
  EXPECT_FALSE(element.Read(bad, 257, page));
  EXPECT_EQ(element.GetRows(), nullptr);
}

TEST_F(ImageDataTest, RectangleHelpers) {
  ImageData element;
  ASSERT_TRUE(element.Create(IMAGE_1BIT, 600, 300, nullptr, 0, nullptr));
  element.SetSizeFromDPI(600);
  int width = 0, height = 0;
  element.GetSize(width, height);
  // A unit is a tenth of a millimetre, so 600 pixels at 600 dpi make one inch, 254 units, and 300
  // pixels make 127.
  EXPECT_EQ(width, 254);
  EXPECT_EQ(height, 127);
  element.SetSizeFromDPI(0);  // no resolution: the size stays
  element.GetSize(width, height);
  EXPECT_EQ(width, 254);

  element.SetPosition(10, 20);
  element.Move(5, -5);
  int x = 0, y = 0;
  element.GetPosition(x, y);
  EXPECT_EQ(x, 15);
  EXPECT_EQ(y, 15);
  // The element now spans 15 to 15 + 254 = 269 across and 15 to 15 + 127 = 142 down.
  EXPECT_TRUE(element.IsInside(15, 15, 269, 142));  // edges touching
  EXPECT_FALSE(element.IsInside(16, 15, 269, 142));
  EXPECT_FALSE(element.IsInside(15, 15, 268, 142));
}

}  // namespace
