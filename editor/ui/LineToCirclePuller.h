// A line being bent into an arc through the pointer.
#pragma once

#include "editor/ui/Puller.h"

class LineToCirclePuller : public Puller {
 public:
  /// The line's ends (page units) and the pressed point.
  LineToCirclePuller(PrintWindow* view, int x1, int y1, int x2, int y2, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  int ends[4];
};
