// Tests of the conversion between document units and device dots.
#include <gtest/gtest.h>

#include <initializer_list>

#include "base/CmDotTranslator.h"

namespace {

TEST(CmDotTranslatorTest, DevicePositionsRoundByHalfAndStayInRange) {
  struct Case {
    float scale;
    int origin;
    int x;
    int dot;
  };
  const Case cases[] = {
      {1.0f, 0, 3, 3},         {1.0f, 0, -3, -2},  // + 0.5 then toward zero
      {1.0f, 0, 40000, 32000}, {1.0f, 0, -40000, -32000}, {0.5f, 0, 3, 2},
      {0.5f, 0, 5, 3},         {2.0f, 100, 150, 100},     {2.0f, 100, 90, -19},
      {10.0f, 0, 3300, 32000}, {10.0f, 30000, 0, -32000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "scale " << c.scale << " origin " << c.origin << " x " << c.x);
    CmDotTranslator t(c.origin, c.origin, c.scale, c.scale);
    EXPECT_EQ(t.ToDeviceX(c.x), c.dot);
    EXPECT_EQ(t.ToDeviceY(c.x), c.dot);
  }
}

TEST(CmDotTranslatorTest, LogicalPositionsUndoTheScaleAndAddTheOrigin) {
  CmDotTranslator t(100, -50, 0.5f, 4.0f);
  EXPECT_EQ(t.ToLogicalX(3), 106);   // 6 + 100 + 0.5
  EXPECT_EQ(t.ToLogicalY(10), -47);  // 2.5 - 50 + 0.5 = -47.0
  EXPECT_EQ(t.ToLogicalY(-6), -51);  // -1.5 - 50 + 0.5 = -51.0
  EXPECT_EQ(t.ToLogicalX(20000), 32000);
  EXPECT_EQ(t.ToLogicalX(-20000), -32000);
}

TEST(CmDotTranslatorTest, ExtentsAreLimitedAboveOnly) {
  CmDotTranslator t(500, 500, 2.0f, 0.25f);  // the origin does not move an extent
  EXPECT_EQ(t.ToDeviceWidth(10), 20);
  EXPECT_EQ(t.ToDeviceHeight(10), 3);  // 2.5 + 0.5
  EXPECT_EQ(t.ToDeviceWidth(20000), 32000);
  EXPECT_EQ(t.ToDeviceWidth(-20000), -39999);
  EXPECT_EQ(t.ToLogicalWidth(9), 5);  // 4.5 + 0.5
  EXPECT_EQ(t.ToLogicalHeight(9000), 32000);
  EXPECT_EQ(t.ToLogicalHeight(-9000), -35999);
}

// A zoomed view must map the dot of every page position back to that position, or clicks
// land beside what was drawn.
TEST(CmDotTranslatorTest, ZoomedPositionsSurviveTheRoundTrip) {
  for (float scale : {1.0f, 1.5f, 2.0f, 2.5f, 3.125f}) {
    CmDotTranslator t(120, 80, scale, scale);
    for (int x = 120; x < 9000; x += 7) {
      ASSERT_EQ(t.ToLogicalX(t.ToDeviceX(x)), x) << "scale " << scale;
      ASSERT_EQ(t.ToLogicalY(t.ToDeviceY(x)), x) << "scale " << scale;
    }
  }
}

TEST(CmDotTranslatorTest, SettersAndCopyCarryScalesAndSixteenBitOrigin) {
  CmDotTranslator t(0, 0, 1.0f, 1.0f);
  t.SetScale(2.0f, 3.0f);
  t.SetOrigin(40000, -7);  // kept as 16 bits
  CmDotTranslator copy(1, 1, 9.0f, 9.0f);
  copy.CopyFrom(t);
  float sx = 0;
  float sy = 0;
  int ox = 0;
  int oy = 0;
  copy.GetScale(sx, sy);
  copy.GetOrigin(ox, oy);
  EXPECT_EQ(sx, 2.0f);
  EXPECT_EQ(sy, 3.0f);
  EXPECT_EQ(ox, 40000 - 65536);
  EXPECT_EQ(oy, -7);
  EXPECT_EQ(copy.ToDeviceY(-7), 0);
}

}  // namespace
