// A table being moved: its outline follows the drag in page units.
#pragma once

#include "editor/ui/FixedTablePuller.h"

class MoveTablePuller : public FixedTablePuller {
 public:
  MoveTablePuller(PrintWindow* view, Table* table, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
};
