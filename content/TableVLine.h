// A vertical ruling: its position is an x, its ends are horizontal rulings.
#pragma once

#include "content/BaseTableHVLine.h"

class TableVLine : public BaseTableHVLine {
 public:
  explicit TableVLine(Table* owner, int position = 0)
      : BaseTableHVLine(owner, kVertical, position) {}

  void GetSegment(int& x1, int& y1, int& x2, int& y2) const override;
};
