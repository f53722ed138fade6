// A vertical ruling being moved between the limits its neighbours set.
#pragma once

#include "editor/ui/Puller.h"

class BaseTableHVLine;

class MoveTableVLinePuller : public Puller {
 public:
  MoveTableVLinePuller(PrintWindow* view, BaseTableHVLine* ruling, int lowestX, int highestX, int x,
                       int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  BaseTableHVLine* ruling;
  int low;
  int high;
};
