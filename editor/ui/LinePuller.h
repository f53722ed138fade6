// A straight line from the pressed point to the pointer.
#pragma once

#include "editor/ui/Puller.h"

class LinePuller : public Puller {
 public:
  LinePuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
};
