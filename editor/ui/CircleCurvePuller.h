// A circular arc: a diameter first, then a point that fixes the start angle, then one that
// fixes the end angle; the arc follows the pointer round either way.
#pragma once

#include "editor/ui/Puller.h"

class CircleCurvePuller : public Puller {
 public:
  static constexpr int kUnset = 32767;

  CircleCurvePuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  /// Degrees; the end may lie below the start or beyond 360 by less than a turn.
  void GetAngles(int& start, int& end) const;

 protected:
  /// The circle's centre and radius in page units from the diameter p0-p1.
  void Circle(const int* xs, const int* ys, int& cx, int& cy, int& r) const;
  int startAngle = kUnset;
  int endAngle = kUnset;
};
