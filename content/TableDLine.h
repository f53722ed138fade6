// A diagonal ruling across a box of the grid, from the crossing of its first vertical and
// horizontal rulings to the crossing of its second pair, with a fill on each side.
#pragma once

#include <cstdint>

#include "content/BaseTableLine.h"

class TableHLine;
class TableVLine;

class TableDLine : public BaseTableLine {
 public:
  /// Four indices, two fills of pattern, mode, colour and a spare int32, then the flags
  /// byte and line attributes.
  static constexpr int kRecord = 4 * 4 + 2 * (1 + 1 + 4 + 4) + kAttributeRecord;

  explicit TableDLine(Table* owner);

  /// From the left end to the right end; for a vertical diagonal from the upper end down.
  void GetSegment(int& x1, int& y1, int& x2, int& y2) const override;

  void SetCorners(TableVLine* v1, TableHLine* h1, TableVLine* v2, TableHLine* h2);
  /// The first corner on the vertical of smaller position. With both verticals at one
  /// position and the horizontals apart, the corners come in the reverse of their held order.
  void GetCorners(TableVLine*& v1, TableHLine*& h1, TableVLine*& v2, TableHLine*& h2) const;

  /// Side 1 or 2.
  void SetFill(int side, int pattern, int mode, std::int32_t colour);
  /// A side stored with mode 1 is first rewritten to mode 2, so a diagonal never reports 1.
  void GetFill(int side, int& pattern, int& mode, std::int32_t& colour);
  /// The point lies farther from the corner (x1, y2) than from (x2, y1) of the segment.
  bool IsOnSecondSide(int x, int y) const;
  void SetFillAt(int x, int y, int pattern, int mode, std::int32_t colour);
  void GetFillAt(int x, int y, int& pattern, int& mode, std::int32_t& colour);

  /// Both fills (as GetFill reports them), the hidden bit and the line attributes.
  bool CopyFrom(TableDLine* other);

  /// The fills, flags byte and line attributes (the indices are the table's), added to the
  /// sum.
  [[nodiscard]] bool WriteFills(BaseFileIO& file, std::int32_t& sum) const;
  /// Reads what WriteFills writes; records of version 259 and older stored drawing modes.
  void ReadFills(BaseFileIO& file, std::int32_t& sum, int version);

 private:
  struct Fill {
    std::uint8_t pattern = 0;
    std::uint8_t mode = 0;
    std::int32_t colour = 0xffffff;
  };
  Fill& SideOf(int side) { return side == 2 ? fills[1] : fills[0]; }

  TableVLine* firstV = nullptr;
  TableHLine* firstH = nullptr;
  TableVLine* secondV = nullptr;
  TableHLine* secondH = nullptr;
  Fill fills[2];
};
