// A line being bent into a curve with the pointer as its control point.
#pragma once

#include "editor/ui/Puller.h"

class LineToCurvePuller : public Puller {
 public:
  /// The line's ends (pixels) and the pressed point.
  LineToCurvePuller(PrintWindow* view, int x1, int y1, int x2, int y2, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  int ends[4];
};
