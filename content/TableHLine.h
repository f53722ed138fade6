// A horizontal ruling: its position is a y, its ends are vertical rulings.
#pragma once

#include "content/BaseTableHVLine.h"

class TableHLine : public BaseTableHVLine {
 public:
  explicit TableHLine(Table* owner, int position = 0)
      : BaseTableHVLine(owner, kHorizontal, position) {}

  void GetSegment(int& x1, int& y1, int& x2, int& y2) const override;
};
