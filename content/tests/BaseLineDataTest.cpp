// The line attributes' record byte for byte with its share of the running sum, and copying.
#include "content/BaseLineData.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Memory.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

TEST(BaseLineData, RecordIsWidthStyleColourAndAddsEach) {
  // width -3 (sign-extended into the sum), style 0xC5 (added as 197), colour 0x80FF0102.
  const std::string golden = Le16(-3) + Bytes({0xC5}) + Le32(static_cast<std::int32_t>(0x80FF0102));
  const std::int32_t colour = static_cast<std::int32_t>(0x80FF0102u);
  BaseLineData line(-3, 0xC5, colour);
  Memory out;
  ASSERT_TRUE(out.Open("c"));
  std::int32_t sum = 1000;
  ASSERT_TRUE(line.Write(out, sum));
  EXPECT_EQ(MemoryBytes(out), golden);
  const std::int32_t want = static_cast<std::int32_t>(1000u - 3u + 197u + 0x80FF0102u);
  EXPECT_EQ(sum, want);

  Memory in;
  LoadMemory(in, golden);
  BaseLineData read;
  std::int32_t readSum = 1000;
  EXPECT_TRUE(read.Read(in, readSum));
  EXPECT_EQ(readSum, want);
  EXPECT_EQ(read.GetWidth(), -3);
  EXPECT_EQ(read.GetStyle(), 0xC5);
  EXPECT_EQ(read.GetColor(), colour);
}

TEST(BaseLineData, CopyAttributesTakesAllThreeAndRefusesNull) {
  BaseLineData from(12, BaseLineData::kArrowAtEnd | 3, 0x00FF00);
  BaseLineData to(1, 2, 3);
  EXPECT_FALSE(to.CopyAttributes(nullptr));
  EXPECT_EQ(to.GetWidth(), 1);
  ASSERT_TRUE(to.CopyAttributes(&from));
  EXPECT_EQ(to.GetWidth(), 12);
  EXPECT_EQ(to.GetStyle(), 0x43);
  EXPECT_EQ(to.GetColor(), 0x00FF00);
}

}  // namespace
