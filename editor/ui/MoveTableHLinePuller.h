// A horizontal ruling being moved between the limits its neighbours set.
#pragma once

#include "editor/ui/Puller.h"

class BaseTableHVLine;

class MoveTableHLinePuller : public Puller {
 public:
  MoveTableHLinePuller(PrintWindow* view, BaseTableHVLine* ruling, int lowestY, int highestY, int x,
                       int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  BaseTableHVLine* ruling;
  int low;
  int high;
};
