// An arc through three points: its two ends, then a point on the arc.
#pragma once

#include "editor/ui/Puller.h"

class P3CircleCurvePuller : public Puller {
 public:
  P3CircleCurvePuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
};
