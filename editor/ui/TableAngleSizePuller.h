// A table's corner radius being changed: the radius is the pointer's distance from the
// table corner nearest the pressed point.
#pragma once

#include "editor/ui/FixedTablePuller.h"

class TableAngleSizePuller : public FixedTablePuller {
 public:
  TableAngleSizePuller(PrintWindow* view, Table* table, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  /// The radius the drag gives now, in page units.
  int GetRadius() const;

 private:
  int cornerX = 0;
  int cornerY = 0;
};
