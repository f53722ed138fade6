// A parallelogram: a box, then one side slid by the third point.
#pragma once

#include "editor/ui/Puller.h"

class ParallelogramPuller : public Puller {
 public:
  ParallelogramPuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
};
