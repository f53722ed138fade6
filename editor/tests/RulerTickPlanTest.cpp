// The ruler's tick and label plan at the density switches, written out as "position/length"
// with a '#' on labelled ticks.
#include "editor/RulerTickPlan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Ticks(const RulerTickPlan& plan) {
  std::string text;
  for (const RulerTick& tick : plan.ticks) {
    if (!text.empty()) text += ' ';
    text += std::to_string(tick.position) + "/" + std::to_string(tick.length);
    if (tick.label) text += '#';
  }
  return text;
}

TEST(RulerTickPlan, DensityFollowsTheScale) {
  struct Case {
    const char* name;
    int origin, extent;
    float scale;
    const char* ticks;
  };
  // Room 24 pixels: full ticks 20, half centimetres 13, millimetres 6; a 16-pixel font.
  const Case cases[] = {
      {"0.25: whole centimetres, no millimetres", 0, 100, 0.25f,
       "0/20# 100/20# 200/20# 300/20# 400/20#"},
      {"above 0.3: millimetres, a third and two thirds", 0, 40, 0.4f,
       "0/20# 10/6 20/6 30/6 40/6 50/13 60/6 70/6 80/6 90/6 100/20#"},
      {"exactly 0.2: half decimetres, labels rounded up to 5 cm", 0, 400, 0.2f,
       "0/20# 500/20# 1000/20# 1500/20# 2000/20#"},
      {"0.03: decimetres only, labels on decimetres", 0, 100, 0.03f,
       "0/20# 1000/20# 2000/20# 3000/20#"},
      {"scrolled: from the first whole millimetre", 1234, 20, 0.4f,
       "1240/6 1250/13 1260/6 1270/6 1280/6"},
      {"no scale, no ticks", 0, 100, 0.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ticks(PlanRulerTicks(c.origin, c.extent, c.scale, 24, 16)), c.ticks);
  }
}

TEST(RulerTickPlan, LabelStepGrowsWithTheFont) {
  struct Case {
    float scale;
    int fontHeight;
    int step;
    int firstLabel;
  };
  const Case cases[] = {
      {0.4f, 16, 100, 100},                              // 16 / 26.4 < 1: every centimetre
      {0.25f, 32, 200, 100},                             // 32 / 16.5 = 1.9: every second
      {0.2f, 16, 500, 500},                              // 2 cm, not above 0.2: rounded up to 5 cm
      {0.1f, 16, 500, 500},                              // 3 cm up to 5 cm
      {0.03f, 16, 1000, 1000}, {0.03f, 64, 4000, 1000},  // 33 cm up to 40 cm
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " " << c.fontHeight);
    const RulerTickPlan plan = PlanRulerTicks(5, 500, c.scale, 24, c.fontHeight);
    EXPECT_EQ(plan.first, 10);
    EXPECT_EQ(plan.labelStep, c.step);
    EXPECT_EQ(plan.firstLabel, c.firstLabel);
  }
}

}  // namespace
