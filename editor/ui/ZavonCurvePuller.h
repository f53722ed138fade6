// A curve of two ends and one control point: a line to the second end, then the curve
// bending toward the pointer.
#pragma once

#include "editor/ui/Puller.h"

class ZavonCurvePuller : public Puller {
 public:
  ZavonCurvePuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
};
