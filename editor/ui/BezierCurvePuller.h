// A cubic curve of two ends and two control points, clicked one after the other.
#pragma once

#include "editor/ui/Puller.h"

class BezierCurvePuller : public Puller {
 public:
  BezierCurvePuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
};
