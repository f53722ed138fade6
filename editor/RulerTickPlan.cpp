// The tick and label plan of a ruler.
#include "editor/RulerTickPlan.h"

#include <cmath>

namespace {

constexpr float kFineScale = 0.3f;
constexpr float kCentimetreScale = 0.2f;
constexpr float kFiveScale = 0.048f;
/// Labels are spaced by one centimetre more for every 66 / scale page units of font height,
/// so that a label never runs into the next one.
constexpr float kLabelRoom = 66.0f;

int RoundUpTo(int value, int multiple) { return (value + multiple - 1) / multiple * multiple; }

}  // namespace

RulerTickPlan PlanRulerTicks(int origin, int extent, float scale, int room, int fontHeight) {
  RulerTickPlan plan;
  if (!(scale > 0.0f)) return plan;
  const bool fine = scale > kFineScale;
  const bool centimetre = scale > kCentimetreScale;
  const bool five = scale > kFiveScale;
  // A ruler reaches no farther than the 16-bit page coordinates do.
  const float reach = std::fmin(std::trunc(static_cast<float>(extent) / scale), 40000.0f);
  plan.first = (origin + 9) / 10 * 10;
  plan.last = (origin + static_cast<int>(reach)) / 10 * 10;
  plan.labelStep =
      (static_cast<int>(std::trunc(static_cast<float>(fontHeight) / (scale * kLabelRoom))) + 1) *
      100;
  plan.firstLabel = (plan.first + 99) / 100 * 100;
  if (!centimetre) {
    const int multiple = five ? 500 : 1000;
    plan.labelStep = RoundUpTo(plan.labelStep, multiple);
    plan.firstLabel = RoundUpTo(plan.firstLabel, multiple);
  }
  const int length = room - 4;
  int nextLabel = plan.firstLabel;
  for (int p = plan.first; p <= plan.last; p += 10) {
    int tick = 0;
    if (p % 1000 == 0 || (p % 500 == 0 && five) || (p % 100 == 0 && centimetre)) {
      tick = length;
    } else if (fine) {
      tick = p % 50 == 0 ? 2 * length / 3 : length / 3;
    } else {
      continue;
    }
    const bool label = p == nextLabel;
    if (label) nextLabel += plan.labelStep;
    plan.ticks.push_back({p, tick, label});
  }
  return plan;
}
