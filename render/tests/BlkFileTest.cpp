// BLK files: rows without padding, set bits black, and sizes the file cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/BlkFile.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

// Parses from a Memory filled with the given bytes; on failure the message stays in the shared
// error state for the caller to compare.
bool Read(const std::string& bytes, BaseImage& image) {
  Memory stream;
  LoadMemory(stream, bytes);
  return ReadBlkFile(image, stream);
}

TEST(BlkFileTest, RowsTopFirstSetBitsBlack) {
  ClearError();
  BaseImage image;
  // 10 x 3: two bytes a row.
  ASSERT_TRUE(Read(Le16(10) + Le16(3) + Bytes({0x80, 0x40, 0x00, 0x00, 0xFF, 0xC0}), image));
  EXPECT_EQ(image.GetType(), IMAGE_1BIT);
  EXPECT_EQ(PixelColour(image, 0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(PixelColour(image, 1, 0), (Rgb{255, 255, 255}));
  // Pixel 9 is the second one in byte 1, counted from the high bit, hence 0x40.
  EXPECT_EQ(PixelColour(image, 9, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(image.GetRows()[2][1], 0xC0);
  EXPECT_FALSE(HasError());
}

TEST(BlkFileTest, SizesTheFileCannotHoldAreRefused) {
  // Ten pixels take two bytes, so three rows need six and five are one short. The count is signed:
  // -8 is bad data, not 65528 columns.
  struct Case {
    std::string bytes;
    std::string message;
  } cases[] = {
      {Le16(10) + Le16(3) + Bytes({1, 2, 3, 4, 5}), ErrorMessage(ERR_READ)},
      {Le16(30000) + Le16(30000) + Bytes({1}), ErrorMessage(ERR_READ)},
      {Le16(-8) + Le16(1) + Bytes({1}), ErrorMessage(ERR_BAD_DATA, "影像")},
      {Le16(8) + Le16(0), "影像大小為零"},
      {Le16(8), ErrorMessage(ERR_READ)},
  };
  for (const Case& c : cases) {
    ClearError();
    BaseImage image;
    EXPECT_FALSE(Read(c.bytes, image));
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.message));
    // A refused file must leave the fresh image without a raster.
    EXPECT_EQ(image.GetRows(), nullptr);
  }
}

}  // namespace
