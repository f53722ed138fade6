// A right triangle over the dragged hypotenuse; its right angle lies on the side of the guide
// point (the pressed point's column at first, then the third point).
#pragma once

#include "editor/ui/Puller.h"

class RightanglePuller : public Puller {
 public:
  RightanglePuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  /// (x1, y0) when the guide is strictly farther from (x0, y1) than from (x1, y0), else
  /// (x0, y1).
  static void GetCorner(int x0, int y0, int x1, int y1, int gx, int gy, int& cx, int& cy);
};
