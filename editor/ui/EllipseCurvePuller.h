// An elliptic arc: the ellipse about the pressed point first, then points that fix the start
// and end angles, measured on the ellipse.
#pragma once

#include "editor/ui/Puller.h"

class EllipseCurvePuller : public Puller {
 public:
  static constexpr int kUnset = 32767;

  EllipseCurvePuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  void GetAngles(int& start, int& end) const;

 private:
  int startAngle = kUnset;
  int endAngle = kUnset;
};
