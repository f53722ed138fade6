// A new ruling drawn from an existing one: across from a vertical ruling, down from a
// horizontal one, and with both whichever way the drag runs more.
#pragma once

#include "editor/ui/HVLinePuller.h"

class BaseTableHVLine;

class TableHVLinePuller : public HVLinePuller {
 public:
  /// Either ruling may be null, not both.
  TableHVLinePuller(PrintWindow* view, BaseTableHVLine* vertical, BaseTableHVLine* horizontal,
                    int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  bool IsHorizontal() const override;
  void GetRulings(BaseTableHVLine*& verticalRuling, BaseTableHVLine*& horizontalRuling) const;

 private:
  BaseTableHVLine* vertical;
  BaseTableHVLine* horizontal;
};
