// Two rulings whose distance is being set, shown while the mouse is in the page area.
#pragma once

#include "editor/ui/Puller.h"

class BaseTableHVLine;

class TableTwoLineDistancePuller : public Puller {
 public:
  /// The first point is (0, 0).
  TableTwoLineDistancePuller(PrintWindow* view, BaseTableHVLine* first, BaseTableHVLine* second);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  BaseTableHVLine* rulings[2];
};
