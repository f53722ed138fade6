// A pie slice: the arc tracker with the two radii from the centre to the arc's ends.
#pragma once

#include "editor/ui/CircleCurvePuller.h"

class PieChartPuller : public CircleCurvePuller {
 public:
  PieChartPuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
};
