// A line being folded at the pointer: both its ends joined to the pointer.
#pragma once

#include "editor/ui/Puller.h"

class SnapLinePuller : public Puller {
 public:
  /// The line's ends (pixels) and the pressed point.
  SnapLinePuller(PrintWindow* view, int x1, int y1, int x2, int y2, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  int ends[4];
};
