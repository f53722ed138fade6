// Which millimetres of the page a ruler marks at a scale, how long each tick is and where the
// centimetre labels go: the ruler window draws this plan.
#pragma once

#include <vector>

struct RulerTick {
  int position = 0;    ///< page units (0.1 mm), a whole millimetre
  int length = 0;      ///< pixels, hanging from the edge that faces the page
  bool label = false;  ///< the centimetre number position / 100 is written here
  friend bool operator==(const RulerTick&, const RulerTick&) = default;
};

struct RulerTickPlan {
  int first = 0;       ///< the first whole millimetre at or after the origin
  int last = 0;        ///< the last whole millimetre the ruler reaches
  int labelStep = 0;   ///< page units between labels
  int firstLabel = 0;  ///< page position of the first label
  std::vector<RulerTick> ticks;
};

/// The ticks of a ruler of `extent` pixels along its axis whose first pixel shows page
/// position `origin` at `scale` pixels per 0.1 mm, with `room` pixels across for the ticks
/// and labels of `fontHeight` pixels. Denser ticks as the scale grows: whole centimetres above
/// 0.2, millimetres above 0.3, half-decimetres above 0.048, else decimetres. No ticks for a
/// scale that is not positive.
RulerTickPlan PlanRulerTicks(int origin, int extent, float scale, int room, int fontHeight);
