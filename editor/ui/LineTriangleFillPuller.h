// The triangle of a cell cut by a diagonal ruling that will be shaded: the side of the
// diagonal the pointer is on.
#pragma once

#include "editor/ui/Puller.h"

class TableDLine;

class LineTriangleFillPuller : public Puller {
 public:
  LineTriangleFillPuller(PrintWindow* view, TableDLine* diagonal, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  TableDLine* diagonal;
};
